// tessaroon-pack end to end: build then extract gives back the same tree in
// every version; list, cat and keybytes agree with the game's own reader.
#include <cstdlib>
#include <map>

#include <gtest/gtest.h>

#include "resfile/archive_reader.h"
#include "resfile/little_endian.h"
#include "resfile/resfile_fixtures.h"
#include "resfile/resource_file.h"

namespace fs = std::filesystem;

namespace {

const std::string PackToolPath = std::string(TESSAROON_BUILD_DIR) + "/tools/pack/tessaroon-pack";

// Single quotes make the shell pass spaces, backslashes and Shift-JIS bytes through unchanged.
std::string Quote(const fs::path& path)
{
    std::string quoted = "'";
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

// Runs the tool with `arguments`; its standard output goes to `output`.
int RunPack(const std::string& arguments, const fs::path& output)
{
    std::string command = Quote(PackToolPath) + " " + arguments + " > " + Quote(output) + " 2>/dev/null";
    int status = std::system(command.c_str());
    // Gives the tool's own exit status, or -1 if it did not exit normally, for instance when a
    // signal ended it. No real status can be -1, as they run from 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Folders get a trailing "/" and empty contents, so an empty folder still counts and cannot be
// mistaken for an empty file of the same name. The map sorts by path, which makes the order of the
// directory walk irrelevant.
std::map<std::string, std::vector<uint8_t>> TreeOnDisk(const fs::path& root)
{
    std::map<std::string, std::vector<uint8_t>> tree;
    for (const fs::directory_entry& item : fs::recursive_directory_iterator(root)) {
        std::string relative = fs::relative(item.path(), root).string();
        tree[relative + (item.is_directory() ? "/" : "")] = item.is_directory() ? std::vector<uint8_t>{} : ReadBytes(item.path());
    }
    return tree;
}

class PackTool : public ::testing::Test {
protected:
    ScratchFolder scratch;

    // A fatal failure in SetUp skips the test body, so a missing tool is reported once and not as
    // a string of failed commands.
    void SetUp() override { ASSERT_TRUE(fs::exists(PackToolPath)) << "build the tessaroon-pack target first: " << PackToolPath; }
};

TEST_F(PackTool, BuildThenExtractGivesBackTheSameTreeInEveryVersion)
{
    fs::path source = scratch.path / "source";
    WriteBytes(source / "title/Title.bmp", MixedBytes(40000, 1));
    WriteBytes(source / "stage/Bg/deep/er/Stage1.jpg", MixedBytes(4 * 1024 * 1024 + 3, 2));
    WriteBytes(source / "stage/empty.dat", {});
    // The folder's second byte is 0x5C, a backslash, so the tool must not split the name there
    // when it packs or unpacks.
    WriteBytes(source / "\x95\x5C/\x83\x62\x83\x93.bmp", Bytes("shift-jis"));
    // An empty folder has no file that would bring it back, so the archive must store the folder
    // itself.
    fs::create_directories(source / "nothing here");
    auto expected = TreeOnDisk(source);
    for (std::string options : {"--version 0", "--version 1", "--version 2", "--version 3", "--no-compress"}) {
        fs::path archive = scratch.path / "out.pac";
        fs::path target = scratch.path / "extracted";
        // Files left from the previous round could hide one that this round failed to extract.
        fs::remove_all(target);
        ASSERT_EQ(RunPack("build " + Quote(source) + " " + Quote(archive) + " " + options, scratch.path / "log"), 0)
            << options;
        ASSERT_EQ(RunPack("extract " + Quote(archive) + " " + Quote(target), scratch.path / "log"), 0) << options;
        // Comparing inside EXPECT_TRUE keeps megabytes of file contents out of the failure
        // message.
        EXPECT_TRUE(TreeOnDisk(target) == expected) << options;
    }
}

TEST_F(PackTool, ListCatAndKeyBytesAgreeWithTheReader)
{
    fs::path source = scratch.path / "source";
    std::vector<uint8_t> picture = MixedBytes(20000, 4);
    WriteBytes(source / "Stage/BG/Stage1.jpg", picture);
    WriteBytes(source / "noise.raw", MixedBytes(50, 9));
    fs::path archive = scratch.path / "GRAPHIC.pac";
    ASSERT_EQ(RunPack("build " + Quote(source) + " " + Quote(archive), scratch.path / "log"), 0);

    // The path differs from the stored one in case and separator, so cat must look names up as the
    // reader does. The quotes keep the shell from consuming the backslashes.
    ASSERT_EQ(RunPack("cat " + Quote(archive) + " 'stage\\bg\\STAGE1.JPG'", scratch.path / "cat"), 0);
    EXPECT_EQ(ReadBytes(scratch.path / "cat"), picture);
    EXPECT_NE(RunPack("cat " + Quote(archive) + " stage/bg/missing.jpg", scratch.path / "cat"), 0);

    ASSERT_EQ(RunPack("list " + Quote(archive), scratch.path / "list"), 0);
    // The temporary returned by ReadBytes lives until the end of this statement, long enough for
    // the string to copy from its pointer. The tool has finished by now, so both reads see the
    // same file.
    std::string listing(reinterpret_cast<const char*>(ReadBytes(scratch.path / "list").data()),
                        ReadBytes(scratch.path / "list").size());
    EXPECT_NE(listing.find("Stage/BG/Stage1.jpg"), std::string::npos) << listing;
    EXPECT_NE(listing.find("stored  noise.raw"), std::string::npos) << listing;  // 50 noisy bytes do not shrink

    ASSERT_EQ(RunPack("keybytes", scratch.path / "key"), 0);
    std::string hex;
    for (uint8_t byte : DeriveArchiveKey(DefaultArchiveKey())) {
        // Two hex digits and the terminating zero that snprintf writes.
        char pair[3];
        std::snprintf(pair, sizeof(pair), "%02x", byte);
        hex += pair;
    }
    EXPECT_EQ(ReadBytes(scratch.path / "key"), Bytes(hex + "\n"));
}

TEST_F(PackTool, ExtractRefusesNamesThatClimbOut)
{
    // An archive made elsewhere whose stored name is "..": rename "xx" in place.
    ArchiveKey key = DeriveArchiveKey(DefaultArchiveKey());
    // The builder refuses the name "..", so the archive is built with "xx". That has the same
    // length, so the rename shifts nothing and all offsets stay right.
    std::vector<uint8_t> bytes =
        BuildArchiveBytes(FolderNode("", {FolderNode("xx", {FileNode("evil.txt", Bytes("owned"))})}), 3, key);
    ScrambleArchiveBytes(bytes.data(), bytes.size(), 0, key);
    // The name records begin at the head start. Two bytes of unit count, two of parity and four of
    // upper-case name put the stored name at offset 8, which the assertion confirms before
    // anything is overwritten.
    uint32_t headStart = ReadLe32(bytes.data() + 12);
    // First name record: unit count, parity, "XX\0\0", then the stored "xx".
    ASSERT_EQ(bytes[headStart + 8], 'x');
    bytes[headStart + 8] = '.';
    bytes[headStart + 9] = '.';
    ScrambleArchiveBytes(bytes.data(), bytes.size(), 0, key);
    WriteBytes(scratch.path / "evil.pac", bytes);
    // The target sits one level down inside the scratch folder, so a file that climbed out would
    // land in "inner", where the test can see it and the fixture still owns it.
    fs::path target = scratch.path / "inner" / "target";
    EXPECT_NE(RunPack("extract " + Quote(scratch.path / "evil.pac") + " " + Quote(target), scratch.path / "log"), 0);
    // This check works even if the target was never created. The path through ".." in the next one
    // resolves only when the target exists.
    EXPECT_FALSE(fs::exists(scratch.path / "inner" / "evil.txt"));
    EXPECT_FALSE(fs::exists(target / ".." / "evil.txt"));
}

TEST_F(PackTool, BadArgumentsAndInputsFail)
{
    fs::path log = scratch.path / "log";
    // Status 2 stands for a command line the tool cannot accept, 1 for a proper command whose
    // input is missing or is not an archive.
    EXPECT_EQ(RunPack("", log), 2);
    // The source folder exists here, so the version number is what gets the command refused.
    EXPECT_EQ(RunPack("build " + Quote(scratch.path) + " " + Quote(scratch.path / "o.pac") + " --version 4", log), 2);
    EXPECT_EQ(RunPack("build " + Quote(scratch.path / "missing") + " " + Quote(scratch.path / "o.pac"), log), 1);
    WriteBytes(scratch.path / "junk.pac", Bytes("junk junk junk junk junk junk"));
    EXPECT_EQ(RunPack("list " + Quote(scratch.path / "junk.pac"), log), 1);
}

} // namespace
