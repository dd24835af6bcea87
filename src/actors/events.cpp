// In-stage events: loading the current stage's events in story play, the
// trigger check, the walk of control events, dialogue line by line and the
// music they silence and give back.
#include "actors/events.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "actors/player.h"
#include "actors/stage_music.h"
#include "actors/system_assets.h"
#include "adventure/message_history.h"
#include "adventure/message_layout.h"
#include "adventure/message_window.h"
#include "adventure/skip_hold.h"
#include "core/clock.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/key_names.h"
#include "core/language_choice.h"
#include "core/resource_registry.h"
#include "defs/definition_file.h"
#include "platform/platform.h"
#include "world/action_state.h"
#include "world/map.h"

std::vector<EventDef> StageEvents;
int ActiveEvent = -1;
MessageHistory DialogueHistory;

namespace {

constexpr int EventControlFlag = 1;
constexpr int EventMusicStopFlag = 2;
constexpr int PhaseWalking = 0;
constexpr int PhaseDialogue = 1;

int EventPhase = PhaseWalking;
int CurrentLine = 0;
int LineTimer = 0;
int WalkCounter = 0;
int RememberedMusic = -1;

constexpr size_t DialogueHistoryLines = 6;
// Under the dialogue's board: the status display has the top of the screen.
constexpr int DialogueSkipBarY = 200;
bool LineInHistory = false;
SkipHold DialogueSkip;

bool IsControlEvent(const EventDef& event) { return (event.eventFlags & EventControlFlag) != 0; }

// Faces are known by their names without the extension, so "kai.png" and
// "kai" name the same picture.
int FaceIndex(const std::string& name)
{
    return LookupResource(ResourceFace, RemoveExtension(name));
}

}  // namespace

void LoadStageEvents()
{
    StageEvents.clear();
    DialogueHistory = MessageHistory{};
    EventFile file;
    std::string error;
    // A missing or broken event file leaves the stage without events: the
    // story still plays, only the dialogue is gone. A game may have no events
    // at all, but one whose file is broken is told which file to fix.
    const std::string path = LanguageDataPath("data/ActEvent.dat");
    std::error_code ignored;
    if (!ReadDefinitionFile(path, file, error)) {
        if (std::filesystem::exists(path, ignored)) {
            std::fprintf(stderr, "Tessaroon: warning: %s; stage %d plays without its events\n", error.c_str(),
                         CurrentStage + 1);
        }
        return;
    }
    if (CurrentStage < 0 || CurrentStage >= static_cast<int>(file.stages.size())) return;
    StageEvents = file.stages[CurrentStage];
    for (size_t e = 0; e < StageEvents.size(); ++e) {
        EventDef& event = StageEvents[e];
        event.pointX *= TileSize;
        event.pointY *= TileSize;
        event.triggered = 0;
        event.faceIndexes.assign(event.texts.size(), -1);
        if (CurrentStage < static_cast<int>(file.faceNames.size()) && e < file.faceNames[CurrentStage].size()) {
            const EventLineFaces& faces = file.faceNames[CurrentStage][e];
            for (size_t line = 0; line < event.texts.size() && line < faces.size(); ++line) {
                event.faceIndexes[line] = FaceIndex(faces[line]);
            }
        }
    }
}

void CheckEventTriggers()
{
    for (int e = 0; e < static_cast<int>(StageEvents.size()); ++e) {
        EventDef& event = StageEvents[e];
        if (ActiveEvent != -1 && !IsControlEvent(event)) continue;
        if (event.triggered == 1 || ActionState != Playing) continue;
        if (!InView(event.pointX, event.pointY, 1)) continue;
        event.triggered = 1;
        CurrentLine = 0;
        LineTimer = 0;
        LineInHistory = false;
        DialogueHistory.open = false;
        // A special attack held since before the event must be let go before
        // it can skip the dialogue.
        DialogueSkip = SkipHold{0, true};
        EventPhase = PhaseWalking;
        ActiveEvent = e;
        if (IsControlEvent(event)) {
            WalkCounter = 0;
            ActionState = EventControl;
            ControlLock = ControlLockButtons | ControlLockEnemies;
        }
    }
}

void FollowCameraWithEvents(int targetX, int targetY)
{
    FollowCamera(targetX, targetY);
    if (PlayMode == PlayStory) CheckEventTriggers();
}

void CancelActiveEvent() { ActiveEvent = -1; }

