// The status display's texts, gauge boxes and score clamp, and the bonuses.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "actors/bonuses.h"
#include "core/game_state.h"
#include "stage/stage_tables.h"
#include "stage/status_display.h"

namespace {

// Times are padded to three digits and scores to ten. Weapon 0 gives an empty text whatever its
// count, and the shorter weapon name is padded so that the colons line up. Spare lives are the
// lives less the one in play, held at zero: 3 gives "02", and both 1 and 0 give "00".
TEST(StatusDisplay, Texts)
{
    EXPECT_EQ(TimeText(0), "Time_000");
    EXPECT_EQ(TimeText(399), "Time_399");
    EXPECT_EQ(ScoreText(1234), "SCORE : 0000001234");
    EXPECT_EQ(WeaponText(0, 5), "");
    EXPECT_EQ(WeaponText(1, 15), "H-VULCAN : 15");
    EXPECT_EQ(WeaponText(2, 7), "F-EDGE   : 7");
    EXPECT_EQ(SpareLivesText(3), "02");
    EXPECT_EQ(SpareLivesText(1), "00");
    EXPECT_EQ(SpareLivesText(0), "00");
}

TEST(StatusDisplay, GaugeBoxesAndPartialWidths)
{
    // A box stands for 10 life and a started box counts whole, so 35 life needs 4. Boxes are 101
    // pixels apart from x = 90: box 2 is at 90 + 202 = 292.
    EXPECT_EQ(GaugeBoxCount(30), 3);
    EXPECT_EQ(GaugeBoxCount(50), 5);
    EXPECT_EQ(GaugeBoxCount(35), 4);
    EXPECT_EQ(GaugeBoxX(0), 90);
    EXPECT_EQ(GaugeBoxX(2), 292);
    EXPECT_EQ(GaugeBoxX(4), 494);
    const int unit = 9;
    struct Case {
        int life;
        std::vector<int> boxes;
    };
    // A partly filled box is as wide as its remaining life times the unit, plus 4. Life 23 fills
    // two boxes and leaves 3, giving 3 * 9 + 4 = 31. With nothing left over, as at life 20, the
    // third box is GaugeBoxEmpty and not 4 wide.
    for (const Case& c : std::vector<Case>{{23, {GaugeBoxFull, GaugeBoxFull, 3 * unit + 4}},
                                           {20, {GaugeBoxFull, GaugeBoxFull, GaugeBoxEmpty}},
                                           {30, {GaugeBoxFull, GaugeBoxFull, GaugeBoxFull}},
                                           {1, {unit + 4, GaugeBoxEmpty, GaugeBoxEmpty}},
                                           {0, {GaugeBoxEmpty, GaugeBoxEmpty, GaugeBoxEmpty}}}) {
        for (int box = 0; box < 3; ++box) {
            EXPECT_EQ(GaugeBoxFill(c.life, box, unit), c.boxes[box]) << c.life << " box " << box;
        }
    }
}

TEST(StatusDisplay, ScoreIsClampedAndStoredBack)
{
    for (auto [in, out] : std::vector<std::pair<int, int>>{{-5, 0}, {INT_MAX, 1999999999}, {1234, 1234}}) {
        Score = in;
        EXPECT_EQ(ClampScore(), out);
        EXPECT_EQ(Score, out);
    }
    // Score is a global, so it is put back for the tests that run after this one.
    Score = 0;
}

TEST(Bonuses, SetUpByStageAndDifficulty)
{
    struct Case {
        int stage;
        int divisor;
        int clear;
        int other;
    };
    // The stage's table value and a flat 5000 are both divided by the difficulty divisor. For
    // stage 0 with divisor 4, 3000 / 4 = 750 and 5000 / 4 = 1250.
    for (Case c : std::vector<Case>{{2, 2, 2000, 2500}, {2, 4, 1000, 1250}, {0, 4, 750, 1250}, {5, 1, 8000, 5000},
                                    {6, 1, 8000, 5000}}) {  // beyond the tables: the last stage's
        DifficultyDivisor = c.divisor;
        SetUpStageBonuses(StageTableEntry(StageClearBonusTable, c.stage));
        EXPECT_EQ(ClearBonus, c.clear) << c.stage;
        EXPECT_EQ(NoDamageBonus, c.other);
        EXPECT_EQ(TimeBonus, c.other);
    }
    DifficultyDivisor = 2;
}

TEST(Bonuses, NoDamageDeductionIsTenPerRawPointNotBelowZero)
{
    // Three points cost 30, leaving 1220. The next 400 would cost 4000, more than is left, so the
    // bonus stops at 0.
    NoDamageBonus = 1250;
    DeductNoDamageBonus(3);
    EXPECT_EQ(NoDamageBonus, 1220);
    DeductNoDamageBonus(400);
    EXPECT_EQ(NoDamageBonus, 0);
}

}  // namespace
