// A fixture game for story scenes: the plain fixture game plus the message
// board and its indicator, a stand picture whose two halves differ (so
// mirroring shows), two music tracks and scenario files written with the
// definitions writer.
#pragma once

#include "defs/scenario_def.h"

#include <string>

// Colours the pictures are painted in, for checks on the presented screen.
struct FixtureColour {
    int r, g, b;
};
constexpr FixtureColour BoardColour = {20, 30, 90};
constexpr FixtureColour IndicatorColour = {255, 220, 0};
constexpr FixtureColour FaceColour = {250, 210, 170};
constexpr FixtureColour HeroColour = {200, 80, 60};
constexpr FixtureColour RivalLeftColour = {220, 0, 0};
constexpr FixtureColour RivalRightColour = {0, 0, 220};
// Where the indicator's mark shows on the screen.
constexpr int IndicatorMarkX = 596;
constexpr int IndicatorMarkY = 452;

// Writes the fixture game into `dir` with the story-scene additions: stands
// "hero" and "rival", face "hero", background "room", music "theme" and
// "other" (no "silence"). False on failure.
bool MakeAdventureFixtureGame(const std::string& dir);

// Writes `scenario` as "data/AdvScenario<index>.dat" under `dir`.
bool WriteScenarioFile(const std::string& dir, int index, const ScenarioDef& scenario);

// A page in the fixture's scenery: background "room", face "hero", the given
// music and text (UTF-16, stored as Shift-JIS like the game's data).
ScenarioPage FixturePage(const std::string& music, const std::u16string& text);

// One frame with nothing down, then one with `buttons` down: a fresh press.
void PressButtons(int buttons);
