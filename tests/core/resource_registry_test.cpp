/*
 * Checks how file lists become name lookups and handle tables in the global Resources. Each test
 * assigns a fresh registry before LoadCommonResources, so nothing from an earlier test remains.
 * Lookups give an index into a kind's list rather than a handle, which is why they can be checked
 * although no load succeeds.
 */
#include "core/resource_registry.h"
#include "defs/common_file_table.h"

#include <gtest/gtest.h>

namespace {

TEST(ResourceRegistry, NamesDropTheExtensionAndDuplicatesKeepTheFirstIndex)
{
    CommonFileTable table;
    table.lists.resize(6);
    // Both hero files reduce to "hero", and index 0 wins. The second still takes up slot 1, so
    // "rival.v2" is found at 2 and the table has three entries.
    table.lists[3] = {"graphic/face/hero.bmp", "graphic/face/hero.png", "graphic/face/rival.v2.bmp"};
    table.lists[5] = {"sound/jump.mp3"};
    table.lists[1] = {"graphic/Adventure/bg/hero.bmp"};
    Resources = ResourceRegistry{};
    LoadCommonResources(table);  // the platform is not running: every load fails

    EXPECT_EQ(LookupResource(ResourceFace, "hero"), 0);
    EXPECT_EQ(LookupResource(ResourceFace, "rival.v2"), 2);
    EXPECT_EQ(LookupResource(ResourceFace, "Hero"), -1) << "names match with their case";
    EXPECT_EQ(LookupResource(ResourceBackground, "hero"), 0) << "the same base name in another kind";
    EXPECT_EQ(LookupResource(ResourceSound, "jump"), 0);
    EXPECT_EQ(LookupResource(ResourceStand, "hero"), -1);
    EXPECT_EQ(LookupResource(7, "hero"), -1);

    ASSERT_EQ(Resources.tables[ResourceFace].size(), 3u);
    for (int handle : Resources.tables[ResourceFace]) EXPECT_EQ(handle, -1) << "a failed load keeps -1";
    EXPECT_EQ(ResourceHandle(ResourceFace, 3), -1);
    EXPECT_TRUE(Resources.tables[ResourceEvent].empty()) << "an empty list gives an empty table";
}

TEST(ResourceRegistry, PlaySoundByIndexRefusesIndexesOutsideTheTable)
{
    CommonFileTable table;
    table.lists.resize(6);
    table.lists[5] = {"sound/a.mp3", "sound/b.mp3"};
    Resources = ResourceRegistry{};
    LoadCommonResources(table);
    EXPECT_EQ(PlaySoundByIndex(-1), -1);
    // Two sounds occupy 0 and 1, so 2 is the first index past the end.
    EXPECT_EQ(PlaySoundByIndex(2), -1);
}

TEST(ResourceRegistry, RemoveExtensionTakesOnlyTheLastComponentsDot)
{
    EXPECT_EQ(RemoveExtension("graphic/title/Title.bmp"), "graphic/title/Title");
    EXPECT_EQ(RemoveExtension("graphic/v1.0/Title"), "graphic/v1.0/Title");
    EXPECT_EQ(RemoveExtension("a.b.c"), "a.b");
    EXPECT_EQ(RemoveExtension("noext"), "noext");
}

} // namespace
