// Items: the drop rule, pickups and their effects on the player.
#include "support/action_world.h"

#include "actors/items.h"
#include "actors/player.h"
#include "core/clock.h"

namespace {

// The trailing underscore keeps the fixture's name apart from Items, the global list these tests
// read and fill.
class Items_ : public ActionWorld {};

// Both candidates can miss on the same call: 0.5 * 0.5 = 0.25, so about 100 of the 400 calls
// should leave nothing.
TEST_F(Items_, AtMostOneDropPerDefeatAndOnlyFromCandidates)
{
    ActorDef def = BoxActor(32, 32, 1);
    def.drops = {{ItemLifeRecover, 50}, {ItemMuteki, 50}};
    int none = 0;
    for (int i = 0; i < 400; ++i) {
        size_t before = Items.size();
        DropItem(100, 200, def);
        // The sizes are unsigned, so a list that shrank would wrap to a huge difference and fail
        // here as well.
        ASSERT_LE(Items.size() - before, 1u);
        none += Items.size() == before ? 1 : 0;
    }
    EXPECT_GT(none, 60);    // about a quarter of 400
    EXPECT_LT(none, 140);
    for (const Item& item : Items) {
        EXPECT_TRUE(item.kind == ItemLifeRecover || item.kind == ItemMuteki);
        // A drop appears at the middle of the defeated actor's 32 x 32 box: 100 + 16 and 200 + 16.
        EXPECT_EQ(item.x, 116);
        EXPECT_EQ(item.y, 216);
    }
}

// A chance of 0 or below must not drop and must not keep the next candidate from its turn, while
// 100 must drop on each call: 20 calls, 20 items.
TEST_F(Items_, CertainAndImpossibleDrops)
{
    ActorDef def = BoxActor(32, 32, 1);
    def.drops = {{ItemFlameEdge, 0}, {ItemHeatVulcan, 100}, {ItemMuteki, -5}};
    for (int i = 0; i < 20; ++i) DropItem(0, 0, def);
    ASSERT_EQ(Items.size(), 20u);
    for (const Item& item : Items) EXPECT_EQ(item.kind, ItemHeatVulcan);
}

TEST_F(Items_, Pickups)
{
    struct Case {
        int kind;
        int life;
        int blink;
        int weapon;
        int uses;
        int lifeAfter;
        int blinkAfter;
        int weaponAfter;
        int usesAfter;
    };
    // Recovery adds 10 and is held between 0 and 30: 25 gives 30, 12 gives 22, -20 gives 0. The
    // blink time is set to 320 even when 400 was left, and a new weapon replaces the old one and
    // its count instead of adding to it.
    for (Case c : std::vector<Case>{{ItemLifeRecover, 25, 0, 0, 0, 30, 0, 0, 0},
                                    {ItemLifeRecover, 12, 0, 0, 0, 22, 0, 0, 0},
                                    {ItemLifeRecover, -20, 0, 0, 0, 0, 0, 0, 0},
                                    {ItemMuteki, 30, 100, 0, 0, 30, 320, 0, 0},
                                    {ItemMuteki, 30, 400, 0, 0, 30, 320, 0, 0},
                                    {ItemHeatVulcan, 30, 0, 2, 7, 30, 0, 1, 15},
                                    {ItemFlameEdge, 30, 0, 1, 3, 30, 0, 2, 20}}) {
        GamePlayer.actor.life = c.life;
        GamePlayer.actor.blinkTimer = c.blink;
        GamePlayer.weapon = c.weapon;
        GamePlayer.weaponUses = c.uses;
        ApplyItemPickup(c.kind);
        EXPECT_EQ(GamePlayer.actor.life, c.lifeAfter) << c.kind << " " << c.life;
        EXPECT_EQ(GamePlayer.actor.blinkTimer, c.blinkAfter) << c.kind;
        EXPECT_EQ(GamePlayer.weapon, c.weaponAfter) << c.kind;
        EXPECT_EQ(GamePlayer.weaponUses, c.usesAfter) << c.kind;
    }
}

TEST_F(Items_, TouchingTheBodyPicksUpInAnyStateAndItemsStayInTheAir)
{
    PlacePlayer(100, 200);
    Items = {{ItemHeatVulcan, 120, 100}, {ItemMuteki, 131, 250}, {ItemMuteki, 300, 250}};
    UpdateItems();
    EXPECT_EQ(GamePlayer.weapon, 0);   // the first lies above the player's body
    // Only the second item is taken. The far one moves up to index 1, which the check on x relies
    // on.
    ASSERT_EQ(Items.size(), 2u);
    EXPECT_EQ(Items[0].y, 100);        // and does not fall
    EXPECT_EQ(GamePlayer.actor.blinkTimer, 320);
    EXPECT_EQ(Items[1].x, 300);
}

}  // namespace
