/*
 * Switches the running game between languages and picks the file a text is read from.
 * ApplyLanguage sets the language and resource folder that later lookups depend on;
 * LanguageDataPath checks the disk at each call.
 */
#include "core/language_choice.h"

#include <cstdio>
#include <set>
#include <sys/stat.h>

#include "platform/platform.h"
#include "resfile/resource_overlay.h"
#include "resfile/resource_resolve.h"

namespace {

// Warned once per file for as long as the program runs.
std::set<std::string> Untranslated;

bool IsFile(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

Language StartLanguage(std::optional<Language> commandLine, std::optional<Language> saved, Language locale)
{
    if (commandLine) return *commandLine;
    if (saved) return *saved;
    return locale;
}

void ApplyLanguage(Language language)
{
    const std::string folder = LanguageFolder(language);
    // Both must match, since the language can already be set while the resource folder still
    // differs.
    if (language == CurrentLanguage() && folder == ResourceLanguageFolder()) return;
    SetCurrentLanguage(language);
    SetResourceLanguageFolder(folder);
    // Comes last so the pictures are read with the new language and folder in place.
    ReloadPictureFiles();
}

std::string LanguageDataPath(const std::string& sharedPath)
{
    // A mod's version of the file stands above the game's, whatever language it is in.
    const std::string modded = OverlaidLooseFile(sharedPath);
    if (!modded.empty()) return modded;
    const std::string translated = LanguageVersionPath(sharedPath, LanguageFolder(CurrentLanguage()));
    // An empty path means there is no separate translation to look for, so the shared file is used
    // without a warning.
    if (translated.empty() || IsFile(translated)) return translated.empty() ? sharedPath : translated;
    if (Untranslated.insert(translated).second) {
        std::fprintf(stderr, "Tessaroon: warning: no %s (%s); showing %s instead\n", translated.c_str(),
                     LanguageCode(CurrentLanguage()), sharedPath.c_str());
    }
    return sharedPath;
}
