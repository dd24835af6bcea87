// Decompression throughput on the bundled game's own .pac archives (every
// compressed entry of build/game-pac), beside LZ4 decoding the same contents,
// measured in the same run. Counters, in MB of output per second of CPU time:
// our_MBps decodes the unscrambled streams alone (beside lz4_MBps on the same
// contents; ratio is ours as a share of LZ4's), read_MBps is the whole read
// the game does per entry (file read, unscrambling, decoding).
#include <benchmark/benchmark.h>
#include <lz4.h>

#include <ctime>
#include <filesystem>
#include <vector>

#include "resfile/archive_reader.h"
#include "resfile/lz_decompress.h"
#include "resfile/resource_file.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct GameArchives {
    std::vector<Archive> archives;
    std::vector<std::pair<size_t, ArchiveFileEntry>> entries;  // archive index, compressed entry
    std::vector<Bytes> streams;   // each entry's stream as stored, unscrambled
    std::vector<Bytes> lz4;       // each entry's contents packed by LZ4
    std::vector<size_t> sizes;    // each entry's contents size
    size_t totalBytes = 0;
    size_t storedBytes = 0;       // as the archives keep them
};

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool OpenGameArchives(GameArchives& game)
{
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(TESSAROON_GAME_PAC_DIR, error)) {
        if (file.path().extension() != ".pac") continue;
        FileSource source;
        Archive archive;
        if (!OpenFileSource(file.path().string(), source) ||
            !LoadArchive(std::move(source), DeriveArchiveKey(DefaultArchiveKey()), archive)) return false;
        std::vector<ArchiveListing> listing;
        if (!ListArchive(archive, listing)) return false;
        game.archives.push_back(std::move(archive));
        for (const ArchiveListing& item : listing) {
            if (IsCompressedEntry(item.entry)) game.entries.emplace_back(game.archives.size() - 1, item.entry);
        }
    }
    for (const auto& [index, entry] : game.entries) {
        Bytes contents;
        if (!ReadArchiveEntry(game.archives[index], entry, contents)) return false;
        uint64_t offset = 0;
        Bytes stream(entry.compressedSize);
        if (!EntryDataOffset(game.archives[index], entry, offset) ||
            !ReadSourceBytes(game.archives[index].source, offset, stream.size(), stream.data())) return false;
        ScrambleArchiveBytes(stream.data(), stream.size(), offset, game.archives[index].key);
        game.streams.push_back(std::move(stream));
        Bytes packed(static_cast<size_t>(LZ4_compressBound(static_cast<int>(contents.size()))));
        const int size = LZ4_compress_default(reinterpret_cast<const char*>(contents.data()),
                                              reinterpret_cast<char*>(packed.data()),
                                              static_cast<int>(contents.size()), static_cast<int>(packed.size()));
        packed.resize(static_cast<size_t>(size));
        game.lz4.push_back(std::move(packed));
        game.sizes.push_back(contents.size());
        game.totalBytes += contents.size();
        game.storedBytes += entry.compressedSize;
    }
    return !game.entries.empty();
}

// One pass over every entry; CPU seconds it took.
template <typename Decode>
double TimePass(const GameArchives& game, Decode decode)
{
    const double start = CpuSeconds();
    for (size_t i = 0; i < game.entries.size(); ++i) decode(i);
    return CpuSeconds() - start;
}

void BM_GameArchiveDecompression(benchmark::State& state)
{
    GameArchives game;
    if (!OpenGameArchives(game)) {
        state.SkipWithError("no readable archives in " TESSAROON_GAME_PAC_DIR " (build the 'game' target)");
        return;
    }
    double ours = 0, theirs = 0, reads = 0;
    bool ok = true;
    Bytes out;
    for (auto _ : state) {
        reads += TimePass(game, [&](size_t i) {
            ok = ReadArchiveEntry(game.archives[game.entries[i].first], game.entries[i].second, out) && ok;
        });
        ours += TimePass(game, [&](size_t i) {
            out.resize(game.sizes[i]);
            ok = LzDecompress(game.streams[i].data(), game.streams[i].size(), out.data(), out.size()) && ok;
        });
        theirs += TimePass(game, [&](size_t i) {
            out.resize(game.sizes[i]);
            ok = LZ4_decompress_safe(reinterpret_cast<const char*>(game.lz4[i].data()),
                                     reinterpret_cast<char*>(out.data()), static_cast<int>(game.lz4[i].size()),
                                     static_cast<int>(out.size())) == static_cast<int>(out.size()) && ok;
        });
    }
    if (!ok) state.SkipWithError("an entry failed to decode");
    const double megabytes = static_cast<double>(game.totalBytes) * static_cast<double>(state.iterations()) / 1e6;
    state.counters["entries"] = static_cast<double>(game.entries.size());
    state.counters["MB"] = static_cast<double>(game.totalBytes) / 1e6;
    state.counters["stored_share"] = static_cast<double>(game.storedBytes) / static_cast<double>(game.totalBytes);
    state.counters["our_MBps"] = megabytes / ours;
    state.counters["read_MBps"] = megabytes / reads;
    state.counters["lz4_MBps"] = megabytes / theirs;
    state.counters["ratio"] = theirs / ours;
    for (Archive& archive : game.archives) CloseArchive(archive);
}

BENCHMARK(BM_GameArchiveDecompression)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
