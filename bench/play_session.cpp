/*
 * Plays the whole game headless under scripted input: the opening, each stage after its scenario,
 * a last scenario and the ending. Each part is entered by setting the game's globals directly,
 * then runs for a fixed number of frames whether or not it was finished.
 */
#include "play_session.h"

#include "adventure/scenario_player.h"
#include "app/game.h"
#include "core/game_state.h"
#include "core/input.h"
#include "stage/action_flow.h"
#include "stage/sequences.h"

namespace {

constexpr int ScenarioFrames = 900;
constexpr int StageFrames = 1800;
constexpr int EndingFrames = 900;

// Advanced by RunFor and read by the input functions; it is not reset between parts, so the button
// rhythms carry on.
int Frame = 0;

// Reads on through a scenario: the confirm button tapped now and then.
int ReadingInput() { return Frame % 20 < 2 ? ButtonA : 0; }

// Runs right, jumping and swinging.
int PlayingInput()
{
    int mask = ButtonRight;
    if (Frame % 50 < 10) mask |= ButtonB;
    if (Frame % 12 < 6) mask |= ButtonA;
    return mask;
}

// False as soon as the game ends, which skips the remaining parts.
bool RunFor(int frames, int (*input)())
{
    for (int i = 0; i < frames; ++i, ++Frame) {
        SetScriptedInput(input(), false);
        if (!RunFrame()) return false;
    }
    return true;
}

bool PlayScenario(int index)
{
    Scene = SceneAdventure;
    PlayMode = PlayStory;
    StageIndex = index;
    AdventureStep = AdventureLoadScenario;
    return RunFor(ScenarioFrames, ReadingInput);
}

bool PlayStage(int index)
{
    Scene = SceneAction;
    PlayMode = PlayStory;
    StageIndex = index;
    Paused = 0;
    ActionState = ActionLoadStage;
    ResetSequences();
    return RunFor(StageFrames, PlayingInput);
}

} // namespace

int PlayWholeSession()
{
    PlatformConfig config;
    config.backend = PlatformBackend::Headless;
    const int started = StartGame(config);
    if (started != ExitOrderly) return started;
    bool running = RunFor(300, ReadingInput);
    for (int stage = 0; running && stage < StageCount; ++stage) {
        running = PlayScenario(stage) && PlayStage(stage);
    }
    // Scenarios number one more than stages: index StageCount follows the last stage.
    running = running && PlayScenario(StageCount);
    if (running) {
        Scene = SceneEnding;
        running = RunFor(EndingFrames, ReadingInput);
    }
    EndGame();
    return running ? ExitOrderly : ExitBadData;
}
