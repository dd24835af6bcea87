/*
 * Keeps the one current language and translates between it, its short code, its folder and the
 * locale variables. The setter only stores the value; files and pictures are switched elsewhere.
 */
#include "core/language.h"

#include <cstdlib>

namespace {

Language Chosen = Language::Japanese;

bool IsSet(const char* value) { return value != nullptr && value[0] != '\0'; }

} // namespace

Language CurrentLanguage() { return Chosen; }

void SetCurrentLanguage(Language language) { Chosen = language; }

const char* LanguageCode(Language language)
{
    return language == Language::Japanese ? "ja" : "en";
}

bool ParseLanguageCode(std::string_view code, Language& language)
{
    for (Language candidate : Languages) {
        // The whole code must match, so "ja_JP" is refused here although the locale rule accepts
        // it.
        if (code == LanguageCode(candidate)) {
            language = candidate;
            return true;
        }
    }
    return false;
}

Language LanguageFromLocaleValues(const char* lcAll, const char* lcMessages, const char* lang,
                                  const char* language)
{
    for (const char* value : {lcAll, lcMessages, lang, language}) {
        if (!IsSet(value)) continue;
        // The first set value ends the search: LC_ALL "C" with LANG "ja_JP.UTF-8" gives English.
        return std::string_view(value).substr(0, 2) == "ja" ? Language::Japanese : Language::English;
    }
    return Language::English;
}

Language LanguageFromEnvironment()
{
    return LanguageFromLocaleValues(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"),
                                    std::getenv("LANGUAGE"));
}

const char* LanguageFolder(Language language)
{
    return language == Language::Japanese ? "" : "en";
}
