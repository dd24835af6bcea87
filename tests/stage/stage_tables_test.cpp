// The per-stage clock, clear bonus and maximum life, and a modded game's
// stages beyond the six the tables hold.
#include <gtest/gtest.h>

#include "stage/stage_tables.h"

namespace {

TEST(StageTables, StagesBeyondTheTablesTakeTheLastStagesValues)
{
    struct Case {
        const int (&table)[StageTableRows];
        int stage;
        int value;
    };
    const Case cases[] = {
        {StageMaxLifeTable, 0, 30},          {StageMaxLifeTable, 2, 40},       {StageMaxLifeTable, 5, 50},
        {StageMaxLifeTable, 6, 50},          {StageMaxLifeTable, 11, 50},      {StageClearBonusTable, 4, 6000},
        {StageClearBonusTable, 6, 8000},     {StageTimeLimit, 6, 400000},      {StageTimeLimit, 9, 400000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StageTableEntry(c.table, c.stage), c.value) << "stage " << c.stage;
    }
}

}  // namespace
