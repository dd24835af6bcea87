// The texts a game shows in one language: every page of its scenarios and
// every line of its in-stage dialogue, read with the game's own readers.
#pragma once

#include "core/language.h"

#include <string>
#include <vector>

struct GameText {
    std::string file;   // "data/en/AdvScenario0.dat"
    std::string place;  // "page 3", "stage 0, event 2, line 1"
    std::string text;   // Shift-JIS, as the file holds it
};

struct LanguageTexts {
    std::vector<GameText> texts;
    int scenarios = 0;          // scenario files read
    int pages = 0;
    int dialogueLines = 0;
    bool eventFile = false;     // the event file was there and read
    std::vector<std::string> errors;  // files that are there but cannot be read
};

// Reads the texts of `language` from the game in `gameDir`: the scenarios
// "AdvScenario<n>.dat" for n = 0, 1, ... and the event file "ActEvent.dat" in
// the language's folder ("data/" for Japanese, "data/en/" for English). The
// numbers run on while the shared file or the language's own is there. A file
// the language does not have is no error (the game falls back to the shared
// one); a file that is there but cannot be read is.
LanguageTexts ReadLanguageTexts(const std::string& gameDir, Language language);
