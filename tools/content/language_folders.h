// Translations live in folders beside the shared sources, one per language,
// named by its two-letter code ("en"). Such a folder holds only the story
// texts, AdvScenario<n>.txt and ActEvent.txt, compiled into the output folder
// of the same name; every other definition is shared by all languages. Each
// story text must exist in the shared folder and in every language folder
// alike, shaped the same, so that no language is left with missing words.
#pragma once

#include <filesystem>
#include <string>

#include "problems.h"

// A folder name that is a language code: two lower-case ASCII letters.
bool IsLanguageFolderName(const std::string& name);

// Reports the story texts found in only one of `sharedDir` and `languageDir`
// (naming both files) and, for those in both, every difference in shape.
void CheckTranslations(const std::filesystem::path& sharedDir, const std::filesystem::path& languageDir,
                       Problems& problems);