namespace {

void SilenceMusic()
{
    for (int which : {MusicStage, MusicBoss}) {
        int handle = StageMusicHandle(which);
        if (SoundPlaying(handle)) {
            StopSound(handle);
            RememberedMusic = handle;
        }
    }
}

void Walk(const EventDef& event)
{
    if (ActionState != EventControl) {
        EventPhase = PhaseDialogue;
        return;
    }
    if (WalkCounter < std::abs(event.walkFrames)) {
        WalkCounter += 1;
        Actor& player = GamePlayer.actor;
        player.facing = event.walkFrames >= 0 ? FacingRight : FacingLeft;
        player.requestedMotion = (player.contactFlags & ContactFloor) != 0 ? MotionEventWalk : MotionAirborne;
    } else {
        WalkCounter = 0;
        EventPhase = PhaseDialogue;
    }
}

void EndEvent(const EventDef& event)
{
    if (ActionState == EventControl) {
        ActionState = Playing;
        ControlLock = 0;
    }
    if ((event.eventFlags & EventMusicStopFlag) != 0) {
        PlaySound(RememberedMusic, true);
    }
    ActiveEvent = -1;
    EventPhase = PhaseWalking;
    CurrentLine = 0;
}

// While an event holds the player, up and special attack are free: up reads
// back the last lines, holding special attack skips the rest of the dialogue.
bool ReaderMayTakeDialogue() { return ActionState == EventControl; }

// The history stands in for the message board, whose text would show through.
// True while it is open; `closedNow` on the frame it closes.
bool HistoryTakesDialogue(bool& closedNow)
{
    closedNow = false;
    if (!ReaderMayTakeDialogue()) return false;
    const bool wasOpen = DialogueHistory.open;
    if (wasOpen)
        UpdateHistory(DialogueHistory);
    else
        OpenHistoryOnUp(DialogueHistory);
    if (DialogueHistory.open) {
        DrawHistory(DialogueHistory);
        return true;
    }
    closedNow = wasOpen;
    return false;
}

// True when the hold has just skipped what is left of the event's lines.
bool HoldSkipsDialogue(const EventDef& event)
{
    if (!ReaderMayTakeDialogue()) return false;
    if (UpdateSkipHold(DialogueSkip)) {
        CurrentLine = static_cast<int>(event.texts.size());
        return true;
    }
    DrawSkipBar(DialogueSkip, DialogueSkipBarY);
    return false;
}

void ShowLine(const EventDef& event)
{
    bool historyClosedNow = false;
    if (HistoryTakesDialogue(historyClosedNow)) return;
    DrawPicture(16, 80, SystemPictures.messageBoard, true);
    int face = CurrentLine < static_cast<int>(event.faceIndexes.size()) ? event.faceIndexes[CurrentLine] : -1;
    DrawPicture(26, 90, ResourceHandle(ResourceFace, face), true);
    const std::string text = FillKeyNames(event.texts[CurrentLine]);
    const MessageLines lines = LayoutMessage(text, MessageTextWidth);
    DrawMessageLines(lines, 90, MakeColour(255, 255, 255), MakeColour(50, 50, 50));
    if (!LineInHistory) {
        AddHistoryEntry(DialogueHistory, ResourceHandle(ResourceFace, face), FirstWindowOf(lines),
                        DialogueHistoryLines);
        LineInHistory = true;
    }
    // The press that closed the history skips no line.
    if (historyClosedNow || HoldSkipsDialogue(event)) return;
    LineTimer += ElapsedMs;
    bool skipped = ActionState == EventControl && GetButtonState(LogicalAttack) == ButtonPressed;
    if (LineTimer >= (static_cast<int>(text.size()) + 10) * 100 || skipped) {
        CurrentLine += 1;
        LineTimer = 0;
        LineInHistory = false;
    }
}

}  // namespace

void UpdateEvents()
{
    if (ActiveEvent < 0 || ActiveEvent >= static_cast<int>(StageEvents.size())) {
        return;
    }
    const EventDef& event = StageEvents[ActiveEvent];
    if ((event.eventFlags & EventMusicStopFlag) != 0) {
        SilenceMusic();
    }
    if (EventPhase == PhaseWalking) {
        Walk(event);
    }
    if (EventPhase == PhaseDialogue) {
        if (CurrentLine < static_cast<int>(event.texts.size())) {
            ShowLine(event);
        }
        if (CurrentLine >= static_cast<int>(event.texts.size())) {
            EndEvent(event);
        }
    }
}
