// The language the player reads. Japanese is the game's original language:
// the shared data files carry it. Every other language lives in folders of its
// own beside the shared ones ("data/en/", "graphic/en/...") whose files take
// the place of the shared files of the same name.
#pragma once

#include <string>
#include <string_view>

enum class Language { Japanese, English };

constexpr Language Languages[] = {Language::Japanese, Language::English};

// The language every screen draws in; Japanese until someone chooses.
Language CurrentLanguage();
void SetCurrentLanguage(Language language);

// "ja", "en": the codes the command line, the settings file and the locale use.
const char* LanguageCode(Language language);
// True and `language` set for a known code; false (and `language` untouched) otherwise.
bool ParseLanguageCode(std::string_view code, Language& language);

// The language the environment asks for: the first of LC_ALL, LC_MESSAGES,
// LANG and LANGUAGE that is set and not empty decides; a value that starts with
// "ja" is Japanese, anything else (or nothing set at all) English.
Language LanguageFromEnvironment();
// The same rule over given values, in that order (null or empty: not set).
Language LanguageFromLocaleValues(const char* lcAll, const char* lcMessages, const char* lang,
                                  const char* language);

// The folder whose files override the shared ones: "" for Japanese (the shared
// files are Japanese), "en" for English.
const char* LanguageFolder(Language language);

// The one of two texts written for the current language.
template <typename Text>
const Text& InCurrentLanguage(const Text& japanese, const Text& english)
{
    return CurrentLanguage() == Language::Japanese ? japanese : english;
}
