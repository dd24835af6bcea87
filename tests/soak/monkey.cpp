#include "soak/monkey.h"

#include "actors/damage.h"
#include "actors/enemies.h"
#include "actors/player.h"
#include "core/game_state.h"
#include "core/input.h"
#include "menus/title_menu.h"
#include "stage/action_flow.h"
#include "world/map.h"

#include <algorithm>
#include <iterator>

namespace {

// Every physical button the game reads, directions included.
constexpr int AllButtons = 0x3fff;
constexpr int RightBias = 40;       // percent of changes that hold right
constexpr int BossFallChance = 300; // one frame in this many, with a boss on the field
constexpr int BossCallChance = 600;  // one frame in this many, without one
constexpr int TileSize = 32;

int Draw(Monkey& monkey, int upTo) { return std::uniform_int_distribution<int>(0, upTo)(monkey.random); }

bool BossOnField()
{
    return std::any_of(Enemies.begin(), Enemies.end(), [](const Enemy& enemy) { return IsBossKind(enemy.kind); });
}

// The monkey seldom walks as far as a boss, so now and then the boss comes to
// it: an appearance point for the stage's first boss kind where the player stands.
void CallBoss(Monkey& monkey)
{
    if (Stage.BossList.empty() || BossOnField() || Draw(monkey, BossCallChance - 1) != 0) return;
    AppearancePoint point;
    point.kind = Stage.BossList.front();
    point.maxCount = 1;
    point.probability = 100;
    point.tileX = GamePlayer.actor.x / TileSize + 4;
    point.tileY = std::max(GamePlayer.actor.y / TileSize - 2, 0);
    Stage.appearancePoints.push_back(point);
}

void PickBossToFall(Monkey& monkey)
{
    if (Draw(monkey, BossFallChance - 1) != 0) return;
    for (size_t index = 0; index < Enemies.size(); ++index) {
        if (IsBossKind(Enemies[index].kind) && Enemies[index].actor.life > 0) {
            DamageEnemy(static_cast<int>(index), Enemies[index].actor.life);
            return;
        }
    }
}

} // namespace

Monkey MakeMonkey(uint32_t seed)
{
    Monkey monkey;
    monkey.random.seed(seed);
    return monkey;
}

int NextMonkeyMask(Monkey& monkey)
{
    if (monkey.holdFrames > 0) {
        --monkey.holdFrames;
        return monkey.mask;
    }
    // Mostly short taps and chords, sometimes a long hold (charging, walking).
    monkey.holdFrames = Draw(monkey, 9) == 0 ? Draw(monkey, 120) : Draw(monkey, 8);
    const int kind = Draw(monkey, 99);
    if (kind < 15) {
        monkey.mask = 0;
    } else if (kind < 15 + RightBias) {
        monkey.mask = ButtonRight | (Draw(monkey, 1) ? ButtonA : 0) | (Draw(monkey, 2) == 0 ? ButtonB : 0);
    } else {
        monkey.mask = Draw(monkey, AllButtons) & Draw(monkey, AllButtons);
        // Pause only now and then, or half the run would stand still.
        if (Draw(monkey, 31) != 0) monkey.mask &= ~Button12;
    }
    // A pause lasts until the button comes again: resume soon, as a player would.
    if (Paused != 0 && Draw(monkey, 1) == 0) monkey.mask |= Button12;
    return monkey.mask;
}

void DirectMonkeyRun(Monkey& monkey, int stageCount)
{
    // Random buttons alone would mostly start the first item again and again.
    // Story play comes first: it loads everything stages-only play does and
    // more, so what the first half of a run holds is what the second may hold.
    constexpr int Turns[] = {TitleStory, TitleStagesOnly, TitleHighScores, TitleConfiguration, TitleQuit};
    const bool atTitleMenu = Scene == SceneTitle && PlayMode == PlayTitleMenu;
    if (atTitleMenu && !monkey.atTitleMenu) TitleMenu.cursor = Turns[monkey.titleVisits++ % std::size(Turns)];
    monkey.atTitleMenu = atTitleMenu;
    const bool gameStarts = monkey.lastScene == SceneTitle && Scene == SceneAdventure;
    if (gameStarts && PlayMode == PlayStagesOnly && stageCount > 0) {
        // Half the games start on the last stage, so its clear leads to the ending.
        StageIndex = Draw(monkey, 1) == 0 ? stageCount - 1 : Draw(monkey, stageCount - 1);
    }
    monkey.lastScene = Scene;
    if (Scene == SceneAction && Paused == 0 && ActionState == Playing) {
        CallBoss(monkey);
        PickBossToFall(monkey);
    }
}
