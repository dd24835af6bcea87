// Recording the runs played and playing a recorded run back, hooked into the
// frame loop.
//
// A run begins when the title hands play to a mode (Arcade or Story) and ends
// when play leaves it for the high-score table or the title menu, or the game
// ends. Recording changes nothing of the run: where the random numbers stood
// as it began is kept, then every frame's buttons, Escape, lost focus and time;
// at its end the replay is written whole. While playing back, the frame loop takes those frames instead
// of the machine's, and the saved files are left alone.
#pragma once

#include <string>

#include "core/replay_file.h"

// The game's version as replays carry it.
extern const char* const ReplayGameVersion;

// Recording is off until one of these: every run into the replays folder
// (the window), or each finished run into one file (the headless runner).
void RecordRunsIntoFolder(const std::string& dir);
void RecordRunsIntoFile(const std::string& path);
void StopRecordingRuns();
// After a replay played: records again where runs were recorded before it began.
void ResumeRecordingRuns();

// Why a replay cannot be played against this game and its content, in the
// game's directory (empty when it can).
std::string ReplayMismatch(const Replay& replay);

// Puts the game where the recorded run began and plays its frames from the
// next frame on. Call after StartGame.
void StartPlayback(const Replay& replay);
bool PlaybackRunning();
// Frames of the replay played so far.
size_t PlaybackFramesPlayed();
// True when every frame was played and the game ended up as recorded.
bool PlaybackMatched();

// The frame loop's hooks. At the start of a frame: notices a run beginning or
// ending, and when a replay plays, gives its frame (false otherwise).
bool BeginReplayFrame(ReplayFrame& played);
// Once the frame's input is known: kept while a run is recorded.
void NoteReplayFrame(const ReplayFrame& frame);
// The game is ending: a run still recorded is finished and kept, then
// recording and playing back stop (ask PlaybackMatched before).
void EndReplays();
