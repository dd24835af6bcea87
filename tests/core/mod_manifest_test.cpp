// mod.json: a table of manifests good and bad, and which game versions a mod
// made for one version plays on.
#include <gtest/gtest.h>

#include "core/mod_manifest.h"

// Each bad row breaks one rule, and the exact error text shows which check answered. Unknown keys
// are accepted. The description may be left out but must be a string when present. An empty id is
// reported as empty, not as breaking the character rule, so the emptiness check comes first. A
// game version needs at least two numbers: "1" is refused where "1.0" passes.
TEST(ModManifest, GoodAndBadManifests)
{
    const struct {
        const char* text;
        const char* error;  // "" when good
    } cases[] = {
        {R"({"id": "stage-remix", "name": "Stage remix", "version": "1.2", "description": "A new first stage", "game_version": "1.0.0"})", ""},
        {R"({"id": "A_b-9", "name": "ミニ", "version": "0.1", "game_version": "1.0", "future": {"x": 1}})", ""},
        {"", "not JSON"},
        {R"({"id": "x", "name": "y")", "not JSON"},
        {R"(["id", "x"])", "not a JSON object"},
        {R"({"name": "n", "version": "1", "game_version": "1.0"})", "\"id\" is missing"},
        {R"({"id": "x", "version": "1", "game_version": "1.0"})", "\"name\" is missing"},
        {R"({"id": "x", "name": "n", "game_version": "1.0"})", "\"version\" is missing"},
        {R"({"id": "x", "name": "n", "version": "1"})", "\"game_version\" is missing"},
        {R"({"id": 7, "name": "n", "version": "1", "game_version": "1.0"})", "\"id\" is not a string"},
        {R"({"id": "x", "name": "", "version": "1", "game_version": "1.0"})", "\"name\" is empty"},
        {R"({"id": "x", "name": "n", "version": "1", "game_version": "1.0", "description": 3})", "\"description\" is not a string"},
        {R"({"id": "../../saves", "name": "n", "version": "1", "game_version": "1.0"})", "\"id\" must be 1 to 64 letters, digits, '-' or '_'"},
        {R"({"id": "a/b", "name": "n", "version": "1", "game_version": "1.0"})", "\"id\" must be 1 to 64 letters, digits, '-' or '_'"},
        {R"({"id": "..", "name": "n", "version": "1", "game_version": "1.0"})", "\"id\" must be 1 to 64 letters, digits, '-' or '_'"},
        {R"({"id": "", "name": "n", "version": "1", "game_version": "1.0"})", "\"id\" is empty"},
        {R"({"id": "x", "name": "n", "version": "1", "game_version": "latest"})", "\"game_version\" is not a version like \"1.0\""},
        {R"({"id": "x", "name": "n", "version": "1", "game_version": "1"})", "\"game_version\" is not a version like \"1.0\""},
    };
    for (const auto& c : cases) {
        ModManifest manifest;
        std::string error;
        // The expected result follows from the error column: a row without an error must parse,
        // any other must fail.
        EXPECT_EQ(ParseModManifest(c.text, manifest, error), std::string(c.error).empty()) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    ModManifest manifest;
    std::string error;
    // The first row is parsed again to check that each value lands in its own field.
    ASSERT_TRUE(ParseModManifest(cases[0].text, manifest, error));
    EXPECT_EQ(manifest.id, "stage-remix");
    EXPECT_EQ(manifest.name, "Stage remix");
    EXPECT_EQ(manifest.version, "1.2");
    EXPECT_EQ(manifest.description, "A new first stage");
    EXPECT_EQ(manifest.gameVersion, "1.0.0");
}

TEST(ModManifest, IdsAreSafeFolderNamesOfBoundedLength)
{
    // The limit itself is allowed and one character more is not.
    EXPECT_TRUE(IsModId(std::string(MaxModIdLength, 'a')));
    EXPECT_FALSE(IsModId(std::string(MaxModIdLength + 1, 'a')));
    // "é" shows that letters means ASCII letters here, and "a\n" that a trailing line break is not
    // overlooked.
    for (const char* bad : {"", ".", "..", "a.b", "a b", "a/b", "a\\b", "é", "a\n"}) EXPECT_FALSE(IsModId(bad)) << bad;
}

// Only the first two numbers count, and they are compared as numbers: 1.0.7 plays on 1.0.0, and
// "01.0" equals "1.0". A version that cannot be read, on either side, fits nothing, so "1.0" does
// not play on "unknown".
TEST(ModManifest, AModPlaysOnItsMajorAndMinorVersion)
{
    const struct {
        const char* mod;
        const char* game;
        bool fits;
    } cases[] = {
        {"1.0", "1.0.0", true},  {"1.0.7", "1.0.0", true}, {"1.0.0", "1.0.3", true}, {"1.1", "1.0.0", false},
        {"2.0", "1.0.0", false}, {"0.9", "1.0.0", false},  {"01.0", "1.0.0", true},  {"1.0", "unknown", false},
        {"1.x", "1.0.0", false}, {"1..0", "1.0.0", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ModFitsGameVersion(c.mod, c.game), c.fits) << c.mod << " on " << c.game;
}
