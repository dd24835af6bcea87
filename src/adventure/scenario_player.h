// Floor 3 of src/ (adventure): includes only core and the floors below it.
// The adventure scene's scenario player: loads the story scene of the current
// stage, resolves its names to pictures, sounds and music once, then shows the
// pages one after another until the story hands over to the stage or the ending.
#pragma once

#include "adventure/message_history.h"
#include "adventure/message_layout.h"
#include "adventure/skip_hold.h"

#include <string>
#include <vector>

enum AdventureStepId : int { AdventureStageSelect = 0, AdventureLoadScenario = 1, AdventurePlayPage = 2 };
extern int AdventureStep;

struct StandRuntime {
    int picture = -1;
    int x = 0;
    int y = 0;
    int mirror = 0;   // non-zero: drawn mirrored left to right
};

// One page with its names already resolved.
struct PageRuntime {
    std::string text;
    int background = -1;            // picture handle
    int face = -1;                  // picture handle
    int sound = -1;                 // index into the common sound effects
    std::string musicPath;          // "sound/music/<name>.mp3"
    std::vector<StandRuntime> stands;
};

struct ScenarioPlayerState {
    std::vector<PageRuntime> pages;
    int page = 0;                   // the page being shown
    bool pageStarted = false;       // its text is laid out and its sound and music started
    MessageLines pendingLines;      // lines of the page not yet shown
    // What the reader can do besides turning pages: read back, skip, let pages turn.
    MessageHistory history;         // the pages shown so far in this scene
    SkipHold skipHold;
    bool askingSkip = false;        // the question before skipping an unread scene is up
    int windowMs = 0;               // how long the text now shown has been up
    int idleMs = 0;                 // how long no button has been down
};
extern ScenarioPlayerState ScenarioPlayer;

// "data/AdvScenario<index>.dat".
std::string ScenarioPath(int index);

// One frame: starts the fade in, reads the scenario of StageIndex and
// resolves its pages. A missing or broken file plays as an empty scenario,
// with a warning on stderr.
void LoadScenarioStep();
// One frame of the current page: draws it, and moves on when the player asks
// (or by itself, as the auto-advance setting says). Up opens the history, and
// holding special attack skips the scene.
void PlayScenarioStep();

// True when the scene of StageIndex has been finished before, as far as the
// story progress can tell: it holds the last scene finished, and 0 both before
// any and after the first, so the first scene counts as read only once the
// second has been finished.
bool ScenarioAlreadyRead();
