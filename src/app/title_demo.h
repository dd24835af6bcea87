// The title's demo: when the title menu has stood 20 seconds without a button
// or key, one of the demo runs that come with the game ("demo/*.tsr", recorded
// from the built game as it was built) plays under a "DEMO" caption, the next
// one each time. Any button or key hands back to the title menu at once. A
// demo recorded in another language, by another version or against other
// content is passed over, so what plays is always the run as recorded. While
// it plays nothing is saved and no replay is recorded.
#pragma once

#include <string>
#include <vector>

#include "core/replay_file.h"

inline constexpr int TitleIdleMsBeforeDemo = 20000;
inline constexpr const char* DemoFolder = "demo";

// The demo files in the game's folder, in the order they take turns.
std::vector<std::string> DemoFiles();

// Whether a demo can play now: it must be readable, fit this game and its
// content, and be recorded in the current language. `why` says what is wrong
// (empty for a demo of the other language, which is no fault).
bool DemoFits(const std::string& path, Replay& replay, std::string& why);

bool DemoPlaying();
// No demo playing or due, the title's idle time at zero (a fresh start of the game).
void ResetTitleDemo();

// At the start of each frame, before the frame takes its input: ends a demo
// the player pressed something during, or whose run is over, and starts the
// demo that is due.
void UpdateTitleDemo();

// Once the frame's own input is known: counts how long the title menu has
// stood untouched, and makes a demo due after TitleIdleMsBeforeDemo.
void NoteTitleIdle(bool pressed);

// Escape as the frame loop takes it: the press that ended a demo does not
// also quit the game, however long it is held.
bool EscapeForFrame();

// Drawn over every frame of the demo as it is presented.
void DrawDemoCaption();
