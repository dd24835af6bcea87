// Archive decompression throughput (MB/s of output) beside LZ4 on the same
// data, and compression ratios beside LZ4 and zlib level 6. The data is a
// generated mix of what archives hold: BMP-like pictures (flat runs, sky
// gradients, tiles and outlined sprites on black) and PCM-like sounds (tones
// under noise).
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <lz4.h>
#include <zlib.h>

#include "resfile/lz_compress.h"
#include "resfile/lz_decompress.h"

namespace {

using Blob = std::vector<uint8_t>;

// Writes the low `bytes` bytes of value, least significant first, and drops the rest: 54 in 4
// bytes becomes 54, 0, 0, 0.
void AppendLe(Blob& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A 24-bit bottom-up picture: a vertical sky gradient, a band of repeating
// 32x32 tiles, and a few sprite-like blobs with black surroundings.
Blob MakePicture(int width, int height, uint32_t seed)
{
    std::mt19937 random(seed);
    Blob out = {'B', 'M'};
    // The pixels start after a 14-byte file header and a 40-byte info header, hence 54. Rows are
    // written without padding, which BMP allows only when width * 3 is a multiple of 4; the widths
    // used here, 640 and 128, give 1920 and 384.
    AppendLe(out, 54 + width * height * 3, 4);
    AppendLe(out, 0, 4);
    AppendLe(out, 54, 4);
    AppendLe(out, 40, 4);
    AppendLe(out, width, 4);
    AppendLe(out, height, 4);
    // Two 16-bit fields in one write: 1 plane in the low half, 24 bits per pixel in the high half.
    AppendLe(out, 1 | (24 << 16), 4);
    // Six zero fields finish the info header: 16 bytes so far plus 24 make 40.
    for (int i = 0; i < 6; ++i) AppendLe(out, 0, 4);
    std::vector<uint8_t> tile(32 * 32 * 3);
    // Each byte takes one of four levels: 30, 70, 110 or 150. This is the only use of the seed, so
    // pictures of one size differ only in their tiles.
    for (uint8_t& b : tile) b = static_cast<uint8_t>(random() % 4 * 40 + 30);
    int tileTop = height * 2 / 3;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t r, g, b;
            if (y >= tileTop) {
                const uint8_t* t = &tile[((y % 32) * 32 + x % 32) * 3];
                r = t[0], g = t[1], b = t[2];
            } else if ((x / 80 + y / 60) % 5 == 0 && (x % 80) < 48) {
                // Sprites fill the first 48 columns of every fifth 80x60 cell, counted diagonally;
                // columns 0 and 47 are their black outline.
                bool edge = (x % 80) == 0 || (x % 80) == 47;
                r = edge ? 0 : static_cast<uint8_t>(200 + (x % 7)), g = edge ? 0 : 90, b = edge ? 0 : 40;
            } else {
                // At height 480 the sky ends at y = 319, where the colour is 119, 143, 199, so no
                // channel wraps.
                r = static_cast<uint8_t>(40 + y / 4), g = static_cast<uint8_t>(80 + y / 5), b = static_cast<uint8_t>(160 + y / 8);
            }
            // BMP stores a pixel as blue, green, red.
            out.push_back(b), out.push_back(g), out.push_back(r);
        }
    }
    return out;
}

// 16-bit stereo samples: a few decaying tones with noise in the low bits.
Blob MakeSound(int samples, uint32_t seed)
{
    std::mt19937 random(seed);
    Blob out = {'R', 'I', 'F', 'F'};
    // A RIFF size leaves out its own first 8 bytes: 44 header bytes minus 8 is 36, plus 4 bytes
    // per stereo sample pair.
    AppendLe(out, 36 + samples * 4, 4);
    for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<uint8_t>(c));
    AppendLe(out, 16, 4);
    AppendLe(out, 1 | (2 << 16), 4);
    AppendLe(out, 44100, 4);
    AppendLe(out, 44100 * 4, 4);
    AppendLe(out, 4 | (16 << 16), 4);
    // Written low byte first, this value spells the chunk name "data".
    AppendLe(out, 0x61746164, 4);
    AppendLe(out, samples * 4, 4);
    // Five pitches from 220 to 660 Hz; seeds 20 and 25 share 220 Hz and differ only in their
    // noise.
    double pitch = 220.0 + seed % 5 * 110.0;
    for (int i = 0; i < samples; ++i) {
        double t = i / 44100.0;
        // The envelope restarts every half second, after falling to about 0.22 of its peak.
        double tone = std::sin(2 * M_PI * pitch * t) * std::exp(-3 * std::fmod(t, 0.5)) * 12000;
        // The noise spans -32 to 31, so the sum stays near 12000 at most and fits 16 signed bits.
        int value = static_cast<int>(tone) + static_cast<int>(random() % 64) - 32;
        AppendLe(out, static_cast<uint16_t>(value), 2);
        AppendLe(out, static_cast<uint16_t>(value), 2);
    }
    return out;
}

