// In-stage events of story play: dialogue over the running stage, some taking
// control of the player, some silencing the music while they run.
#pragma once

#include <vector>

#include "adventure/message_history.h"
#include "defs/event_defs.h"

// The current stage's events (trigger points in world pixels).
extern std::vector<EventDef> StageEvents;
// The running event's index, or -1.
extern int ActiveEvent;
// The stage's last few dialogue lines (six), for the reader to read back
// while an event holds the player: up opens it, and holding special attack
// skips the rest of that event's dialogue.
extern MessageHistory DialogueHistory;

// Replaces StageEvents with the current stage's events from "data/ActEvent.dat".
void LoadStageEvents();

// Starts the events whose trigger point has come on screen (story play only;
// the camera update and the respawn set-up call it).
void CheckEventTriggers();

// FollowCamera, then in story play the event triggers: every camera move of
// the running stage.
void FollowCameraWithEvents(int targetX, int targetY);

// Cancels the running event without ending it (the respawn set-up).
void CancelActiveEvent();

// Runs the active event: walking, dialogue, music stop and resume.
void UpdateEvents();
