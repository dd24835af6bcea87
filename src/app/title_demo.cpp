#include "app/title_demo.h"

#include "app/replay_session.h"
#include "app/replay_watch.h"
#include "core/clock.h"
#include "core/game_state.h"
#include "core/language.h"
#include "core/replay_store.h"
#include "core/settings_file.h"
#include "menus/menu_text.h"
#include "menus/title_menu.h"
#include "platform/platform.h"
#include "stage/action_flow.h"
#include "stage/sequences.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

constexpr int CaptionFontSize = 32;
constexpr int CaptionY = 420;
constexpr int CaptionBlinkFrames = 40;  // shown for this many frames, then hidden as long

struct DemoState {
    bool active = false;
    bool due = false;
    int idleMs = 0;
    size_t next = 0;         // the file whose turn it is
    size_t frames = 0;       // of the demo playing
    Language language = Language::Japanese;  // the player's, back after the demo
    int titleCursor = 0;                     // where the player left the menu's cursor
    bool escapeHeld = false; // the Escape that ended the demo is not let go yet
};

DemoState Demo;

void StopDemo()
{
    Demo.active = false;
    Demo.idleMs = 0;
    LeavePlaybackForTitle(Demo.language, PlayTitleMenu);
    TitleMenu.cursor = Demo.titleCursor;
    ResumeRecordingRuns();
}

// Starts the first demo that fits, from the one whose turn it is; none that
// fits leaves the title as it is for another while.
void StartDemo()
{
    const std::vector<std::string> files = DemoFiles();
    for (size_t tried = 0; tried < files.size(); ++tried) {
        const size_t at = (Demo.next + tried) % files.size();
        Replay replay;
        std::string why;
        if (!DemoFits(files[at], replay, why)) {
            if (!why.empty()) std::fprintf(stderr, "Tessaroon: demo %s passed over: %s\n", files[at].c_str(), why.c_str());
            continue;
        }
        Demo.next = at + 1;
        Demo.active = true;
        Demo.frames = replay.frames.size();
        Demo.language = CurrentLanguage();
        Demo.titleCursor = TitleMenu.cursor;
        // The demo's run begins from a fresh game, as it was recorded.
        ResetSequences();
        ResetForNewGame();
        StartPlayback(replay);
        return;
    }
}

} // namespace

std::vector<std::string> DemoFiles()
{
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code error;
    for (fs::directory_iterator it(DemoFolder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        if (it->is_regular_file(error) && path.extension() == ReplayExtension) files.push_back(path.generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool DemoFits(const std::string& path, Replay& replay, std::string& why)
{
    if (!ReadReplayFile(path, replay, why)) return false;
    why = ReplayMismatch(replay);
    if (!why.empty()) return false;
    const int language = CurrentLanguage() == Language::English ? 1 : 0;
    // Each demo comes in both languages: the other language's is no fault.
    if (replay.start.language != language) {
        why.clear();
        return false;
    }
    return true;
}

bool DemoPlaying() { return Demo.active; }
void ResetTitleDemo() { Demo = DemoState{}; }

void UpdateTitleDemo()
{
    if (Demo.active) {
        const bool escape = EscapeDown();
        const bool over = PlaybackFramesPlayed() >= Demo.frames;
        // A demo recorded by this very game ends as recorded; one that did not is worth a line.
        if (over && !PlaybackMatched()) std::fprintf(stderr, "Tessaroon: the demo went another way than recorded\n");
        if (ReadButtonMask() != 0 || escape || over) {
            Demo.escapeHeld = escape;
            StopDemo();
        }
        return;
    }
    if (Demo.due) {
        Demo.due = false;
        Demo.idleMs = 0;
        StartDemo();
    }
}

void NoteTitleIdle(bool pressed)
{
    const bool onMenu = Scene == SceneTitle && PlayMode == PlayTitleMenu;
    if (Demo.active || !onMenu || pressed || !Settings.titleDemo) {
        Demo.idleMs = 0;
        return;
    }
    Demo.idleMs += ElapsedMs;
    if (Demo.idleMs >= TitleIdleMsBeforeDemo) Demo.due = true;
}

bool EscapeForFrame()
{
    const bool down = EscapeDown();
    if (!Demo.escapeHeld) return down;
    if (!down) Demo.escapeHeld = false;
    return false;
}

void DrawDemoCaption()
{
    if (!Demo.active || (PlaybackFramesPlayed() / CaptionBlinkFrames) % 2 == 1) return;
    const int runFontSize = FontSize();
    SetFontSize(CaptionFontSize);
    const std::string caption = MenuWordsIn(u"デモプレイ", "DEMO");
    DrawMenuText(ScreenWidth / 2 - TextWidth(caption) / 2, CaptionY, caption, MenuWhite());
    SetFontSize(runFontSize);
}
