// The play step of the scenario player: one page per frame drawn, its text
// shown five lines at a time, and the hand-over when the last page is passed.
#include "adventure/scenario_player.h"

#include "adventure/auto_advance.h"
#include "adventure/message_window.h"
#include "adventure/reader_words.h"
#include "core/clock.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/key_names.h"
#include "core/resource_registry.h"
#include "core/saved_data.h"
#include "core/settings_file.h"
#include "platform/platform.h"

#include <algorithm>

int AdventureStep = AdventureStageSelect;
ScenarioPlayerState ScenarioPlayer;

namespace {

// A reader who has left the page alone this long is shown what the keys do.
constexpr int HintAfterMs = 5000;
constexpr int HintY = 8;
constexpr int QuestionY = 200;
constexpr int SkipBarY = 20;

void DrawPageBackdrop(const PageRuntime& page)
{
    DrawPicture(0, 0, page.background, false);
    for (const StandRuntime& stand : page.stands) {
        if (stand.mirror != 0)
            DrawPictureMirrored(stand.x, stand.y, stand.picture, true);
        else
            DrawPicture(stand.x, stand.y, stand.picture, true);
    }
}

// Music carries on across pages that name the same file; a new file replaces
// it, and one that cannot be played leaves silence rather than the old tune.
void StartPageMusic(int index)
{
    const std::vector<PageRuntime>& pages = ScenarioPlayer.pages;
    if (index > 0 && pages[index - 1].musicPath == pages[index].musicPath) return;
    StopMusic();
    PlayMusic(pages[index].musicPath);
}

// Done once per page, not per frame: a page without text must not replay its
// sound or restart its music on every frame it is shown.
void StartPage(const PageRuntime& page)
{
    ScenarioPlayer.pendingLines = LayoutMessage(FillKeyNames(page.text), MessageTextWidth);
    AddHistoryEntry(ScenarioPlayer.history, page.face, FirstWindowOf(ScenarioPlayer.pendingLines));
    ScenarioPlayer.windowMs = 0;
    PlaySoundByIndex(page.sound);
    StartPageMusic(ScenarioPlayer.page);
    ScenarioPlayer.pageStarted = true;
}

// A press shows the next window; holding attack and jump together runs
// through the text one window per frame.
bool PlayerAsksForMore()
{
    const int attack = GetButtonState(LogicalAttack);
    return attack == ButtonPressed || (attack == ButtonHeld && GetButtonState(LogicalJump) == ButtonHeld);
}

// After the closing scenario (the one past the last stage) comes the ending;
// there is no stage to play.
int SceneAfterScenario() { return StageIndex < StageCount ? SceneAction : SceneEnding; }

void FinishScenario()
{
    StopMusic();
    Scene = SceneAfterScenario();
    if (StoryProgress < StageIndex) StoryProgress = StageIndex;
    // Written every time, so the file always holds the progress in memory.
    WriteSaveData();
    AdventureStep = AdventureLoadScenario;
    ScenarioPlayer.page = 0;
    ScenarioPlayer.pageStarted = false;
}

void NextPage()
{
    ScenarioPlayer.pageStarted = false;
    if (ScenarioPlayer.page + 1 < static_cast<int>(ScenarioPlayer.pages.size()))
        ScenarioPlayer.page += 1;
    else
        FinishScenario();
}

// Auto-advance: the window turns once it has been up as long as its text asks.
bool WindowTimeIsUp()
{
    const int delay = AutoAdvanceDelayMs(Settings.autoAdvance, ScenarioPlayer.pendingLines);
    if (delay == 0) return false;
    ScenarioPlayer.windowMs += ElapsedMs;
    return ScenarioPlayer.windowMs >= delay;
}

// Ends the scene as its last page would: the same progress, saved file and
// hand-over, and the music stopped as it is after the last page.
void SkipScene() { FinishScenario(); }

void AskSkipQuestion()
{
    DrawReaderPanel({ReaderText(ReaderWord::SkipQuestion), ReaderText(ReaderWord::SkipAnswers)}, QuestionY);
    if (GetButtonState(LogicalAttack) == ButtonPressed) {
        ScenarioPlayer.askingSkip = false;
        SkipScene();
    } else if (GetButtonState(LogicalJump) == ButtonPressed || GetButtonState(LogicalPause) == ButtonPressed) {
        ScenarioPlayer.askingSkip = false;
    }
}

// The question and the skip hold come before the page: true when one of them
// has this frame, and the page waits.
bool ReaderControlsTakeFrame()
{
    ScenarioPlayerState& player = ScenarioPlayer;
    if (player.askingSkip) {
        UpdateSkipHold(player.skipHold);  // only to see the button let go
        AskSkipQuestion();
        return true;
    }
    if (UpdateSkipHold(player.skipHold)) {
        if (ScenarioAlreadyRead()) {
            SkipScene();
        } else {
            player.askingSkip = true;
            AskSkipQuestion();
        }
        return true;
    }
    DrawSkipBar(player.skipHold, SkipBarY);
    return false;
}

void DrawHintWhenIdle()
{
    ScenarioPlayer.idleMs = Input.current != 0 ? 0 : ScenarioPlayer.idleMs + ElapsedMs;
    if (ScenarioPlayer.idleMs >= HintAfterMs) DrawReaderLine(ReaderText(ReaderWord::PageHint), HintY);
}

} // namespace

bool ScenarioAlreadyRead() { return StoryProgress >= std::max(StageIndex, 1); }

void PlayScenarioStep()
{
    if (ScenarioPlayer.pages.empty()) {
        Scene = SceneAfterScenario();
        AdventureStep = AdventureLoadScenario;
        return;
    }
    const PageRuntime& page = ScenarioPlayer.pages[static_cast<size_t>(ScenarioPlayer.page)];
    DrawPageBackdrop(page);
    // The history stands in for the message window, whose text would show through.
    MessageHistory& history = ScenarioPlayer.history;
    const bool historyWasOpen = history.open;
    if (historyWasOpen)
        UpdateHistory(history);
    else if (!ScenarioPlayer.askingSkip)
        OpenHistoryOnUp(history);
    if (history.open) {
        DrawHistory(history);
        return;
    }
    DrawAdventureWindow(page.face);
    if (!ScenarioPlayer.pageStarted) StartPage(page);

    const MessageLines remaining = DrawMessageLines(ScenarioPlayer.pendingLines, AdventureTextY,
                                                    MakeColour(255, 255, 255), MakeColour(50, 50, 50));
    // The press that closed the history turns no page.
    if (historyWasOpen || ReaderControlsTakeFrame()) return;
    if (!PlayerAsksForMore() && !WindowTimeIsUp()) {
        DrawHintWhenIdle();
        return;
    }
    ScenarioPlayer.pendingLines = remaining;
    ScenarioPlayer.windowMs = 0;
    ScenarioPlayer.idleMs = 0;
    if (remaining.empty())
        NextPage();
    else
        AddHistoryLines(ScenarioPlayer.history, FirstWindowOf(remaining));
}
