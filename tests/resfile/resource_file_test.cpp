// Resource paths as the game opens them: archives found by walking the path's
// folders, no fall-back to loose files under an archive, the last archive
// reused, positions and end-of-file, and the 512-file and 512-archive limits.
#include <unistd.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "resfile/archive_key.h"
#include "resfile/archive_table.h"
#include "resfile/directory_listing.h"
#include "resfile/resfile_fixtures.h"
#include "resfile/resource_file.h"
#include "resfile/resource_resolve.h"

namespace fs = std::filesystem;

namespace {

const std::string KeyString = "TsrnK6";
const std::string StagePath = "graphic/stage/Bg/Stage1.jpg";

// Runs each test inside a fresh game folder with the archive settings reset.
class ResourceFiles : public ::testing::Test {
protected:
    ScratchFolder game;
    fs::path previous;

    void SetUp() override
    {
        previous = fs::current_path();
        fs::current_path(game.path);
        ConfigureResourceArchives("pac", KeyString);
    }

    void TearDown() override
    {
        SetResourceLanguageFolder("");
        for (int handle = 0; handle < MaxOpenResourceFiles; ++handle) CloseResourceFile(handle);
        ConfigureResourceArchives("pac", KeyString);
        fs::current_path(previous);
    }

    void WriteArchive(const fs::path& path, const ArchiveTreeNode& root, uint16_t version = 3)
    {
        WriteBytes(game.path / path, BuildArchiveBytes(root, version, DeriveArchiveKey(KeyString)));
    }

    static std::vector<uint8_t> Read(const std::string& path)
    {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(ReadResourceFile(path, bytes)) << path;
        return bytes;
    }

