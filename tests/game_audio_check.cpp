// check-game-audio TREE [PAC_TREE]: reads every sound effect and song of a
// built game the way the game decodes them (libmpg123, gapless) and checks
// what players hear: 44.1 kHz everywhere, songs in stereo and long enough
// before they loop, each song's loop joining its end to its start without a
// click, and no silence at either end of a song. With PAC_TREE, every file is
// also read from its SOUND.pac through the game's own archive reader and must
// be the same bytes. Prints a line per file with its loudness.
#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "resfile/resource_file.h"
#include "support/mp3_reading.h"

namespace fs = std::filesystem;

namespace {

constexpr long Rate = 44100;

std::vector<std::uint8_t> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Fixed(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

double Decibels(double level) { return level > 0 ? 20 * std::log10(level) : -999; }

// One channel of interleaved samples.
std::vector<float> Channel(const testing_mp3::DecodedMp3& sound, int channel)
{
    std::vector<float> out;
    out.reserve(sound.Frames());
    for (std::size_t i = static_cast<std::size_t>(channel); i < sound.samples.size();
         i += static_cast<std::size_t>(sound.channels))
        out.push_back(sound.samples[i]);
    return out;
}

double Rms(const std::vector<float>& samples, std::size_t from, std::size_t to)
{
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

// The loudest 50 ms: what a short sound effect is heard at.
double LoudestWindow(const std::vector<float>& samples)
{
    const std::size_t window = Rate / 20;
    if (samples.size() <= window) return Rms(samples, 0, samples.size());
    double best = 0;
    for (std::size_t at = 0; at + window <= samples.size(); at += window / 4) best = std::max(best, Rms(samples, at, at + window));
    return best;
}

struct Loop {
    double seam = 0;     // the jump from the last sample to the first
    double allowed = 0;  // the largest jump that is still a step like the song's others
};

// A song's steps from sample to sample, the one across the loop point among
// them. That one is fine when no larger than the song's usual step (the 90th
// percentile) or than the steps around the loop point: the music there, a
// steady buzzy tone or a drum hit, can make every step large. In a seamless
// loop the step across the loop point is just one more step of the music, so a
// rule of the 90th percentile alone would fail one good loop in ten.
Loop LoopSeam(const std::vector<float>& s)
{
    std::vector<float> steps(s.size() - 1);
    for (std::size_t i = 1; i < s.size(); ++i) steps[i - 1] = std::abs(s[i] - s[i - 1]);
    Loop loop{std::abs(s.back() - s.front()), 0};
    constexpr std::size_t Around = 1024;
    for (std::size_t i = 0; i < Around && i < steps.size(); ++i)
        loop.allowed = std::max({loop.allowed, double(steps[i]), double(steps[steps.size() - 1 - i])});
    std::size_t p90 = steps.size() * 9 / 10;
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(p90), steps.end());
    loop.allowed = std::max(loop.allowed, double(steps[p90]));
    return loop;
}

// Songs loop: stage themes play 90 s before they come round, the others 60 s.
double ShortestSong(const std::string& name)
{
    bool stageTheme = name.rfind("stage", 0) == 0 && name.find("Boss") == std::string::npos;
    return stageTheme ? 90 : 60;
}

struct Checker {
    int failures = 0;
    void Fail(const std::string& file, const std::string& what)
    {
        std::fflush(stdout);
        std::fprintf(stderr, "FAIL %s: %s\n", file.c_str(), what.c_str());
        ++failures;
    }
};

void CheckSong(Checker& check, const std::string& name, const testing_mp3::DecodedMp3& sound)
{
    double seconds = double(sound.Frames()) / Rate;
    if (sound.channels != 2) check.Fail(name, "a song must be stereo");
    std::string stem = fs::path(name).stem().string();
    if (seconds < ShortestSong(stem))
        check.Fail(name, "plays " + Fixed(seconds, 1) + " s before it loops, under " + Fixed(ShortestSong(stem), 0) + " s");
    const std::size_t edge = Rate / 20;
    for (int c = 0; c < sound.channels && sound.Frames() > 2 * edge; ++c) {
        std::vector<float> samples = Channel(sound, c);
        Loop loop = LoopSeam(samples);
        std::printf("    channel %d: loop seam %.4f, allowed %.4f\n", c, loop.seam, loop.allowed);
        if (loop.seam > loop.allowed)
            check.Fail(name, "channel " + std::to_string(c) + " jumps by " + Fixed(loop.seam, 4) +
                                 " where it loops, its steps there at most " + Fixed(loop.allowed, 4));
        // Ten-millisecond slices: the encoder's own delay, left in, would be a silent 25 ms.
        const std::size_t slice = Rate / 100;
        for (std::size_t at = 0; at < edge; at += slice) {
            double first = Rms(samples, at, at + slice), last = Rms(samples, samples.size() - at - slice, samples.size() - at);
            if (Decibels(std::max(first, last)) >= -60 && Decibels(std::min(first, last)) >= -60) continue;
            check.Fail(name, "channel " + std::to_string(c) + " is silent " + std::to_string(at * 1000 / Rate) +
                                 " ms from its " + (Decibels(first) < -60 ? "start" : "end"));
            break;
        }
    }
}

void CheckFile(Checker& check, const fs::path& tree, const fs::path& file)
{
    std::string name = file.lexically_relative(tree).generic_string();
    testing_mp3::DecodedMp3 sound = testing_mp3::DecodeMp3(ReadBytes(file));
    if (!sound.ok || sound.Frames() == 0) return check.Fail(name, "does not decode");
    double peak = 0;
    for (float s : sound.samples) peak = std::max(peak, double(std::abs(s)));
    std::vector<float> first = Channel(sound, 0);
    std::printf("%-32s %5ld Hz %d ch %7.2f s  rms %6.1f dBFS  loudest 50 ms %6.1f dBFS  peak %6.1f dBFS\n",
                name.c_str(), sound.rate, sound.channels, double(sound.Frames()) / Rate,
                Decibels(Rms(first, 0, first.size())), Decibels(LoudestWindow(first)), Decibels(peak));
    if (sound.rate != Rate) check.Fail(name, "plays at " + std::to_string(sound.rate) + " Hz, not 44100");
    if (Decibels(peak) < -30) check.Fail(name, "is all but silent");
    if (name.rfind("sound/music/", 0) == 0) CheckSong(check, name, sound);
}

// The archive tree holds the same files: read through the game's own reader.
void CheckArchive(Checker& check, const fs::path& tree, const std::vector<fs::path>& files, const fs::path& pacTree)
{
    ConfigureResourceArchives("pac", DefaultArchiveKey());
    fs::current_path(pacTree);
    for (const fs::path& file : files) {
        std::string name = file.lexically_relative(tree).generic_string();
        std::vector<std::uint8_t> packed;
        if (!ReadResourceFile(name, packed)) check.Fail(name, "is missing from " + pacTree.string());
        else if (packed != ReadBytes(file)) check.Fail(name, "differs in " + pacTree.string());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: check-game-audio TREE [PAC_TREE]\n");
        return 2;
    }
    const fs::path tree = fs::absolute(argv[1]);
    std::vector<fs::path> files;
    if (fs::is_directory(tree / "sound"))
        for (const auto& entry : fs::recursive_directory_iterator(tree / "sound"))
            if (entry.is_regular_file() && entry.path().extension() == ".mp3") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    Checker check;
    bool songs = std::any_of(files.begin(), files.end(), [](const fs::path& f) { return f.parent_path().filename() == "music"; });
    if (files.empty() || !songs) check.Fail(tree.string(), "has no sound effects or no songs under sound/");
    for (const fs::path& file : files) CheckFile(check, tree, file);
    if (argc == 3) CheckArchive(check, tree, files, fs::absolute(argv[2]));
    std::printf("%zu files, %d failures\n", files.size(), check.failures);
    return check.failures == 0 ? 0 : 1;
}
