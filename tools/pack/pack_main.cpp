// tessaroon-pack: the archive tool. Builds .pac archives from folders, lists
// and extracts them, prints one entry as the game would find it, and prints
// the derived key bytes so other tools can write compatible archives.
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "pack_build.h"
#include "pack_extract.h"
#include "pack_files.h"
#include "resfile/resource_file.h"

namespace {

// Goes to standard output with exit code 0 for --help, and to standard error with 2 for a wrong
// command line.
const char* const Usage =
    "usage:\n"
    "  tessaroon-pack build FOLDER OUT.pac [--version 0..3] [--no-compress]\n"
    "  tessaroon-pack list ARCHIVE.pac\n"
    "  tessaroon-pack extract ARCHIVE.pac FOLDER\n"
    "  tessaroon-pack cat ARCHIVE.pac PATH\n"
    "  tessaroon-pack keybytes\n";

// Returns the exit code so that callers can write return Fail(...). 1 means the work failed, while
// UsageError's 2 means the command line was wrong.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "tessaroon-pack: %s\n", message.c_str());
    return 1;
}

int UsageError()
{
    std::fputs(Usage, stderr);
    return 2;
}

// Starts at index 3, after the command, the folder and the output path. The version must be a
// single digit from 0 to 3: "--version 2" gives 2, while "--version 10" or a missing value is
// refused. When an option is repeated, the last one counts.
bool ParseBuildOptions(const std::vector<std::string>& args, ArchiveBuildOptions& options)
{
    for (size_t i = 3; i < args.size(); ++i) {
        if (args[i] == "--no-compress") {
            options.compress = false;
        } else if (args[i] == "--version" && i + 1 < args.size() && args[i + 1].size() == 1 &&
                   args[i + 1][0] >= '0' && args[i + 1][0] <= '3') {
            // ++i steps over the value so the loop does not take it for an option.
            options.version = static_cast<uint16_t>(args[++i][0] - '0');
        } else {
            return false;
        }
    }
    return true;
}

int RunBuild(const std::vector<std::string>& args)
{
    ArchiveBuildOptions options;
    options.key = DeriveArchiveKey(DefaultArchiveKey());
    // The count is checked first because args[1] and args[2] are used below.
    if (args.size() < 3 || !ParseBuildOptions(args, options)) return UsageError();
    ArchiveTreeNode root;
    std::vector<uint8_t> bytes;
    std::string error;
    // The steps run left to right and stop at the first failure, whose message is in error. The
    // output path is touched only once the whole archive has been built in memory.
    if (!ReadFolderTree(args[1], root, error) || !BuildArchive(root, options, bytes, error) ||
        !WriteFileReplacing(args[2], bytes, error)) {
        return Fail(error);
    }
    return 0;
}

// Prints whatever ListArchive could collect even when the tables are damaged, and then returns 1.
// ExtractArchive, by contrast, writes nothing in that case.
int RunList(const Archive& archive)
{
    std::vector<ArchiveListing> listing;
    bool whole = ListArchive(archive, listing);
    for (const ArchiveListing& item : listing) {
        if (IsDirectoryEntry(item.entry)) {
            std::printf("%10s %10s  %s/\n", "-", "-", item.path.c_str());
        } else if (IsCompressedEntry(item.entry)) {
            // The first column is the entry's dataSize, the second its compressedSize, or the word
            // "stored" when it is not compressed.
            std::printf("%10u %10u  %s\n", item.entry.dataSize, item.entry.compressedSize, item.path.c_str());
        } else {
            std::printf("%10u %10s  %s\n", item.entry.dataSize, "stored", item.path.c_str());
        }
    }
    return whole ? 0 : Fail("the archive's tables are damaged; the listing above is incomplete");
}

// The entry is read completely before any output, so a damaged one puts nothing on standard
// output.
int RunCat(const Archive& archive, const std::string& path)
{
    ArchiveFileEntry entry;
    if (!FindArchiveFile(archive, path, entry)) return Fail("no file \"" + path + "\" in the archive");
    std::vector<uint8_t> bytes;
    bool read = false;
    try {
        read = ReadArchiveEntry(archive, entry, bytes);
    } catch (const std::bad_alloc&) {
        read = false;
    }
    if (!read) return Fail("the entry \"" + path + "\" is damaged");
    // An empty entry skips the write and still succeeds.
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
        return Fail("cannot write to standard output");
    }
    // fwrite may only have filled the buffer, so a full disk or closed pipe can first show at the
    // flush.
    return std::fflush(stdout) == 0 ? 0 : Fail("cannot write to standard output");
}

int RunKeyBytes()
{
    ArchiveKey key = DeriveArchiveKey(DefaultArchiveKey());
    // Two digits per byte keep leading zeros: a byte of 10 prints as 0a.
    for (uint8_t byte : key) std::printf("%02x", byte);
    std::printf("\n");
    return 0;
}

int RunOnArchive(const std::vector<std::string>& args)
{
    const std::string& command = args[0];
    // main passes on only list, extract and cat. list takes just the archive, the other two one
    // more argument.
    size_t wanted = command == "list" ? 2 : 3;
    if (args.size() != wanted) return UsageError();
    Archive archive;
    std::string error;
    if (!LoadArchiveForTool(args[1], archive, error)) return Fail(error);
    int result = 0;
    if (command == "list") {
        result = RunList(archive);
    } else if (command == "cat") {
        // error is filled by the extract branch; RunList and RunCat print their own messages. All
        // three come back here so that the archive gets closed.
        result = RunCat(archive, args[2]);
    } else if (!ExtractArchive(archive, args[2], error)) {
        result = Fail(error);
    }
    CloseArchive(archive);
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return UsageError();
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(Usage, stdout);
        return 0;
    }
    const std::string& command = args[0];
    if (command == "build") return RunBuild(args);
    if (command == "list" || command == "extract" || command == "cat") return RunOnArchive(args);
    // keybytes with extra arguments falls through to the usage error. The other commands check
    // their own argument counts.
    if (command == "keybytes" && args.size() == 1) return RunKeyBytes();
    return UsageError();
}
