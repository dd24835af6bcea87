// Finding and checking mods (each bad one left out with one line naming the
// mod and the file), the player's order and on/off, the mods that play, and
// the saved-files folder of a set of mods.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/mod_check.h"
#include "core/mod_set.h"
#include "defs/definition_file.h"
#include "defs/stage_def.h"
#include "support/fixture_game.h"

namespace fs = std::filesystem;

namespace {

// Manifests made with the default "1.0" fit this version; the "0.9" one does not.
const std::string GameVersion = "1.0.0";

void WriteText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    // Binary mode matters because stage definitions go through here as well, and their bytes must
    // not be changed.
    std::ofstream(path, std::ios::binary) << text;
}

// The id is pasted in without escaping, so it must not contain quotes or backslashes.
std::string Manifest(const std::string& id, const std::string& gameVersion = "1.0")
{
    return R"({"id": ")" + id + R"(", "name": "Mod )" + id + R"(", "version": "1", "game_version": ")" + gameVersion +
           "\"}";
}

// The game's own writer makes the bytes from a default StageDef, so they follow the format without
// a stored sample. The check is an EXPECT because gtest's ASSERT macros cannot be used in a
// function that returns a value.
std::vector<uint8_t> GoodStageBytes()
{
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(WriteDefinitionBytes(StageDef{}, bytes, error)) << error;
    return bytes;
}

// Exists in memory only; the folder is never created, so this suits just the tests that do not
// touch the disk.
FoundMod Mod(const std::string& id) { return FoundMod{"/mods/" + id, ModManifest{id, id, "1", "", "1.0"}}; }

std::vector<std::string> Ids(const std::vector<FoundMod>& mods)
{
    std::vector<std::string> ids;
    for (const FoundMod& mod : mods) ids.push_back(mod.manifest.id);
    return ids;
}

} // namespace

TEST(ModSet, BadModsAreLeftOutWithOneLineNamingTheModAndFile)
{
    // The letters at the front of the folder names set the order in which mods are expected to be
    // found and problems listed.
    const fs::path mods = MakeTempDir("mod-set");
    const std::vector<uint8_t> stage = GoodStageBytes();
    WriteText(mods / "a-good/mod.json", Manifest("good"));
    WriteText(mods / "a-good/data/ActStage1.dat", std::string(stage.begin(), stage.end()));
    WriteText(mods / "a-good/graphic/title/Title.png", "any bytes: pictures are not read here");
    WriteText(mods / "b-broken-json/mod.json", R"({"id": "broken", )");
    fs::create_directories(mods / "c-no-manifest/data");
    WriteText(mods / "d-old/mod.json", Manifest("old", "0.9"));
    WriteText(mods / "e-bad-stage/mod.json", Manifest("badstage"));
    WriteText(mods / "e-bad-stage/data/ActStage2.dat", "not a stage");
    WriteText(mods / "f-bad-story/mod.json", Manifest("badstory"));
    WriteText(mods / "f-bad-story/data/en/AdvScenario1.dat", "x");
    // Has the same id as a-good. The folder that comes first keeps the id and the later one is
    // left out.
    WriteText(mods / "g-twin/mod.json", Manifest("good"));
    WriteText(mods / "h-link/mod.json", Manifest("link"));
    WriteText(mods / "secret.txt", "outside");
    fs::create_directories(mods / "h-link/graphic");
    // The target lies inside the mods folder but outside h-link, and that is enough to refuse it:
    // the border is the mod's own folder.
    fs::create_symlink(mods / "secret.txt", mods / "h-link/graphic/Title.png");
    WriteText(mods / "i-hostile/mod.json", Manifest("../../../outside"));
    WriteText(mods / "j-unknown-data/mod.json", Manifest("unknown"));
    WriteText(mods / "j-unknown-data/data/Notes.dat", "the game reads no such file");

    std::vector<std::string> problems;
    // The second folder does not exist. It adds no line to problems, unlike a missing folder named
    // outright further down.
    const std::vector<FoundMod> found = FindMods({mods.string(), (mods / "missing").string()}, GameVersion, problems);
    EXPECT_EQ(Ids(found), (std::vector<std::string>{"good", "unknown"}));
    EXPECT_EQ(found[0].dir, (mods / "a-good").string());
    const auto line = [&](const std::string& folder, const std::string& what) {
        return "mod \"" + (mods / folder).string() + "\": " + what + "; the mod is left out";
    };
    // One entry for each folder left out, in folder order. An empty entry skips the exact
    // comparison, and problems 3 and 4 are checked by their start and end instead.
    const std::vector<std::string> expected = {
        line("b-broken-json", "mod.json: not JSON"),
        line("c-no-manifest", "mod.json: missing"),
        line("d-old", "mod.json: made for game version 0.9, this is 1.0.0"),
        "",  // the stage's reader names the offset: checked by its start below
        "",
        line("g-twin", "mod.json: the id \"good\" is already the mod's in \"" + (mods / "a-good").string() + "\""),
        line("h-link", "graphic/Title.png: a link that leads out of the mod folder"),
        line("i-hostile", "mod.json: \"id\" must be 1 to 64 letters, digits, '-' or '_'"),
    };
    // Stops the test on a mismatch, since the code below indexes problems by these positions.
    ASSERT_EQ(problems.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        if (!expected[i].empty()) {
            EXPECT_EQ(problems[i], expected[i]);
        }
        EXPECT_EQ(problems[i].find('\n'), std::string::npos) << "one line: " << problems[i];
    }
    const auto startsAndEnds = [&](const std::string& text, const std::string& folder, const std::string& file) {
        const std::string start = "mod \"" + (mods / folder).string() + "\": " + file + ": ";
        const std::string end = "; the mod is left out";
        // The text must be longer than start and end together, so a line that gives no reason
        // between them fails.
        return text.rfind(start, 0) == 0 && text.size() > start.size() + end.size() &&
               text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    EXPECT_TRUE(startsAndEnds(problems[3], "e-bad-stage", "data/ActStage2.dat")) << problems[3];
    EXPECT_TRUE(startsAndEnds(problems[4], "f-bad-story", "data/en/AdvScenario1.dat")) << problems[4];

    problems.clear();
    // Mods named one by one pass through the same checks, but here a folder that is missing is
    // reported.
    const std::vector<FoundMod> named =
        CheckNamedMods({(mods / "a-good").string(), (mods / "nowhere").string()}, GameVersion, problems);
    EXPECT_EQ(Ids(named), (std::vector<std::string>{"good"}));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], line("nowhere", "not a folder"));
}

