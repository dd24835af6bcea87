// tessaroon-textcheck GAME_DIR: every story page and dialogue line of the game,
// in Japanese and (when the game has its English folder) in English, laid out
// as the game lays it out with the default font at size 16 and the default
// buttons; exit 1 naming each text that takes more than five lines or has a
// line wider than the message window; a text whose last line holds a single
// word is named as a warning (exit 0 if nothing else is wrong).
#include "game_texts.h"
#include "text_fit.h"

#include "core/clock.h"
#include "core/input.h"
#include "core/language.h"
#include "platform/platform.h"

#include <filesystem>
#include <iostream>

namespace {

constexpr const char* Usage =
    "usage: tessaroon-textcheck GAME_DIR\n"
    "Checks that every page of data/AdvScenario<n>.dat and every line of data/ActEvent.dat fits the\n"
    "message window (five lines of 468 pixels at font size 16), in Japanese and, from data/en/, in\n"
    "English, with the key names of the default buttons for the keyboard and for a game controller.\n"
    "Pages, events and lines count from 1; stages are numbered from 0 as in the event file's source.\n"
    "A text whose last line holds a single word (in Japanese: at most two characters besides spaces and\n"
    "punctuation) is named as a warning.\n"
    "Exit 0: everything fits. 1: a text does not fit or a file cannot be read. 2: nothing to check with.\n";

constexpr int CheckFontSize = 16;

struct LanguageReport {
    bool checked = false;
    std::string summary;
};

LanguageReport CheckLanguage(const std::string& gameDir, Language language, int& failures)
{
    SetCurrentLanguage(language);
    const LanguageTexts texts = ReadLanguageTexts(gameDir, language);
    for (const std::string& error : texts.errors) {
        std::cerr << "tessaroon-textcheck: " << error << "\n";
        ++failures;
    }
    for (const GameText& text : texts.texts) {
        const std::string lonely = LonelyLastLine(text.text);
        if (!lonely.empty()) {
            std::cerr << "tessaroon-textcheck: warning: " << text.file << ": " << text.place
                      << " ends on a line of one word: " << lonely << ": \"" << ReadableText(text.text) << "\"\n";
        }
        const std::string problem = FitProblem(text.text);
        if (problem.empty()) continue;
        std::cerr << "tessaroon-textcheck: " << text.file << ": " << text.place << " does not fit: " << problem
                  << ": \"" << ReadableText(text.text) << "\"\n";
        ++failures;
    }
    LanguageReport report;
    report.checked = texts.scenarios > 0 || texts.eventFile;
    report.summary = std::to_string(texts.scenarios) + " scenarios (" + std::to_string(texts.pages) + " pages), " +
                     (texts.eventFile ? std::to_string(texts.dialogueLines) + " dialogue lines" : "no event file");
    return report;
}

std::string EnglishSummary(const std::string& gameDir, const LanguageReport& english)
{
    std::error_code ignored;
    if (!std::filesystem::is_directory(std::filesystem::path(gameDir) / "data" / "en", ignored))
        return "English not checked: the game has no data/en/ yet";
    if (!english.checked) return "English not checked: data/en/ holds no scenario or event file";
    return "English " + english.summary;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || std::string(argv[1]) == "--help") {
        (argc == 2 ? std::cout : std::cerr) << Usage;
        return argc == 2 ? 0 : 2;
    }
    const std::string gameDir = argv[1];
    std::error_code ignored;
    if (!std::filesystem::is_directory(std::filesystem::path(gameDir) / "data", ignored)) {
        std::cerr << "tessaroon-textcheck: " << gameDir << " has no data/ folder\n";
        return 2;
    }
    PlatformConfig config;
    config.backend = PlatformBackend::Headless;
    config.headlessDrawing = false;
    if (!PlatformStart(config)) {
        std::cerr << "tessaroon-textcheck: cannot start the headless platform\n";
        return 2;
    }
    SystemValues[SysFontSize] = CheckFontSize;
    SetFontSize(CheckFontSize);
    ResetButtonMapping();
    // Without a font every text would measure 0 pixels and pass.
    if (TextWidth(Utf16ToSjis(u"あ")) <= 0) {
        std::cerr << "tessaroon-textcheck: no default font to measure the texts with\n";
        PlatformShutdown();
        return 2;
    }
    int failures = 0;
    const LanguageReport japanese = CheckLanguage(gameDir, Language::Japanese, failures);
    const LanguageReport english = CheckLanguage(gameDir, Language::English, failures);
    PlatformShutdown();
    if (failures > 0) {
        std::cerr << "tessaroon-textcheck: " << failures << " problem(s) in " << gameDir << "\n";
        return 1;
    }
    std::cout << "tessaroon-textcheck: every text fits the message window: Japanese " << japanese.summary << "; "
              << EnglishSummary(gameDir, english) << "\n";
    return 0;
}