    static bool Exists(const std::string& path)
    {
        std::vector<uint8_t> bytes;
        return ReadResourceFile(path, bytes);
    }
};

// prefix + number + suffix, built by appending (GCC 12 warns falsely on
// literal + temporary string chains).
std::string Numbered(const char* prefix, int number, const char* suffix)
{
    std::string text = prefix;
    text += std::to_string(number);
    text += suffix;
    return text;
}

ArchiveTreeNode GraphicTree(const std::string& contents)
{
    return FolderNode("", {FolderNode("STAGE", {FolderNode("BG", {FileNode("STAGE1.JPG", Bytes(contents))})}),
                           FolderNode("title", {FileNode("Logo.bmp", Bytes("logo"))})});
}

TEST_F(ResourceFiles, StageBackgroundComesFromTheArchiveWhenItExists)
{
    WriteBytes(game.path / StagePath, Bytes("loose"));
    WriteArchive("GRAPHIC.pac", GraphicTree("packed"));
    EXPECT_EQ(Read(StagePath), Bytes("packed"));
    fs::remove(game.path / "GRAPHIC.pac");
    ConfigureResourceArchives("pac", KeyString);  // forget the archive opened before
    EXPECT_EQ(Read(StagePath), Bytes("loose"));
}

TEST_F(ResourceFiles, AnArchiveOwnsItsFolder)
{
    WriteArchive("graphic.pac", GraphicTree("packed"));
    WriteBytes(game.path / "graphic/title/Title.bmp", Bytes("loose title"));
    WriteBytes(game.path / "sound/getItem.mp3", Bytes("loose sound"));
    EXPECT_FALSE(Exists("graphic/title/Title.bmp"));  // no fall-back under an archive
    EXPECT_EQ(Read("sound/getItem.mp3"), Bytes("loose sound"));
    EXPECT_EQ(Read("GRAPHIC\\Title\\LOGO.BMP"), Bytes("logo"));
    EXPECT_EQ(Read("sound/../graphic/./title/logo.bmp"), Bytes("logo"));
    EXPECT_EQ(Read((game.path / "graphic/title/logo.bmp").string()), Bytes("logo"));
}

TEST_F(ResourceFiles, TheWalkGoesOnPastArchivesThatCannotBeRead)
{
    WriteBytes(game.path / "graphic.pac", Bytes("not an archive at all, but long enough to hold a header"));
    WriteArchive("graphic/stage.pac", FolderNode("", {FolderNode("bg", {FileNode("stage1.jpg", Bytes("inner"))})}));
    EXPECT_EQ(Read(StagePath), Bytes("inner"));
    // An archive under another key is not there either.
    WriteBytes(game.path / "sound.pac",
               BuildArchiveBytes(FolderNode("", {FileNode("a.mp3", Bytes("x"))}), 3, DeriveArchiveKey("other")));
    WriteBytes(game.path / "sound/a.mp3", Bytes("loose"));
    EXPECT_EQ(Read("sound/a.mp3"), Bytes("loose"));
}

TEST(LanguageVersionPath, GoesRightUnderTheTopFolder)
{
    const struct {
        const char* path;
        const char* folder;
        const char* expected;
    } cases[] = {
        {"data/AdvScenario0.dat", "en", "data/en/AdvScenario0.dat"},
        {"graphic/title/menu.png", "en", "graphic/en/title/menu.png"},
        {"graphic\\title\\menu.png", "en", "graphic\\en/title\\menu.png"},
        {"data/AdvScenario0.dat", "", ""},        // no language folder chosen
        {"/abs/data/x.dat", "en", ""},            // absolute: the caller meant that very file
        {"Config.dat", "en", ""},                 // no folder to go under
        // a Shift-JIS name whose second byte is a backslash stays whole
        {"\x95\x5C/x.png", "en", "\x95\x5C/en/x.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageVersionPath(c.path, c.folder), c.expected) << c.path;
}

TEST_F(ResourceFiles, ALanguageFolderOverridesSharedFilesLooseAndPacked)
{
    WriteBytes(game.path / "data/AdvScenario0.dat", Bytes("shared story"));
    WriteBytes(game.path / "data/en/AdvScenario0.dat", Bytes("english story"));
    WriteBytes(game.path / "data/ActEvent.dat", Bytes("shared events"));
    WriteArchive("GRAPHIC.pac",
                 FolderNode("", {FolderNode("title", {FileNode("menu.png", Bytes("shared menu")),
                                                      FileNode("logo.png", Bytes("shared logo"))}),
                                 FolderNode("en", {FolderNode("title", {FileNode("menu.png", Bytes("english menu"))})})}));

    EXPECT_EQ(Read("data/AdvScenario0.dat"), Bytes("shared story"));
    EXPECT_EQ(Read("graphic/title/menu.png"), Bytes("shared menu"));
    SetResourceLanguageFolder("en");
    EXPECT_EQ(Read("data/AdvScenario0.dat"), Bytes("english story"));
    EXPECT_EQ(Read("graphic/title/menu.png"), Bytes("english menu"));
    EXPECT_EQ(Read("data/ActEvent.dat"), Bytes("shared events")) << "no translation: the shared file";
    EXPECT_EQ(Read("graphic/title/logo.png"), Bytes("shared logo")) << "the same inside an archive";
    fs::create_directories(game.path / "data/en/folder.dat");
    WriteBytes(game.path / "data/folder.dat", Bytes("shared"));
    EXPECT_EQ(Read("data/folder.dat"), Bytes("shared")) << "a folder of that name is no translation";
    SetResourceLanguageFolder("");
    EXPECT_EQ(Read("graphic/title/menu.png"), Bytes("shared menu"));
}

TEST_F(ResourceFiles, FallbackKeyAndConfiguredExtension)
{
    WriteBytes(game.path / "sound.pac",
               BuildArchiveBytes(FolderNode("", {FileNode("a.mp3", Bytes("fallback"))}), 2, FallbackArchiveKey()));
    EXPECT_EQ(Read("sound/a.mp3"), Bytes("fallback"));
    WriteArchive("music.DXA", FolderNode("", {FileNode("b.mp3", Bytes("dxa"))}));
    EXPECT_FALSE(Exists("music/b.mp3"));
    ConfigureResourceArchives("", KeyString);  // no extension: "DXA"
    EXPECT_EQ(Read("music/b.mp3"), Bytes("dxa"));
}

TEST_F(ResourceFiles, ShiftJisNamesCompareByteForByte)
{
    const std::string table = "\x95\x5C";  // second byte is "\"
    WriteArchive("graphic.pac", FolderNode("", {FolderNode(table, {FileNode("\x83\x62.bmp", Bytes("ya"))})}));
    EXPECT_EQ(Read("graphic/" + table + "/\x83\x62.BMP"), Bytes("ya"));
    EXPECT_FALSE(Exists("graphic/" + table + "/\x83\x42.bmp"));
}

TEST_F(ResourceFiles, TheLastArchiveIsUsedAgain)
{
    WriteArchive("graphic.pac", GraphicTree("packed"));
    EXPECT_EQ(Read(StagePath), Bytes("packed"));
    // Gone from disk, but still open and remembered: the next path under
    // "graphic" goes straight to it without walking the folders.
    fs::remove(game.path / "graphic.pac");
    EXPECT_EQ(Read("graphic/title/logo.bmp"), Bytes("logo"));
    // A longer folder name sharing the prefix is not under that archive.
    WriteBytes(game.path / "graphicx/logo.bmp", Bytes("loose"));
    EXPECT_EQ(Read("graphicx/logo.bmp"), Bytes("loose"));
}

// The folders' listings are kept between opens while a folder stands still;
// archives that come and go under names in another letter case are still seen.
TEST_F(ResourceFiles, ArchivesInAnotherCaseAreSeenAsTheFolderChanges)
{
    const auto settle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(120)); };
    WriteBytes(game.path / "graphic/title/logo.bmp", Bytes("loose"));
    settle();
    EXPECT_EQ(Read("graphic/title/logo.bmp"), Bytes("loose"));
    WriteArchive("Graphic.PAC", GraphicTree("packed"));
    EXPECT_EQ(Read("graphic/title/logo.bmp"), Bytes("logo"));

    // Of several spellings the name as written comes first, then the smallest.
    const ArchiveTreeNode upper = FolderNode("", {FolderNode("title", {FileNode("logo.bmp", Bytes("upper"))})});
    const ArchiveTreeNode written = FolderNode("", {FolderNode("title", {FileNode("logo.bmp", Bytes("written"))})});
    WriteArchive("GRAPHIC.pac", upper);
    settle();
    ConfigureResourceArchives("pac", KeyString);  // forget the archive used last
    EXPECT_EQ(Read("graphic/title/logo.bmp"), Bytes("upper"));
    WriteArchive("graphic.pac", written);
    ConfigureResourceArchives("pac", KeyString);
    EXPECT_EQ(Read("graphic/title/logo.bmp"), Bytes("written"));

    settle();
    EXPECT_EQ(Read("graphic/title/logo.bmp"), Bytes("written"));
    for (const char* name : {"Graphic.PAC", "GRAPHIC.pac", "graphic.pac"}) fs::remove(game.path / name);
    ConfigureResourceArchives("pac", KeyString);
    EXPECT_EQ(Read("graphic/title/logo.bmp"), Bytes("loose"));
}

// A listing is kept only once no later change to the folder could carry the
// times it was read with: a few milliseconds on file systems with fine times,
// two seconds on those that keep whole seconds (the browser's among them).
TEST(DirectoryListings, AreKeptOnceTheFolderTimesCannotRepeat)
{
    constexpr int64_t Ms = 1'000'000;
    constexpr int64_t At = 1'700'000'000'000 * Ms;  // a whole second
    struct Case {
        int64_t modified, changed, now;
        bool kept;
    };
    const Case cases[] = {
        {At + 123, At + 456, At + 1 * Ms, false},      // just changed
        {At + 123, At + 456, At + 200 * Ms, true},     // still for a while
        {At, At, At + 200 * Ms, false},                // whole seconds: the folder may change again within this one
        {At, At, At + 1500 * Ms, false},               // or within FAT's two
        {At, At, At + 2100 * Ms, true},
        {At, At + 7, At + 200 * Ms, true},             // one fine time is enough to tell
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListingMayBeKept(c.modified, c.changed, c.now), c.kept)
            << c.modified << " " << c.changed << " " << c.now;
}

struct Source {
    const char* what;
    uint16_t version;
    bool loose;
};

TEST_F(ResourceFiles, SeekIsClampedAndEndOfFileFollowsReads)
{
    std::vector<uint8_t> contents = MixedBytes(3000, 5);
    WriteBytes(game.path / "loose/data.bin", contents);
    for (uint16_t version = 0; version <= 3; ++version) {
        WriteArchive(Numbered("v", version, ".pac"), FolderNode("", {FileNode("data.bin", contents)}), version);
    }
    std::vector<Source> sources = {{"loose", 0, true}, {"v0", 0, false}, {"v1", 1, false}, {"v2", 2, false},
                                   {"v3 (compressed)", 3, false}};
    for (const Source& source : sources) {
        std::string path = source.loose ? "loose/data.bin" : Numbered("v", source.version, "/data.bin");
        int handle = OpenResourceFile(path);
        ASSERT_GE(handle, 0) << source.what;
        EXPECT_EQ(ResourceFileSize(handle), 3000) << source.what;
        struct SeekCase {
            int64_t offset;
            ResourceSeekOrigin origin;
            int64_t expected;
        };
        std::vector<SeekCase> seeks = {
            {100, ResourceSeekOrigin::Start, 100},    {-5, ResourceSeekOrigin::Start, 0},
            {5000, ResourceSeekOrigin::Start, 3000},  {-10, ResourceSeekOrigin::End, 2990},
            {10, ResourceSeekOrigin::End, 3000},      {-4000, ResourceSeekOrigin::Current, 0},
            {INT64_MAX, ResourceSeekOrigin::End, 3000},
        };
        for (const SeekCase& seek : seeks) {
            ASSERT_TRUE(SeekResourceFile(handle, seek.offset, seek.origin));
            EXPECT_EQ(TellResourceFile(handle), seek.expected) << source.what << " seek " << seek.offset;
            EXPECT_FALSE(ResourceFileAtEnd(handle)) << source.what << ": seeking is not reading";
        }
        SeekResourceFile(handle, 2990, ResourceSeekOrigin::Start);
        uint8_t buffer[64];
        EXPECT_EQ(ReadResourceBytes(handle, buffer, 4, 2), 8u);
        EXPECT_TRUE(std::equal(buffer, buffer + 8, contents.begin() + 2990)) << source.what;
        EXPECT_FALSE(ResourceFileAtEnd(handle)) << source.what;
        EXPECT_EQ(ReadResourceBytes(handle, buffer, 1, 64), 2u) << source.what;
        EXPECT_TRUE(ResourceFileAtEnd(handle)) << source.what;
        EXPECT_EQ(TellResourceFile(handle), 3000) << source.what;
        EXPECT_EQ(ReadResourceBytes(handle, buffer, 1, 1), 0u) << source.what;
        CloseResourceFile(handle);
        EXPECT_EQ(TellResourceFile(handle), -1) << source.what;
    }
}

TEST_F(ResourceFiles, AtMost512FilesAreOpen)
{
    WriteArchive("graphic.pac", GraphicTree("packed"));
    std::vector<int> handles;
    for (int i = 0; i < MaxOpenResourceFiles; ++i) handles.push_back(OpenResourceFile(StagePath));
    for (int handle : handles) ASSERT_GE(handle, 0);
    EXPECT_EQ(OpenResourceFile(StagePath), -1);
    CloseResourceFile(handles[7]);
    int reopened = OpenResourceFile(StagePath);
    EXPECT_GE(reopened, 0);
    uint8_t buffer[6];
    EXPECT_EQ(ReadResourceBytes(reopened, buffer, 1, 6), 6u);
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 6), Bytes("packed"));
}

