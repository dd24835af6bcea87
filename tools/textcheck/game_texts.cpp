/*
 * Collects the texts of one language into a LanguageTexts, each with its file and place so that a
 * message can point to it. ReadLanguageTexts finds the files and hands them to ReadScenario and
 * ReadEvents, which both load through ReadFile. A file that fails to load adds an entry to errors
 * and the rest are still read, so one call can report several bad files.
 */
#include "game_texts.h"

#include "defs/definition_file.h"
#include "defs/event_defs.h"
#include "defs/scenario_def.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// "data/" for the shared files, "data/en/" for English.
std::string DataFolder(Language language)
{
    // An empty folder name gets no second slash: "en" gives "data/en/", an empty one "data/".
    const std::string folder = LanguageFolder(language);
    return folder.empty() ? "data/" : "data/" + folder + "/";
}

std::string ScenarioName(int number) { return "AdvScenario" + std::to_string(number) + ".dat"; }

bool Present(const std::string& gameDir, const std::string& name)
{
    // With the error code a failed lookup counts as not present instead of throwing.
    std::error_code ignored;
    return fs::is_regular_file(fs::path(gameDir) / name, ignored);
}

// A file that is there but cannot be read is noted against the language.
template <class File>
bool ReadFile(const std::string& gameDir, const std::string& name, File& file, LanguageTexts& texts)
{
    std::string error;
    if (ReadDefinitionFile((fs::path(gameDir) / name).string(), file, error)) return true;
    texts.errors.push_back(name + ": " + error);
    return false;
}

void ReadScenario(const std::string& gameDir, const std::string& name, LanguageTexts& texts)
{
    ScenarioDef scenario;
    if (!ReadFile(gameDir, name, scenario, texts)) return;
    // Counted only after a successful read, so a damaged scenario appears in errors but not in the
    // total.
    texts.scenarios += 1;
    for (size_t page = 0; page < scenario.pages.size(); ++page) {
        // Pages are counted from 1 for the reader: index 2 becomes "page 3".
        texts.texts.push_back({name, "page " + std::to_string(page + 1), scenario.pages[page].text});
        texts.pages += 1;
    }
}

void ReadEvents(const std::string& gameDir, const std::string& name, LanguageTexts& texts)
{
    EventFile file;
    if (!ReadFile(gameDir, name, file, texts)) return;
    // Set even when the file holds no lines, which keeps an empty event file apart from a missing
    // one.
    texts.eventFile = true;
    for (size_t stage = 0; stage < file.stages.size(); ++stage) {
        const std::vector<EventDef>& events = file.stages[stage];
        for (size_t event = 0; event < events.size(); ++event) {
            for (size_t line = 0; line < events[event].texts.size(); ++line) {
                const std::string place = "stage " + std::to_string(stage) + ", event " + std::to_string(event + 1) +
                                          ", line " + std::to_string(line + 1);
                texts.texts.push_back({name, place, events[event].texts[line]});
                texts.dialogueLines += 1;
            }
        }
    }
}

} // namespace

LanguageTexts ReadLanguageTexts(const std::string& gameDir, Language language)
{
    LanguageTexts texts;
    const std::string folder = DataFolder(language);
    // Numbered on while either the shared file or this language's is there,
    // so a language missing one scenario still has the later ones checked.
    for (int number = 0;
         Present(gameDir, "data/" + ScenarioName(number)) || Present(gameDir, folder + ScenarioName(number));
         ++number) {
        const std::string name = folder + ScenarioName(number);
        // With shared scenarios 0 to 5 and no English 3, number 3 is skipped here without an error
        // and 4 and 5 are still read. The loop ends at the first number that neither folder has.
        if (Present(gameDir, name)) ReadScenario(gameDir, name, texts);
    }
    const std::string events = folder + "ActEvent.dat";
    if (Present(gameDir, events)) ReadEvents(gameDir, events, texts);
    return texts;
}
