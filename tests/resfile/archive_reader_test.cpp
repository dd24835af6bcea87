// Archives read back what the writer stored, in every version; lookups fold
// ASCII case only; damaged tables are refused without crashing or hanging.
#include <gtest/gtest.h>

#include "resfile/archive_reader.h"
#include "resfile/little_endian.h"
#include "resfile/resfile_fixtures.h"

namespace {

// Archives here are built and opened with this key unless a test picks another. The damage tests
// also use it to unscramble an archive, change it and scramble it again.
const ArchiveKey TestKey = DeriveArchiveKey("TsrnK6");
// "表" has 0x5C ("\") as its second byte; "ャ" has 0x62 ("b").
const std::string ShiftJisTable = "\x95\x5C";
const std::string ShiftJisSmallYa = "\x83\x62";

// The order of the children matters: the listing test expects this very order and reaches the big
// file by index. The two Shift-JIS names have second bytes that look like a separator and a
// letter, which catches code that walks names byte by byte.
ArchiveTreeNode SampleTree()
{
    return FolderNode("", {
        FileNode("empty.dat", {}),
        FileNode("Title.bmp", MixedBytes(5000, 1)),
        FolderNode("stage", {
            FolderNode("Bg", {FileNode("Stage1.jpg", MixedBytes(3 * 1024 * 1024 + 17, 2))}),
            FolderNode(ShiftJisTable, {FileNode(ShiftJisSmallYa + ".bmp", Bytes("ya"))}),
        }),
        FileNode("noise.raw", MixedBytes(700, 3)),
    });
}

// Uses EXPECT because the ASSERT macros return without a value and cannot stand in a function that
// returns one. A failed load is reported, yet the test goes on with the archive as it is. The
// caller closes the archive.
Archive LoadBytes(std::vector<uint8_t> bytes, const ArchiveKey& key = TestKey)
{
    Archive archive;
    EXPECT_TRUE(LoadArchive(MemorySource(std::move(bytes)), key, archive));
    return archive;
}

// Looks the path up and then reads the entry found. Either failure is reported with the path, but
// the function still returns whatever bytes it has.
std::vector<uint8_t> Contents(const Archive& archive, const std::string& path)
{
    ArchiveFileEntry entry;
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(FindArchiveFile(archive, path, entry)) << path;
    EXPECT_TRUE(ReadArchiveEntry(archive, entry, bytes)) << path;
    return bytes;
}

TEST(ArchiveReader, EveryVersionListsAndReadsWhatWasStored)
{
    ArchiveTreeNode tree = SampleTree();
    // children[2] is "stage", its first child "Bg", and the first child of that "Stage1.jpg". The
    // reference stays valid because the tree outlives the loop and is not changed.
    const std::vector<uint8_t>& big = tree.children[2].children[0].children[0].contents;
    for (uint16_t version = 0; version <= 3; ++version) {
        Archive archive = LoadBytes(BuildArchiveBytes(tree, version, TestKey));
        std::vector<ArchiveListing> listing;
        ASSERT_TRUE(ListArchive(archive, listing)) << version;
        std::vector<std::string> paths;
        for (const ArchiveListing& item : listing) paths.push_back(item.path);
        std::vector<std::string> expected = {"empty.dat", "Title.bmp", "stage", "stage/Bg", "stage/Bg/Stage1.jpg",
                                             "stage/" + ShiftJisTable, "stage/" + ShiftJisTable + "/" + ShiftJisSmallYa + ".bmp",
                                             "noise.raw"};
        // The listing goes depth first in stored order: a folder comes just before its own
        // contents, paths are joined with "/", and the root itself is not listed.
        EXPECT_EQ(paths, expected) << version;
        EXPECT_EQ(Contents(archive, "stage/Bg/Stage1.jpg"), big) << version;
        EXPECT_EQ(Contents(archive, "Title.bmp"), tree.children[1].contents) << version;
        EXPECT_TRUE(Contents(archive, "empty.dat").empty()) << version;
        // Versions 2 and 3 compress what shrinks; 0 and 1 cannot.
        ArchiveFileEntry entry;
        ASSERT_TRUE(FindArchiveFile(archive, "stage/Bg/Stage1.jpg", entry));
        EXPECT_EQ(IsCompressedEntry(entry), version >= 2) << version;
        CloseArchive(archive);
    }
}

TEST(ArchiveReader, LookupsFoldAsciiCaseButNotShiftJis)
{
    Archive archive = LoadBytes(BuildArchiveBytes(SampleTree(), 3, TestKey));
    struct Case {
        std::string path;
        bool found;
    };
    // Folding byte by byte would turn the second byte 0x62 into 0x42 and make "\x83\x62" equal to
    // "\x83\x42", which are two different characters. In the same way, splitting at each 0x5C
    // would cut the table character's name in half. Both separators are accepted, even mixed in
    // one path.
    std::vector<Case> cases = {
        {"stage/Bg/Stage1.jpg", true},
        {"STAGE\\BG\\STAGE1.JPG", true},
        {"sTaGe/bg/stage1.Jpg", true},
        {"stage/" + ShiftJisTable + "/" + ShiftJisSmallYa + ".bmp", true},
        {"STAGE/" + ShiftJisTable + "/" + ShiftJisSmallYa + ".BMP", true},
        {"stage/" + ShiftJisTable + "/\x83\x42.bmp", false},  // "b" in a second byte is not a letter
        {"stage/./Bg/../Bg/Stage1.jpg", true},
        {"stage/Bg/\\Title.bmp", true},  // a lone separator goes back to the root
        {"/Title.bmp", true},
        {"../Title.bmp", false},         // no parent above the root
        {"stage/Bg", false},             // a folder is not a file
        {"stage/Bg/", false},
        {"Title.bmp/x", false},          // a file is not a folder
        {"stage/Bg/Stage1.jpgx", false},
        {"", false},
    };
    for (const Case& c : cases) {
        ArchiveFileEntry entry;
        EXPECT_EQ(FindArchiveFile(archive, c.path, entry), c.found) << c.path;
    }
    CloseArchive(archive);
}

TEST(ArchiveReader, KeyMustMatchOrBeTheFallback)
{
    ArchiveTreeNode tree = FolderNode("", {FileNode("a.txt", Bytes("alpha"))});
    // LoadBytes passes TestKey here, yet the archive was scrambled with the fallback key. Loading
    // must therefore try the fallback when the given key does not fit.
    Archive fallback = LoadBytes(BuildArchiveBytes(tree, 2, FallbackArchiveKey()));
    EXPECT_EQ(Contents(fallback, "a.txt"), Bytes("alpha"));
    Archive other;
    // This archive matches neither the given key nor the fallback, so loading has to fail.
    EXPECT_FALSE(LoadArchive(MemorySource(BuildArchiveBytes(tree, 2, DeriveArchiveKey("other"))), TestKey, other));
}

TEST(ArchiveWriter, RefusesNamesItCannotStore)
{
    // Since lookups fold ASCII case, "Same.txt" and "SAME.TXT" in one folder could not be told
    // apart. A name holding a separator, an empty name or ".." could not be reached as a plain
    // path component.
    std::vector<ArchiveTreeNode> bad = {
        FolderNode("", {FileNode("..", {})}),
        FolderNode("", {FileNode("", {})}),
        FolderNode("", {FileNode("a\\b", {})}),
        FolderNode("", {FileNode("Same.txt", {}), FileNode("SAME.TXT", {})}),
    };
    for (const ArchiveTreeNode& root : bad) {
        std::vector<uint8_t> out;
        std::string error;
        EXPECT_FALSE(BuildArchive(root, ArchiveBuildOptions{}, out, error)) << root.children[0].name;
        EXPECT_FALSE(error.empty());
    }
    // The tree is a valid empty root, which leaves the version number as the reason for the
    // refusal.
    ArchiveBuildOptions tooNew;
    tooNew.version = 4;
    std::vector<uint8_t> out;
    std::string error;
    EXPECT_FALSE(BuildArchive(FolderNode("", {}), tooNew, out, error));
}

// ---- Damaged archives --------------------------------------------------------

// Root entries: 0 "big.bin" (compressed), 1 "sub"; then sub's entry 2 "b.txt".
std::vector<uint8_t> PlainSmallArchive()
{
    // 4000 equal bytes make sure "big.bin" is stored compressed, which the cases that damage its
    // compressed size rely on.
    ArchiveTreeNode tree = FolderNode("", {FileNode("big.bin", std::vector<uint8_t>(4000, 7)),
                                           FolderNode("sub", {FileNode("b.txt", Bytes("hello"))})});
    std::vector<uint8_t> bytes = BuildArchiveBytes(tree, 3, TestKey);
    // Scrambling a second time from the same offset undoes the first, so this yields the plain
    // bytes. Tests change fields in them and must scramble them again before loading.
    ScrambleArchiveBytes(bytes.data(), bytes.size(), 0, TestKey);
    return bytes;
}

// Entries are 44 bytes each, and the table's offset at header byte 16 counts from the head start
// held at byte 12. Entry 1, field 32 is thus at head start + table + 76. Field 0 is the name
// address, 32 the data address (for a folder, its directory record), 36 the output size and 40 the
// compressed size. The header must still be intact when this is called.
uint8_t* FileEntryField(std::vector<uint8_t>& plain, int index, int field)
{
    uint32_t headStart = ReadLe32(plain.data() + 12);
    uint32_t fileTable = ReadLe32(plain.data() + 16);
    return plain.data() + headStart + fileTable + index * 44 + field;
}

// Header byte 20 holds the offset of the directory table, again counted from the head start. The
// root's record comes first in it, so no index is needed; field 8 of a record is its file count.
uint8_t* RootDirectoryField(std::vector<uint8_t>& plain, int field)
{
    return plain.data() + ReadLe32(plain.data() + 12) + ReadLe32(plain.data() + 20) + field;
}

TEST(ArchiveReader, DamagedTablesAreRefusedNotFollowed)
{
    // With loads false the archive must be refused at once and the path stays null. With loads
    // true the damage sits deeper: loading succeeds, and finding or reading the named path has to
    // fail.
    struct Case {
        const char* what;
        void (*damage)(std::vector<uint8_t>&);
        bool loads;
        const char* readablePath;  // expected to fail to find or read
    };
    // Values close to the top of 32 bits test sums as well as limits: 0xFFFFFFF0 + 0x20 wraps to
    // 0x10, which would look like a valid position. In "no root directory" the table offset is set
    // equal to the head's size, which leaves no room for even one record.
    std::vector<Case> cases = {
        {"cut inside the header", [](std::vector<uint8_t>& p) { p.resize(20); }, false, nullptr},
        {"version 4", [](std::vector<uint8_t>& p) { p[2] = 4; }, false, nullptr},
        {"head block past the end", [](std::vector<uint8_t>& p) { WriteLe32(p.data() + 4, ReadLe32(p.data() + 4) + 1); },
         false, nullptr},
        {"head start past the end", [](std::vector<uint8_t>& p) { WriteLe32(p.data() + 12, 0xFFFFFFF0); }, false, nullptr},
        {"no root directory", [](std::vector<uint8_t>& p) { WriteLe32(p.data() + 20, ReadLe32(p.data() + 4)); }, false,
         nullptr},
        {"huge file count", [](std::vector<uint8_t>& p) { WriteLe32(RootDirectoryField(p, 8), 0xFFFFFFFF); }, true,
         "big.bin"},
        {"name address outside the head", [](std::vector<uint8_t>& p) { WriteLe32(FileEntryField(p, 0, 0), 0xFFFFFFF0); },
         true, "big.bin"},
        {"data past the end", [](std::vector<uint8_t>& p) { WriteLe32(FileEntryField(p, 2, 32), 0xFFFFFF00); }, true,
         "sub/b.txt"},
        {"absurd output size", [](std::vector<uint8_t>& p) { WriteLe32(FileEntryField(p, 0, 36), 0xFFFFFFF0); }, true,
         "big.bin"},
        {"compressed size past the end", [](std::vector<uint8_t>& p) { WriteLe32(FileEntryField(p, 0, 40), 0x7FFFFFFF); },
         true, "big.bin"},
        {"folder record outside the table", [](std::vector<uint8_t>& p) { WriteLe32(FileEntryField(p, 1, 32), 0x10000); },
         true, "sub/b.txt"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> plain = PlainSmallArchive();
        c.damage(plain);
        ScrambleArchiveBytes(plain.data(), plain.size(), 0, TestKey);
        Archive archive;
        ASSERT_EQ(LoadArchive(MemorySource(plain), TestKey, archive), c.loads) << c.what;
        if (!c.loads) continue;
        ArchiveFileEntry entry;
        std::vector<uint8_t> bytes;
        // The read is tried only when the lookup succeeds, so the entry is filled in before it is
        // used. It does not matter which of the two steps notices the damage.
        bool read = FindArchiveFile(archive, c.readablePath, entry) && ReadArchiveEntry(archive, entry, bytes);
        EXPECT_FALSE(read) << c.what;
        std::vector<ArchiveListing> listing;
        ListArchive(archive, listing);  // must end, whatever it returns
        CloseArchive(archive);
    }
}

TEST(ArchiveReader, ListingStopsAtAFolderThatContainsItself)
{
    std::vector<uint8_t> plain = PlainSmallArchive();
    // "sub" points back at the root record: a loop.
    WriteLe32(FileEntryField(plain, 1, 32), 0);
    // Loading still succeeds after this, since LoadBytes expects it to; the loop shows up only
    // when the folders are walked.
    ScrambleArchiveBytes(plain.data(), plain.size(), 0, TestKey);
    Archive archive = LoadBytes(plain);
    std::vector<ArchiveListing> listing;
    EXPECT_FALSE(ListArchive(archive, listing));
    // The archive holds three entries, so a longer list would mean that some entry had been
    // visited twice.
    EXPECT_LE(listing.size(), 3u);
}

} // namespace
