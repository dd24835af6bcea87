// The stage clock run by the status display: count-down in play only, the
// time bonus, and the time-over damage that protection does not stop.
#include "support/action_world.h"

#include "actors/bonuses.h"
#include "actors/player.h"
#include "core/clock.h"
#include "platform/platform.h"
#include "stage/action_flow.h"
#include "stage/status_display.h"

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

// The time is drawn at (530, 5): red once no whole second is left, in any
// state, white otherwise; only in play does time over also hurt.
TEST_F(StageClock, TimeZeroIsDrawnInRed)
{
    struct Case {
        int state;
        int remaining;  // before a 16 ms frame
        bool red;
        int life;
    };
    for (Case c : std::vector<Case>{{Playing, 1015, true, 30 - 50},
                                    {Playing, 1016, false, 30},
                                    {Ready, 500, true, 30},
                                    {StageResults, 0, true, 30},
                                    {Ready, 60000, false, 30}}) {
        ActionState = c.state;
        RemainingTime = c.remaining;
        GamePlayer.actor.life = 30;
        GamePlayer.lives = 3;
        ClearScreen();
        Tick(16);
        RunStatusDisplay();
        PresentScreen();
        int red = 0;
        int white = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 530; x < ScreenWidth; ++x) {
                int r = 0, g = 0, b = 0;
                ASSERT_TRUE(PresentedPixel(x, y, r, g, b));
                red += r > 200 && g < 60 && b < 60;
                white += r > 200 && g > 200 && b > 200;
            }
        }
        EXPECT_EQ(red > 0, c.red) << c.state << " " << c.remaining;
        EXPECT_EQ(white > 0, !c.red) << c.state << " " << c.remaining;
        EXPECT_EQ(GamePlayer.actor.life, c.life) << c.state << " " << c.remaining;
    }
}

}  // namespace
