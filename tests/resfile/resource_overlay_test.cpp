// Mod folders over the game's files: the latest mod first, each mod's language
// version before its shared one, archives inside a mod, and the paths a mod
// can never reach (outside paths, "..", links that leave the mod folder).
#include <gtest/gtest.h>

#include "resfile/archive_key.h"
#include "resfile/resfile_fixtures.h"
#include "resfile/resource_file.h"
#include "resfile/resource_overlay.h"
#include "resfile/resource_resolve.h"

namespace fs = std::filesystem;

namespace {

// Archives are built with the key derived from this string and the reader is configured with it
// too; the two must agree for a packed file to be found.
const std::string KeyString = "TsrnK6";

// Gives each test a game folder with two empty mod folders outside it. The working folder,
// overlays and language are process-wide, so TearDown has to put them back or they would leak into
// the next test.
class ModOverlay : public ::testing::Test {
protected:
    ScratchFolder scratch;
    fs::path game;
    fs::path first;
    fs::path second;
    fs::path previous;

    void SetUp() override
    {
        game = scratch.path / "game";
        first = scratch.path / "mods" / "first";
        second = scratch.path / "mods" / "second";
        for (const fs::path& dir : {game, first, second}) fs::create_directories(dir);
        previous = fs::current_path();
        // Relative resource paths start from the working folder, which makes this folder the
        // game's. Tests name the mods by absolute path, so they do not depend on it.
        fs::current_path(game);
        ConfigureResourceArchives("pac", KeyString);
    }

    void TearDown() override
    {
        // The mod list and the top folder are set separately, and clearing one leaves the other in
        // place, so both are reset.
        SetResourceOverlays({});
        SetTopResourceOverlay("");
        SetResourceLanguageFolder("");
        for (int handle = 0; handle < MaxOpenResourceFiles; ++handle) CloseResourceFile(handle);
        // Runs before the scratch member is destroyed, so the process has left the folder by the
        // time it is deleted.
        fs::current_path(previous);
    }

    // Replaces the whole mod list. The order is lowest first: with {first, second} a file present
    // in both comes from second.
    void UseMods(const std::vector<fs::path>& mods)
    {
        std::vector<std::string> dirs;
        for (const fs::path& mod : mods) dirs.push_back(mod.string());
        SetResourceOverlays(dirs);
    }

