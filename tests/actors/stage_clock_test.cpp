// The stage clock run by the status display: count-down in play only, the
// time bonus, and the time-over damage that protection does not stop.
#include "action_world.h"

#include "actors/action_flow.h"
#include "actors/bonuses.h"
#include "actors/status_display.h"
#include "app/clock.h"
#include "stage/player.h"

namespace {

class StageClock : public ActionWorld {};

TEST_F(StageClock, RunsOnlyInPlayAndKeepsTheTimeBonus)
{
    RemainingTime = 400000 - 12900;
    Tick(100);
    RunStatusDisplay();
    EXPECT_EQ(RemainingTime, 400000 - 13000);
    EXPECT_EQ(TimeBonus, 5000 - 130);
    ActionState = Ready;
    Tick(100);
    RunStatusDisplay();
    EXPECT_EQ(RemainingTime, 400000 - 13000);
}

TEST_F(StageClock, TimeOverHurtsEveryFrameInPlayEvenWhenBlinking)
{
    RemainingTime = 1015;
    GamePlayer.actor.life = 30;
    GamePlayer.actor.blinkTimer = 50;
    Tick(16);
    RunStatusDisplay();  // 999 ms left: Time_000
    EXPECT_EQ(GamePlayer.actor.life, 30 - 50);
    EXPECT_EQ(GamePlayer.lives, 2);
    EXPECT_EQ(ActionState, PlayerDown);
}

TEST_F(StageClock, TimeBonusNeverBelowZero)
{
    RemainingTime = -600000;
    Tick(16);
    RunStatusDisplay();
    EXPECT_EQ(TimeBonus, 0);
}

}  // namespace