TEST_F(ResourceFiles, AFullArchiveTableClosesUnusedArchivesFirst)
{
    // 513 folders, each with its own archive and a loose file the archive hides.
    int count = MaxOpenArchives + 1;
    auto folder = [&](int i) { return (game.path / Numbered("a", i, "")).string(); };
    for (int i = 0; i < count; ++i) {
        WriteBytes(folder(i) + ".pac", BuildArchiveBytes(FolderNode("", {FileNode("x", Bytes("packed"))}), 0,
                                                         DeriveArchiveKey(KeyString)));
        WriteBytes(folder(i) + "/x", Bytes("loose"));
    }
    // Every slot holds an archive in use (open files can never fill the table
    // alone: they run out first), so the last archive cannot open and its
    // folder reads as loose files.
    std::vector<int> slots;
    for (int i = 0; i < MaxOpenArchives; ++i) slots.push_back(AcquireArchive(folder(i) + ".pac", DeriveArchiveKey(KeyString)));
    for (int slot : slots) ASSERT_GE(slot, 0);
    std::string last = Numbered("a", MaxOpenArchives, "/x");
    EXPECT_EQ(Read(last), Bytes("loose"));
    for (int i = 0; i < 10; ++i) ReleaseArchive(slots[i]);
    EXPECT_EQ(OpenArchiveCount(), MaxOpenArchives);  // unused archives stay open...
    EXPECT_EQ(Read(last), Bytes("packed"));          // ...until a new one needs a slot
    EXPECT_EQ(OpenArchiveCount(), MaxOpenArchives - 9);
    for (int i = 10; i < MaxOpenArchives; ++i) ReleaseArchive(slots[i]);
    // Files hold their archive: 512 open files through 512 archives, then all closed.
    std::vector<int> handles;
    for (int i = 0; i < MaxOpenResourceFiles; ++i) handles.push_back(OpenResourceFile(Numbered("a", i, "/x")));
    for (int handle : handles) ASSERT_GE(handle, 0);
    EXPECT_EQ(OpenResourceFile(last), -1);  // the file table is full
    for (int handle : handles) CloseResourceFile(handle);
    EXPECT_EQ(Read(last), Bytes("packed"));
    EXPECT_EQ(OpenArchiveCount(), 1);
}

TEST_F(ResourceFiles, BadHandlesDoNothing)
{
    uint8_t buffer[4];
    for (int handle : {-1, 0, 511, 512, 100000}) {
        EXPECT_EQ(ReadResourceBytes(handle, buffer, 1, 4), 0u);
        EXPECT_FALSE(SeekResourceFile(handle, 0, ResourceSeekOrigin::Start));
        EXPECT_EQ(TellResourceFile(handle), -1);
        EXPECT_FALSE(ResourceFileAtEnd(handle));
        CloseResourceFile(handle);
    }
    EXPECT_EQ(OpenResourceFile("no/such/file.bmp"), -1);
    EXPECT_EQ(OpenResourceFile("graphic"), -1);  // a folder is not a resource
}

} // namespace
