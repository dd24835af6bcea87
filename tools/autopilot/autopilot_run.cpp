/*
 * Starts the game headless in the current process and steps it frame by frame, setting a button
 * mask before each frame and reading the game's globals after it. RunAttempt owns the loop;
 * Observe records what changed in the Watch and the result and can end the run as failed, after
 * which GoalReached decides whether the tail begins. The working directory and RunStart must be
 * set before StartGame. Score and final state are taken after EndGame, so the state can include
 * its exit code.
 */
#include "autopilot_run.h"

#include <filesystem>

#include "actors/enemies.h"
#include "actors/player.h"
#include "app/game.h"
#include "app/start_at.h"
#include "core/game_state.h"
#include "stage/action_flow.h"
#include "state_dump.h"

namespace {

// What has to be remembered from one frame to the next; -1 stands for not seen yet.
struct Watch {
    int playedStage = -1;
    bool down = false;
    bool sawGameOver = false;
    int lastProgressFrame = 0;
    int endFrame = -1;
    int bossLife = -1;  // the lowest boss life seen
};

// The life of the first boss on the stage, or -1 when none is there.
int BossLife()
{
    for (const Enemy& enemy : Enemies) {
        if (IsBossKind(enemy.kind)) return enemy.actor.life;
    }
    return -1;
}

// A boss with 0 life still counts as present.
bool BossAlive() { return BossLife() >= 0; }

bool GoalReached(const AttemptConfig& config, const Watch& watch)
{
    switch (config.goal) {
    case AutopilotGoal::Clear:
        // After playing stage 2, a StageIndex of 3 is enough; Scene 4 also counts when the index
        // has not moved on.
        return watch.playedStage >= 0 && (StageIndex > watch.playedStage || Scene == 4);
    case AutopilotGoal::GameOver:
        return watch.sawGameOver && Scene == 0 && PlayMode == 2;
    case AutopilotGoal::Enter:
        return watch.playedStage >= 0;
    }
    return false;
}

// Notes what the frame just run changed; false when the attempt has failed.
bool Observe(const AttemptConfig& config, int frame, Watch& watch, AttemptResult& result)
{
    // Taken once only, so later stages do not replace the stage the goal is measured against.
    if (watch.playedStage < 0 && Scene == 1 && ActionState == Playing) {
        watch.playedStage = CurrentStage;
        watch.lastProgressFrame = frame;
        result.firstPlayFrame = frame;
    }
    // Only a new furthest point counts as progress, so walking to and fro does not hold off the
    // patience limit.
    if (Scene == 1 && ActionState == Playing && GamePlayer.actor.x > result.furthestX) {
        result.furthestX = GamePlayer.actor.x;
        watch.lastProgressFrame = frame;
    }
    if (result.bossFrame < 0 && Scene == 1 && BossAlive()) result.bossFrame = frame;
    // Wearing the boss down counts as getting somewhere.
    const int bossLife = BossLife();
    if (bossLife >= 0 && (watch.bossLife < 0 || bossLife < watch.bossLife)) {
        watch.bossLife = bossLife;
        watch.lastProgressFrame = frame;
    }
    if (result.bossDownFrame < 0 && Scene == 1 && ActionState == BossDefeated) {
        result.bossDownFrame = frame;
        watch.lastProgressFrame = frame;
    }
    if (ActionState == GameOver) watch.sawGameOver = true;
    const bool down = Scene == 1 && ActionState == PlayerDown;
    // PlayerDown can last many frames; counting only its first frame makes that one life.
    if (down && !watch.down) ++result.livesLost;
    watch.down = down;
    // Only the Clear goal can fail, and not once it is reached, so the tail runs undisturbed.
    if (config.goal != AutopilotGoal::Clear || result.clearFrame >= 0) return true;
    const bool stalled = watch.playedStage >= 0 && frame - watch.lastProgressFrame > config.patienceFrames;
    // Reaching the boss with too little life to beat it is a failure too,
    // found where the damage was taken rather than in the boss fight.
    const bool spent = Scene == 1 && ActionState == Playing && result.bossFrame < 0 &&
                       GamePlayer.actor.life * 100 < PlayerDef.life * (100 - config.hurtLimit);
    // With a patience of 1500 and progress last made at frame 2000, frame 3500 passes and 3501
    // fails. With a hurt limit of 50 and a full life of 20, a life of 10 passes and 9 fails.
    if (down || stalled || spent) {
        result.failFrame = frame;
        return false;
    }
    return true;
}

} // namespace

AttemptResult RunAttempt(const AttemptConfig& config, const std::vector<int>& prefix)
{
    AttemptResult result;
    std::error_code error;
    std::filesystem::current_path(config.gameDir, error);
    if (error) {
        result.exitCode = 2;
        return result;
    }
    PlatformConfig platform;
    platform.backend = PlatformBackend::Headless;
    platform.randomSeed = config.seed;
    platform.headlessFrameMs = config.frameMs;
    RunStart = StartAt{};
    RunStart.stage = config.startStage;
    result.exitCode = StartGame(platform);
    int frame = 0;
    if (result.exitCode == ExitOrderly) {
        PolicyMemory memory;
        Watch watch;
        bool running = true;
        while (running && frame < config.maxFrames) {
            // The policy is asked during the prefix too, so its memory goes through those frames
            // before it takes over; its choice is then overridden.
            int mask = ChooseButtons(config.policy, memory);
            if (frame < static_cast<int>(prefix.size())) mask = prefix[static_cast<size_t>(frame)];
            // Set on the last prefix frame, after the policy's call, so the wait is in place for
            // the first frame it controls. An empty prefix never gets here, and startWait goes
            // unused.
            if (frame + 1 == static_cast<int>(prefix.size())) memory.waitFrames = config.startWait;
            // The memory must hold what was really pressed, not what the policy would have chosen.
            memory.lastMask = mask;
            SetScriptedInput(mask, false);
            running = RunFrame();
            result.masks.push_back(mask);
            ++frame;
            if (!Observe(config, frame - 1, watch, result)) break;
            if (watch.endFrame < 0 && GoalReached(config, watch)) {
                result.reached = true;
                result.clearFrame = frame - 1;
                // `frame` already counts the frame just run: a goal at frame 999 with a tail of
                // 120 stops after 1120 frames.
                watch.endFrame = frame + config.tailFrames;
            }
            if (frame == watch.endFrame) break;
        }
        result.exitCode = EndGame();
    }
    result.score = Score;
    result.finalState = GameStateJson(frame, result.exitCode);
    return result;
}