// The three vectors run in parallel: ours[i] and lz4[i] are packed forms of items[i]. totalBytes
// counts the unpacked items, which is the base for both throughput and ratios.
struct Corpus {
    std::vector<Blob> items;
    std::vector<Blob> ours;
    std::vector<Blob> lz4;
    size_t totalBytes = 0;
};

const Corpus& TheCorpus()
{
    // Built once, on the first call, then shared. The benchmarks call TheCorpus() before their
    // timed loops, so generating and packing the data is not measured.
    static const Corpus corpus = [] {
        Corpus c;
        for (uint32_t i = 0; i < 6; ++i) c.items.push_back(MakePicture(640, 480, i));
        for (uint32_t i = 0; i < 8; ++i) c.items.push_back(MakePicture(128, 96, 10 + i));
        for (uint32_t i = 0; i < 6; ++i) c.items.push_back(MakeSound(44100, 20 + i));
        for (const Blob& item : c.items) {
            c.totalBytes += item.size();
            c.ours.push_back(LzCompress(item.data(), item.size()));
            // A buffer of the bound size leaves room even for data that does not shrink; it is
            // then cut to the size LZ4 returns.
            Blob packed(LZ4_compressBound(static_cast<int>(item.size())));
            int size = LZ4_compress_default(reinterpret_cast<const char*>(item.data()), reinterpret_cast<char*>(packed.data()),
                                            static_cast<int>(item.size()), static_cast<int>(packed.size()));
            packed.resize(size);
            c.lz4.push_back(packed);
        }
        return c;
    }();
    return corpus;
}

// Decodes every item of the corpus per iteration with `decode(index, output)`.
template <typename Decode>
void MeasureDecompression(benchmark::State& state, Decode decode)
{
    const Corpus& corpus = TheCorpus();
    std::vector<Blob> outputs;
    // Each output has exactly the unpacked size, which the decoders use as their target length.
    // Allocating here keeps that cost out of the loop.
    for (const Blob& item : corpus.items) outputs.emplace_back(item.size());
    for (auto _ : state) {
        for (size_t i = 0; i < corpus.items.size(); ++i) {
            if (!decode(i, outputs[i])) state.SkipWithError("an item did not decode");
        }
        // Makes the compiler treat the decoded bytes as read, so the writes cannot be dropped.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * corpus.totalBytes));
}

void BM_ArchiveDecompress(benchmark::State& state)
{
    const Corpus& corpus = TheCorpus();
    MeasureDecompression(state, [&](size_t i, Blob& out) {
        return LzDecompress(corpus.ours[i].data(), corpus.ours[i].size(), out.data(), out.size());
    });
}

void BM_Lz4Decompress(benchmark::State& state)
{
    const Corpus& corpus = TheCorpus();
    MeasureDecompression(state, [&](size_t i, Blob& out) {
        int got = LZ4_decompress_safe(reinterpret_cast<const char*>(corpus.lz4[i].data()),
                                      reinterpret_cast<char*>(out.data()), static_cast<int>(corpus.lz4[i].size()),
                                      static_cast<int>(out.size()));
        // LZ4 returns the number of bytes written, or a negative value on an error, so this one
        // comparison rejects both bad and short output.
        return got == static_cast<int>(out.size());
    });
}

void BM_ArchiveCompress(benchmark::State& state)
{
    const Corpus& corpus = TheCorpus();
    for (auto _ : state) {
        for (const Blob& item : corpus.items) benchmark::DoNotOptimize(LzCompress(item.data(), item.size()));
    }
    // The rate is in bytes of input consumed, the same base as the decompression figures.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * corpus.totalBytes));
}

// Compressed size over original size for each codec, as counters (lower is better).
void BM_CompressionRatios(benchmark::State& state)
{
    const Corpus& corpus = TheCorpus();
    size_t ours = 0, lz4 = 0, zlib = 0;
    for (auto _ : state) {
        // Zeroed on every pass, so the ratios describe one pass over the corpus whatever the
        // iteration count.
        ours = lz4 = zlib = 0;
        for (size_t i = 0; i < corpus.items.size(); ++i) {
            ours += corpus.ours[i].size();
            lz4 += corpus.lz4[i].size();
            // Goes in as the buffer's capacity and comes back from compress2 as the packed size,
            // which is what gets summed.
            uLongf size = compressBound(corpus.items[i].size());
            Blob packed(size);
            compress2(packed.data(), &size, corpus.items[i].data(), corpus.items[i].size(), 6);
            zlib += size;
        }
    }
    double total = static_cast<double>(corpus.totalBytes);
    state.counters["ours"] = ours / total;
    state.counters["lz4"] = lz4 / total;
    state.counters["zlib6"] = zlib / total;
    state.counters["MB"] = total / 1e6;
}

BENCHMARK(BM_ArchiveDecompress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lz4Decompress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveCompress)->Unit(benchmark::kMillisecond)->Iterations(1);
// The sizes do not vary between passes, so one iteration gives the full answer.
BENCHMARK(BM_CompressionRatios)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
