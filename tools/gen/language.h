// The game's two languages as far as pictures go. Japanese, the original, owns the
// shared files; an English picture overrides the shared one of the same name from a
// folder "en" right below the top folder.
#pragma once
#include <string>
#include <vector>

namespace gen {

enum class Language { Japanese, English };

// The languages words are given in, by their code in recipes ("ja", "en").
const std::vector<std::pair<std::string, Language>>& LanguageCodes();

// Where a file made in `language` goes: the shared name for Japanese,
// "graphic/title/menu.png" -> "graphic/en/title/menu.png" for English. Throws when
// the name has no top folder to put "en" under.
std::string LanguageFileName(const std::string& file, Language language);

}  // namespace gen