    static std::string Read(const std::string& path)
    {
        std::vector<uint8_t> bytes;
        // A failed read becomes a marker text, so a test can expect a miss and tell it from an
        // empty file.
        if (!ReadResourceFile(path, bytes)) return "<none>";
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(ModOverlay, LaterModsStandOverEarlierOnesAndTheGame)
{
    WriteBytes(game / "graphic/title/Title.png", Bytes("game title"));
    WriteBytes(game / "graphic/title/Logo.png", Bytes("game logo"));
    WriteBytes(game / "sound/jump.mp3", Bytes("game jump"));
    WriteBytes(first / "graphic/title/Title.png", Bytes("first title"));
    WriteBytes(first / "sound/jump.mp3", Bytes("first jump"));
    WriteBytes(second / "graphic/title/Title.png", Bytes("second title"));

    EXPECT_EQ(Read("graphic/title/Title.png"), "game title") << "no mods: the game's";
    UseMods({first, second});
    EXPECT_EQ(Read("graphic/title/Title.png"), "second title");
    EXPECT_EQ(Read("sound/jump.mp3"), "first jump");
    EXPECT_EQ(Read("graphic/title/Logo.png"), "game logo") << "what no mod has stays the game's";
    EXPECT_EQ(Read("graphic\\title\\Title.png"), "second title") << "the game's own separator";
    UseMods({second, first});
    EXPECT_EQ(Read("graphic/title/Title.png"), "first title") << "the order decides";
    // OverlaidLooseFile names the file a mod supplies and gives an empty string when none does,
    // even though the game has Logo.png.
    EXPECT_EQ(OverlaidLooseFile("sound/jump.mp3"), (first / "sound/jump.mp3").string());
    EXPECT_EQ(OverlaidLooseFile("graphic/title/Logo.png"), "");
}

TEST_F(ModOverlay, TheTopFolderStandsOverEveryModAndStaysWhenTheModsChange)
{
    const fs::path top = scratch.path / "compiled";
    WriteBytes(game / "data/ActStage0.dat", Bytes("game map"));
    WriteBytes(game / "data/ActEnemy.dat", Bytes("game enemies"));
    WriteBytes(first / "data/ActStage0.dat", Bytes("first map"));
    WriteBytes(first / "data/ActEnemy.dat", Bytes("first enemies"));
    WriteBytes(top / "data/ActStage0.dat", Bytes("compiled map"));

    SetTopResourceOverlay(top.string());
    EXPECT_EQ(Read("data/ActStage0.dat"), "compiled map") << "over the game alone";
    UseMods({first});
    EXPECT_EQ(Read("data/ActStage0.dat"), "compiled map") << "set before the mods, still over them";
    EXPECT_EQ(Read("data/ActEnemy.dat"), "first enemies") << "what it lacks comes from the mods";
    // The list runs from lowest to highest, so the top folder comes last although it was set
    // first.
    EXPECT_EQ(ResourceOverlays(), (std::vector<std::string>{first.string(), top.string()}));
    // Emptying the mod list must not drop the top folder; only its own setter does that, as the
    // next steps show.
    UseMods({});
    EXPECT_EQ(OverlaidLooseFile("data/ActStage0.dat"), (top / "data/ActStage0.dat").string());
    SetTopResourceOverlay("");
    EXPECT_EQ(Read("data/ActStage0.dat"), "game map");
    EXPECT_TRUE(ResourceOverlays().empty());
}

// With {first, second} and "en", second is searched completely before first: its data/en has no
// such file, its shared one is found, and the English file in first is not reached.
TEST_F(ModOverlay, EachModsLanguageVersionComesBeforeItsSharedFile)
{
    WriteBytes(game / "data/AdvScenario1.dat", Bytes("game story"));
    WriteBytes(game / "data/en/AdvScenario1.dat", Bytes("game english story"));
    WriteBytes(first / "data/en/AdvScenario1.dat", Bytes("first english story"));
    WriteBytes(second / "data/AdvScenario1.dat", Bytes("second story"));
    UseMods({first});
    EXPECT_EQ(Read("data/AdvScenario1.dat"), "game story") << "Japanese: the mod has no shared version";
    SetResourceLanguageFolder("en");
    EXPECT_EQ(Read("data/AdvScenario1.dat"), "first english story");
    EXPECT_EQ(OverlaidLooseFile("data/AdvScenario1.dat"), (first / "data/en/AdvScenario1.dat").string());
    UseMods({first, second});
    EXPECT_EQ(Read("data/AdvScenario1.dat"), "second story") << "the later mod wins even untranslated";
}

// Inside the game an archive hides the loose files of its folder. A mod's archive must not hide
// the game's, or a mod replacing one picture would lose all the others in that folder.
TEST_F(ModOverlay, ArchivesInsideAModAndTheirMisses)
{
    WriteBytes(game / "graphic/Item/Life.png", Bytes("game life"));
    WriteBytes(game / "graphic/Item/Muteki.png", Bytes("game muteki"));
    WriteBytes(first / "graphic.pac", BuildArchiveBytes(FolderNode("", {FolderNode("Item", {FileNode("Life.png", Bytes("packed life"))})}),
                                                        3, DeriveArchiveKey(KeyString)));
    UseMods({first});
    EXPECT_EQ(Read("graphic/Item/Life.png"), "packed life");
    EXPECT_EQ(Read("graphic/Item/Muteki.png"), "game muteki") << "a miss in the mod's archive falls to the game";
    // The miss just before must not leave the reader passing over this mod or its archive.
    EXPECT_EQ(Read("graphic/Item/Life.png"), "packed life") << "again, with the archive remembered";
}

TEST_F(ModOverlay, OnlyPlainRelativePathsAreLookedUpInAMod)
{
    struct Case {
        const char* path;
        bool allowed;
    };
    // Only a whole ".." component is refused, with either slash: "a..b/c" passes, while
    // "graphic/.." fails although it would not leave the mod. Absolute and empty paths fail too.
    const Case cases[] = {
        {"graphic/title/Title.png", true}, {"data\\ActStage1.dat", true}, {"./sound/a.mp3", true},
        {"a..b/c", true},                  {"", false},                    {"/etc/passwd", false},
        {"\\etc\\passwd", false},          {"../secret", false},           {"graphic/../../secret", false},
        {"graphic\\..\\x", false},         {"graphic/..", false},
    };
    for (const Case& c : cases) EXPECT_EQ(OverlayPathAllowed(c.path), c.allowed) << c.path;

    // "graphic/../../outside" from inside a mod would be the mods folder's own file.
    WriteBytes(scratch.path / "mods/outside", Bytes("not the mod's"));
    // Each place has its own text, so the result shows which file was opened.
    WriteBytes(game / "outside", Bytes("game outside"));
    UseMods({first});
    EXPECT_EQ(OverlaidLooseFile("graphic/../../outside"), "");
    EXPECT_EQ(OverlaidLooseFile("../outside"), "");
    // The mod lookup refuses any "..", so the path goes on to the game, where it comes out as
    // "outside" in the game folder.
    EXPECT_EQ(Read("graphic/../outside"), "game outside") << "resolved in the game as before";
    // From the game folder this climbs to the scratch folder, which has no such file. From inside
    // the mod it would have reached mods/outside.
    EXPECT_EQ(Read("graphic/../../outside"), "<none>") << "never the file beside the mod";
}

// Each link out stands where the game has a file of the same path, so a refused link shows as the
// game's text and a followed one as a "secret" text.
TEST_F(ModOverlay, LinksThatLeaveTheModAreRefused)
{
    WriteBytes(game / "graphic/a.png", Bytes("game a"));
    WriteBytes(game / "graphic/b.png", Bytes("game b"));
    WriteBytes(game / "sound/s.mp3", Bytes("game s"));
    WriteBytes(game / "data/x.dat", Bytes("game x"));
    WriteBytes(scratch.path / "secret/a.png", Bytes("secret a"));
    WriteBytes(scratch.path / "secret/s.mp3", Bytes("secret s"));
    WriteBytes(scratch.path / "secret.pac",
               BuildArchiveBytes(FolderNode("", {FileNode("x.dat", Bytes("secret x"))}), 3, DeriveArchiveKey(KeyString)));
    WriteBytes(first / "graphic/real.png", Bytes("first real"));
    fs::create_directories(first / "graphic");
    fs::create_symlink(scratch.path / "secret/a.png", first / "graphic/a.png");   // a file link out
    fs::create_symlink(scratch.path / "secret", first / "sound");                  // a folder link out
    // The archive would answer for data/x.dat, so the check has to cover the archive file itself
    // and not just loose files.
    fs::create_symlink(scratch.path / "secret.pac", first / "data.pac");          // an archive link out
    fs::create_symlink(first / "graphic/real.png", first / "graphic/b.png");      // a link inside: fine
    UseMods({first});
    EXPECT_EQ(Read("graphic/a.png"), "game a");
    EXPECT_EQ(Read("sound/s.mp3"), "game s");
    EXPECT_EQ(Read("data/x.dat"), "game x");
    // The link's target lies in the same mod, so it is followed and stands over the game's b.png.
    // Refusing every link would fail here.
    EXPECT_EQ(Read("graphic/b.png"), "first real");
    EXPECT_EQ(OverlaidLooseFile("graphic/a.png"), "");
    EXPECT_EQ(OverlaidLooseFile("sound/s.mp3"), "");
    // Both paths are spelled under the mod folder; the answer depends on where the link leads.
    EXPECT_TRUE(LiesInside((first / "graphic/b.png").string(), first.string()));
    EXPECT_FALSE(LiesInside((first / "graphic/a.png").string(), first.string()));
    EXPECT_FALSE(LiesInside(first.string(), first.string())) << "the folder itself is not inside it";
    // "firstborn" begins with "first", so comparing the paths as plain text prefixes would wrongly
    // count it as inside.
    WriteBytes(scratch.path / "mods/firstborn", Bytes("beside"));
    EXPECT_FALSE(LiesInside((scratch.path / "mods/firstborn").string(), first.string())) << "a name that only starts alike";
}

} // namespace
