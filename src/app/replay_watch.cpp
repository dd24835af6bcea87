#include "app/replay_watch.h"

#include "actors/stage_music.h"
#include "app/game.h"
#include "app/replay_session.h"
#include "core/clock.h"
#include "core/fade.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/language.h"
#include "core/language_choice.h"
#include "core/replay_store.h"
#include "core/saved_data.h"
#include "menus/high_scores.h"
#include "menus/replay_bar.h"
#include "menus/title_menu.h"
#include "platform/platform.h"
#include "stage/action_flow.h"
#include "stage/sequences.h"

#include <cstdio>

namespace {

constexpr int FrameMs = 16;

struct WatchState {
    bool active = false;
    size_t frames = 0;
    ReplayBarState bar;
    Language language = Language::Japanese;  // the player's, back after watching
    int returnMode = PlayTitleMenu;          // the title page to come back to
};

WatchState Watch;

void StopWatching()
{
    Watch.active = false;
    LeavePlaybackForTitle(Watch.language, Watch.returnMode);
    RecordRunsIntoFolder(ReplayDirectory());
}

} // namespace

void LeavePlaybackForTitle(Language language, int titlePage)
{
    EndReplays();
    LoadSavedData();
    if (CurrentLanguage() != language) ApplyLanguage(language);
    StopStageMusic();
    ResetSequences();
    ResetForNewGame();
    Score = 0;
    LastScore = 0;
    Paused = 0;
    RankPosition = -1;
    HighScoreStep = 0;
    SetFontSize(SystemValues[SysFontSize]);
    TitleMenu.fadedIn = false;
    // The run's clock stood where its recorded frame times took it: the title's counts on from now.
    SetClockTick(MillisecondTick());
    // The press that left the replay is still down: the title must not take it as a choice.
    Input = InputMasks{};
    Input.previous = ReadButtonMask();
    Scene = SceneTitle;
    PlayMode = titlePage;
}

bool ReadWatchableReplay(const std::string& path, Replay& replay, std::string& why)
{
    if (!ReadReplayFile(path, replay, why)) return false;
    why = ReplayMismatch(replay);
    return why.empty();
}

bool StartWatching(const std::string& path, std::string& why, int returnMode)
{
    Replay replay;
    if (!ReadWatchableReplay(path, replay, why)) return false;
    // A run that ends another way than recorded is not known until its end; the
    // watcher sees it play all the same.
    EndReplays();  // a run being recorded is kept first
    Watch = WatchState{};
    Watch.active = true;
    Watch.frames = replay.frames.size();
    Watch.language = CurrentLanguage();
    Watch.returnMode = returnMode;
    SetFontSize(SystemValues[SysFontSize]);  // the table's big letters are not the run's
    StartPlayback(replay);
    return true;
}

bool Watching() { return Watch.active; }

void WatchAskedReplay()
{
    if (HighScoreReplayAsked < 0) return;
    const std::string path = RankReplayPath(ReplayDirectory(), HighScoreReplayAsked);
    HighScoreReplayAsked = -1;
    std::string why;
    if (!StartWatching(path, why, PlayHighScores)) {
        std::fprintf(stderr, "Tessaroon: %s: cannot play this replay: %s\n", path.c_str(), why.c_str());
    }
}

bool RunWatchedFrames()
{
    const int started = MillisecondTick();
    // Escape quits at once, as everywhere in the game (the run's own Escape is in its frames).
    if (EscapeDown()) return false;
    if (UpdateReplayBar(Watch.bar, ReadButtonMask())) {
        StopWatching();
        return PumpMessages();
    }
    if (Watch.bar.paused) {
        DrawKeptScreen();
        DrawWatchOverlay();
        PresentScreen();
        if (!PumpMessages()) return false;
    } else {
        for (int i = 0; i < Watch.bar.speed && Watch.active; ++i) {
            const bool running = RunFrame();
            if (PlaybackFramesPlayed() >= Watch.frames) {
                StopWatching();
            } else if (!running) {
                return false;
            }
        }
    }
    // The run's own frame times say what the game counted, not how fast to show it.
    const int spent = MillisecondTick() - started;
    if (spent < FrameMs) SleepMs(FrameMs - spent);
    return true;
}

void DrawWatchOverlay()
{
    if (Watch.active) DrawReplayBar(Watch.bar);
}
