// Putting a language into effect, and finding the files that carry its words.
#pragma once

#include <optional>
#include <string>

#include "core/language.h"

// The language a run starts in: the command line's, else the player's saved
// choice, else the locale's.
Language StartLanguage(std::optional<Language> commandLine, std::optional<Language> saved, Language locale);

// Makes `language` current: the words every screen draws from now on, the
// files that carry words, and the pictures already loaded (read again, so the
// next screen shows the new language's). Nothing happens when it is current.
void ApplyLanguage(Language language);

// The file a text definition (a story scene, the event file) is read from: a
// mod's version when a mod playing has one (see core/data_files.h), else its
// version in the current language's folder when there is one, else the shared
// file, with one warning per file naming the translation that is missing.
std::string LanguageDataPath(const std::string& sharedPath);
