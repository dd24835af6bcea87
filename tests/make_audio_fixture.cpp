// make-audio-fixture DIR: writes the sounds of a small game for the check of a
// game's sounds, each song a steady tone: good files and files with each fault
// the check names.
//   sound/blip.mp3              a good effect
//   sound/low.mp3               an effect at 22.05 kHz
//   sound/music/title.mp3       a good song: 61 s, stereo, whole cycles, so its loop is seamless
//   sound/music/stage0.mp3      the same song, too short for a stage theme
//   sound/music/town.mp3        a song that clicks where it loops: its tone ends mid-cycle
//   sound/music/ending.mp3      a mono song
//   sound/music/tension.mp3     a song that starts with 30 ms of silence
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "gen/mp3_encoder.h"

namespace {

constexpr int Rate = 44100;
constexpr double Pi = 3.14159265358979323846;

std::vector<float> Tone(std::size_t count, double hz, int rate = Rate)
{
    std::vector<float> tone(count);
    for (std::size_t i = 0; i < count; ++i) tone[i] = static_cast<float>(0.4 * std::sin(2 * Pi * hz * double(i) / rate));
    return tone;
}

bool Write(const std::filesystem::path& path, const gen::Channels& sound, int rate = Rate)
{
    gen::Bytes bytes = gen::EncodeMp3(sound, rate, gen::Mp3Settings{});
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return !bytes.empty() && out.good();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make-audio-fixture DIR\n";
        return 2;
    }
    const std::filesystem::path sound = std::filesystem::path(argv[1]) / "sound";
    // 441 Hz: a cycle is exactly 100 samples, so a song of whole seconds loops seamlessly.
    const gen::Channels song{Tone(61 * Rate, 441), Tone(61 * Rate, 882)};
    // 440 Hz over 60 s and a bit: the last sample stands near the top of a cycle, the first at zero.
    std::size_t clicking = 60 * Rate;
    while (std::sin(2 * Pi * 440 * double(clicking - 1) / Rate) < 0.9) ++clicking;
    gen::Channels late = song;
    for (std::size_t i = 0; i < 30 * Rate / 1000; ++i) late.left[i] = late.right[i] = 0;
    bool ok = Write(sound / "blip.mp3", gen::Channels{Tone(Rate / 5, 880), {}}) &&
              Write(sound / "low.mp3", gen::Channels{Tone(Rate / 10, 880, Rate / 2), {}}, Rate / 2) &&
              Write(sound / "music/title.mp3", song) && Write(sound / "music/stage0.mp3", song) &&
              Write(sound / "music/town.mp3", gen::Channels{Tone(clicking, 440), Tone(clicking, 440)}) &&
              Write(sound / "music/ending.mp3", gen::Channels{song.left, {}}) && Write(sound / "music/tension.mp3", late);
    if (!ok) {
        std::cerr << "make-audio-fixture: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
