// Situation classes and the behaviour decision of enemies.
#include <gtest/gtest.h>

#include <vector>

#include "actors/enemy_decision.h"

namespace {

// Also used by the distance mask test, where expected is the template chosen rather than a class.
struct ClassCase {
    int value;
    int expected;
};

TEST(EnemySituation, DistanceClassBands)
{
    // Only the size of the distance counts, not its sign: -95 is still class 1, and 96 opens class
    // 2. The other bands open at 144, 288 and 480.
    for (ClassCase c : std::vector<ClassCase>{{0, 1}, {-95, 1}, {96, 2}, {-143, 2}, {144, 4}, {287, 4},
                                              {-288, 8}, {479, 8}, {480, 16}, {-5000, 16}}) {
        EXPECT_EQ(DistanceClass(c.value), c.expected) << c.value;
    }
}

TEST(EnemySituation, HeightClassBandsNeverGive4096)
{
    // Unlike the distance, the height keeps its sign, so -288 gives 256 but 288 gives 1024. The
    // bits don't rise steadily with the height: 96 gives 2048, and the band above it, from 288,
    // gives the smaller 1024.
    for (ClassCase c : std::vector<ClassCase>{{-577, 32}, {-576, 64}, {-481, 64}, {-480, 128}, {-289, 128},
                                              {-288, 256}, {-97, 256}, {-96, 512}, {95, 512}, {96, 2048},
                                              {287, 2048}, {288, 1024}, {479, 1024}, {480, 8192}}) {
        EXPECT_EQ(HeightClass(c.value), c.expected) << c.value;
    }
    // The sweep runs well past the outermost edges, -577 and 480, so a gap between bands would
    // show up too.
    for (int dy = -2000; dy <= 2000; ++dy) {
        ASSERT_EQ(HeightClass(dy) & 4096, 0) << dy;
    }
}

TEST(EnemySituation, RelationFlags)
{
    struct Case {
        int dx;
        int facing;
        int expected;
    };
    // A negative dx gives 1, and zero or more gives 2. The 4 is added when facing 1 goes with a
    // negative dx or facing 0 with a positive one, otherwise 8. At dx 0 neither facing matches, so
    // both give 8.
    for (Case c : std::vector<Case>{{-10, 1, 1 + 4}, {-10, 0, 1 + 8}, {10, 0, 2 + 4}, {10, 1, 2 + 8},
                                    {0, 0, 2 + 8}, {0, 1, 2 + 8}}) {
        EXPECT_EQ(RelationFlagsFor(c.dx, c.facing), c.expected) << c.dx << " " << c.facing;
    }
}

TEST(EnemySituation, SituationFlagsFromLifeAttackAndFooting)
{
    EXPECT_EQ(SituationFlagsFor(7, 30, false, 2), 1 + 32);     // 23 %
    EXPECT_EQ(SituationFlagsFor(8, 30, false, 2), 2 + 32);     // 26 %
    // 22 of 30 is 73 %, which gives 4. The attack adds 16, and a last argument without bit 2 adds
    // 64 in place of 32.
    EXPECT_EQ(SituationFlagsFor(22, 30, true, 0), 4 + 16 + 64);
    EXPECT_EQ(SituationFlagsFor(30, 30, false, 8), 8 + 64);
    EXPECT_EQ(SituationFlagsFor(5, 0, false, 2), 1 + 32);      // no maximum: no division by zero
}

// A decision scripted with fixed rolls.
std::vector<int> Rolls;
// Doubles as the count of rolls used, which tests read to prove that no roll was made.
size_t NextRoll = 0;
// Once the script runs out it returns 99, which fails any probability below 100 but still passes
// 100.
int ScriptedRoll()
{
    return NextRoll < Rolls.size() ? Rolls[NextRoll++] : 99;
}

// The masks, flags and counts keep their defaults, so a test sets only the condition it is about.
BehaviourDef Entry(int probability, int behaviourTemplate = 1)
{
    BehaviourDef entry;
    entry.probability = probability;
    entry.behaviourTemplate = behaviourTemplate;
    return entry;
}

EnemySituation Standing()
{
    // Footing 2, situation 8 + 32, distance class 1, height class 512 and relation 2 + 4. The mask
    // tests choose their matching and failing bits against these values.
    return {2, 8 + 32, DistanceClass(50), HeightClass(0), RelationFlagsFor(50, 0)};
}

// Restarts the roll script on each call, while state carries over between calls. The result is the
// chosen entry's template, or 0 when none is taken.
int Decide(const std::vector<BehaviourDef>& behaviours, EnemyDecisionState& state, std::vector<int> rolls,
           const EnemySituation& situation = Standing())
{
    Rolls = std::move(rolls);
    NextRoll = 0;
    return DecideBehaviour(behaviours, situation, state, ScriptedRoll);
}

TEST(EnemyDecision, AllConditionsFailingStops)
{
    std::vector<BehaviourDef> behaviours = {Entry(100, 2), Entry(100, 3)};
    behaviours[0].footingMask = 1;       // only in the air
    behaviours[1].heightMask = 4096;     // a band that is never produced
    EnemyDecisionState state{5, 5, 0, {}};
    EXPECT_EQ(Decide(behaviours, state, {}), 0);
    EXPECT_EQ(state.actionCode, 5);  // left alone: the stop template clears it
    EXPECT_EQ(NextRoll, 0u);         // nothing passed, nothing rolled
}

TEST(EnemyDecision, FailedRollsStopAndProbabilityZeroIsNeverTaken)
{
    std::vector<BehaviourDef> behaviours = {Entry(0, 2), Entry(30, 3)};
    EnemyDecisionState state{0, 0, 0, {}};
    // A roll must be below the probability: 0 fails against 0 and 30 against 30, while 29 passes.
    // Entries roll in list order, one roll each.
    EXPECT_EQ(Decide(behaviours, state, {0, 30}), 0);
    EXPECT_EQ(NextRoll, 2u);
    EXPECT_EQ(Decide(behaviours, state, {0, 29}), 3);
    EXPECT_EQ(state.actionCode, 1);
}

TEST(EnemyDecision, ProbabilityZeroContinuesARunningRepeat)
{
    std::vector<BehaviourDef> behaviours = {Entry(0, 2), Entry(100, 3)};
    // The third value is the repeat count. Entry 0 is already running, so it goes on without a
    // roll.
    EnemyDecisionState state{0, 0, 2, {}};
    EXPECT_EQ(Decide(behaviours, state, {}), 2);
    EXPECT_EQ(state.actionCode, 0);
    EXPECT_EQ(state.repeat, 2);  // the repeat is counted down when the motion finishes
    EXPECT_EQ(NextRoll, 0u);
}

TEST(EnemyDecision, NoInterruptEntryWaitsForTheRepeatToEnd)
{
    std::vector<BehaviourDef> behaviours = {Entry(100, 2), Entry(100, 4)};
    behaviours[0].otherFlags = 1;
    EnemyDecisionState state{1, 1, 1, {}};
    EXPECT_EQ(Decide(behaviours, state, {}), 4);  // entry 0 may not cut in; entry 1 is the repeat
    state.repeat = 0;
    state.currentMotion = 1;
    EXPECT_EQ(Decide(behaviours, state, {0}), 2);
}

TEST(EnemyDecision, SuccessfulRollStartsTheRepeatCount)
{
    std::vector<BehaviourDef> behaviours = {Entry(100, 5)};
    behaviours[0].repeatCount = 3;
    behaviours[0].reactionDelay = 4;
    EnemyDecisionState state{0, 0, 0, {}};
    EXPECT_EQ(Decide(behaviours, state, {0}), 5);
    EXPECT_EQ(state.repeat, 3);
    EXPECT_EQ(state.cooldowns[0], 0);  // a repeating entry takes no rest
}

TEST(EnemyDecision, ReactionDelayRestsForThatManyDecisions)
{
    std::vector<BehaviourDef> behaviours = {Entry(100, 2), Entry(100, 6)};
    behaviours[0].reactionDelay = 3;
    // Declared outside the loop because the rest must carry over: decision 0 takes entry 0, the
    // next three fall to entry 1, and decision 4 takes entry 0 again.
    EnemyDecisionState state{0, 0, 0, {}};
    std::vector<int> templates;
    for (int decision = 0; decision < 5; ++decision) {
        templates.push_back(Decide(behaviours, state, {0}));
    }
    EXPECT_EQ(templates, (std::vector<int>{2, 6, 6, 6, 2}));
}

TEST(EnemyDecision, DistanceMaskOfTwoBandsMatchesEither)
{
    std::vector<BehaviourDef> behaviours = {Entry(100, 2)};
    behaviours[0].distanceMask = 1 + 2;
    // 120 is class 2 and passes, while 200 is class 4, outside the mask of 3, so nothing is taken.
    for (ClassCase c : std::vector<ClassCase>{{50, 2}, {120, 2}, {200, 0}, {-100, 2}, {600, 0}}) {
        EnemySituation situation = Standing();
        situation.distanceClass = DistanceClass(c.value);
        EnemyDecisionState state{0, 0, 0, {}};
        EXPECT_EQ(Decide(behaviours, state, {0}, situation), c.expected) << c.value;
    }
}

TEST(EnemyDecision, EveryMaskIsAConditionWhenSet)
{
    struct Case {
        // A pointer to member lets one loop body set a different mask in each case.
        int BehaviourDef::*mask;
        int value;
        bool taken;
    };
    for (Case c : std::vector<Case>{{&BehaviourDef::footingMask, 2, true},
                                    {&BehaviourDef::footingMask, 1, false},
                                    {&BehaviourDef::situationMask, 8, true},
                                    {&BehaviourDef::situationMask, 16, false},
                                    {&BehaviourDef::heightMask, 512, true},
                                    {&BehaviourDef::heightMask, 2048, false},
                                    {&BehaviourDef::relationMask, 2, true},
                                    {&BehaviourDef::relationMask, 1, false}}) {
        std::vector<BehaviourDef> behaviours = {Entry(100, 2)};
        behaviours[0].*c.mask = c.value;
        EnemyDecisionState state{0, 0, 0, {}};
        EXPECT_EQ(Decide(behaviours, state, {0}) == 2, c.taken) << c.value;
    }
}

}  // namespace