TEST(ModSet, DataFilesAreReadByTheirNames)
{
    const std::vector<uint8_t> stage = GoodStageBytes();
    const std::string text = "not a definition file";
    const std::vector<uint8_t> junk(text.begin(), text.end());
    std::string error;
    // The stage number may have more than one digit.
    EXPECT_TRUE(DataFileReads("data/ActStage12.dat", stage, error)) << error;
    for (const char* name : {"data/ActStage1.dat", "data/ActPlayer.dat", "data/ActEnemy.dat", "data/ActEffect.dat",
                             "data/ActGimmick.dat", "data/ActGimmickMove.dat", "data/ActEvent.dat",
                             "data/en/AdvScenario3.dat", "data/CmnFileDat.dat"}) {
        // Cleared so that a message left by the previous name cannot pass for this one's.
        error.clear();
        EXPECT_FALSE(DataFileReads(name, junk, error)) << name;
        EXPECT_EQ(error.rfind(name, 0), 0u) << "the error names the file: " << error;
    }
    // A name the game does not read is accepted whatever its bytes are, which agrees with
    // j-unknown-data being found above.
    EXPECT_TRUE(DataFileReads("data/ActStageX.dat", junk, error)) << "not a name the game reads";
}

TEST(ModSet, ChoicesKeepTheirOrderAndNewModsComeLastAndOff)
{
    const std::vector<FoundMod> found = {Mod("a"), Mod("b"), Mod("c")};
    const std::vector<ModChoice> saved = {{"c", true}, {"gone", true}, {"a", false}, {"c", false}};
    const std::vector<ModChoice> merged = MergeModChoices(saved, found);
    // The second "c" is dropped and the first one's setting stays. "gone" keeps its place although
    // it was not found, and "b", which was not saved, is added at the end, switched off.
    EXPECT_EQ(merged, (std::vector<ModChoice>{{"c", true}, {"gone", true}, {"a", false}, {"b", false}}));
    EXPECT_EQ(Ids(ModsInUse(merged, found, {})), (std::vector<std::string>{"c"})) << "a mod not found does not play";

    const std::vector<ModChoice> on = {{"b", true}, {"a", true}, {"c", true}};
    EXPECT_EQ(Ids(ModsInUse(on, found, {})), (std::vector<std::string>{"b", "a", "c"}));
    // "a" is both switched on and named on the command line, so it leaves its place after "b" and
    // plays after "c". "z" is not among the found mods and comes from the command line's list
    // alone.
    EXPECT_EQ(Ids(ModsInUse(on, found, {Mod("a"), Mod("z")})), (std::vector<std::string>{"b", "c", "a", "z"}))
        << "the command line's come last, once";
}

TEST(ModSet, EachSetOfModsHasItsOwnSafeSavedFilesFolder)
{
    EXPECT_EQ(ModSetFolder({}), "");
    EXPECT_EQ(ModSetFolder({"remix"}), "modded/remix");
    // Ids cannot contain '+', so the joined name shows clearly where one id ends and the next
    // begins.
    EXPECT_EQ(ModSetFolder({"a", "b"}), "modded/a+b");
    EXPECT_NE(ModSetFolder({"a", "b"}), ModSetFolder({"b", "a"})) << "the order is part of the set";
    // Each character an id may not have becomes '_': the five of "../.." give five underscores,
    // and "a/b" gives "a_b".
    EXPECT_EQ(ModSetFolder({"../..", "a/b"}), "modded/_____+a_b") << "never a way out of the folder";
    // Three ids of 64 letters joined by '+' make 194 characters, well over the 120 allowed. The
    // two sets differ only in the last id, the part a plain cut would lose.
    const std::string longName = ModSetFolder({std::string(64, 'a'), std::string(64, 'b'), std::string(64, 'c')});
    const std::string otherLong = ModSetFolder({std::string(64, 'a'), std::string(64, 'b'), std::string(64, 'd')});
    EXPECT_LE(longName.size(), std::string("modded/").size() + 120);
    EXPECT_NE(longName, otherLong) << "cut names still differ by their hash";
    EXPECT_EQ(fs::path(longName).filename().string().find('/'), std::string::npos);
}
