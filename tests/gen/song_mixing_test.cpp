// Mixing songs: notes on their steps, tracks at their places between the
// speakers, each play at its level, and the whole song (notes, reverb and echo
// tails) one seamless turn of a loop.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>

#include "gen/song_recipe.h"
#include "gen/song_render.h"
#include "gen/stereo.h"

namespace gen {
namespace {

using nlohmann::json;
constexpr int Rate = 44100;
constexpr std::size_t StepSamples = 4410;  // a sixteenth at 150 bpm

// One bar of eight sixteenths at 150 bpm, dry unless `patch` says otherwise.
SongRecipe Song(const char* steps, const char* patch = "{}") {
  json source = json::parse(R"({
    "file": "m.mp3", "bpm": 150, "reverb": {"mix": 0},
    "instruments": {"lead": {"wave": "square", "duty": 0.25, "env": [0.002, 0.05, 0.6, 0.05], "volume": 0.3}},
    "tracks": [{"name": "m", "instrument": "lead", "gate": 1.0}],
    "order": ["A"]})");
  source["patterns"]["A"]["m"] = steps;
  source.merge_patch(json::parse(patch));
  return ParseSongRecipe(source);
}

double Energy(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  double e = 0;
  for (std::size_t i = from; i < to; ++i) e += std::abs(samples[i]);
  return e;
}

TEST(Mixing, PanLawKeepsThePowerAndPlacesTheTrack) {
  struct Case {
    double pan, left, right;
  } cases[] = {{-1, std::sqrt(2.0), 0}, {0, 1, 1}, {1, 0, std::sqrt(2.0)}, {-0.5, 1.3066, 0.5412}, {0.5, 0.5412, 1.3066}};
  for (const Case& c : cases) {
    PanGains g = EqualPowerPan(c.pan);
    EXPECT_NEAR(g.left, c.left, 1e-4) << c.pan;
    EXPECT_NEAR(g.right, c.right, 1e-4) << c.pan;
    EXPECT_NEAR(g.left * g.left + g.right * g.right, 2.0, 1e-9) << c.pan;
  }
  // In a song: hard left leaves the right side silent, and the centre is the same on both sides.
  Channels left = RenderSong(Song("C5 - E5 -", R"({"tracks": [{"name": "m", "instrument": "lead", "pan": -1}]})"), Rate);
  EXPECT_GT(Energy(left.left, 0, left.left.size()), 100.0);
  EXPECT_EQ(Energy(left.right, 0, left.right.size()), 0.0);
  Channels centre = RenderSong(Song("C5 - E5 -"), Rate);
  EXPECT_EQ(centre.left, centre.right);
}

TEST(Mixing, NotesStartOnTheirStepAndTailsWrapToTheStart) {
  std::vector<float> samples = RenderSong(Song(". . E5 . . . . C5"), Rate).left;
  ASSERT_EQ(samples.size(), 8 * StepSamples);
  EXPECT_GT(Energy(samples, 0, 1000), 0.0);                                     // C5's release rings on at the start
  EXPECT_EQ(Energy(samples, StepSamples + 3000, 2 * StepSamples), 0.0);         // silent before E5
  EXPECT_GT(Energy(samples, 2 * StepSamples, 2 * StepSamples + 50), 0.0);       // E5 starts exactly on step 2
}

TEST(Mixing, EachPlayOfAPatternSoundsAtItsLevel) {
  Channels song = RenderSong(Song("C5 - E5 G5", R"({"order": ["A", {"pattern": "A", "volume": 0.5}]})"), Rate);
  const std::size_t half = song.left.size() / 2;
  // From where the other play's last note has died away.
  for (std::size_t i = 3000; i < half; i += 97) EXPECT_NEAR(song.left[half + i], song.left[i] * 0.5f, 1e-6) << i;
}

double Rms(const Channels& c) {
  double sum = 0;
  for (std::size_t i = 0; i < c.left.size(); ++i) sum += double(c.left[i]) * c.left[i] + double(c.right[i]) * c.right[i];
  return std::sqrt(sum / double(2 * c.left.size()));
}

float Peak(const Channels& c) {
  float peak = 0;
  for (std::size_t i = 0; i < c.left.size(); ++i) peak = std::max({peak, std::abs(c.left[i]), std::abs(c.right[i])});
  return peak;
}

TEST(Mixing, SongsAreLevelledToOneLoudnessBelowTheCeiling) {
  // Soft or loud instruments, the song comes out at the common loudness; `volume` sets it against that.
  struct Case {
    const char* patch;
    double rms;
  } cases[] = {{R"({})", SongLoudness},
               {R"({"instruments": {"lead": {"wave": "square", "volume": 0.02}}})", SongLoudness},
               {R"({"volume": 0.5})", SongLoudness / 2}};
  for (const Case& c : cases) {
    Channels song = RenderSong(Song("C5 - E5 G5 . . C5 .", c.patch), Rate);
    EXPECT_NEAR(Rms(song), c.rms, 1e-4) << c.patch;
    EXPECT_LE(Peak(song), SongCeiling) << c.patch;
  }
  // A lone click in a long silence would reach the loudness only far above the ceiling: it stops there.
  Channels click = RenderSong(Song("C5 . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .",
                                   R"({"instruments": {"lead": {"wave": "square", "env": [0, 0, 1, 0], "length": 0.01}},
                                       "tracks": [{"name": "m", "instrument": "lead", "gate": 0.05}]})"),
                              Rate);
  EXPECT_NEAR(Peak(click), SongCeiling, 1e-6);
  EXPECT_LT(Rms(click), SongLoudness);
}

// A loop played over and over is the same in every turn: the middle turn of a
// song of three turns is the song of one, sample for sample, even where the
// tails of the reverb and the echo are longer than the loop.
TEST(Mixing, OneTurnOfTheLoopIsTheEndlessSongsTurn) {
  const char* rooms[] = {
      R"({})",
      R"({"reverb": {"mix": 0.5, "seconds": 4}, "tracks": [{"name": "m", "instrument": "lead", "reverb": 1}]})",
      R"({"echo": {"beats": 0.75, "feedback": 0.9, "pan": true},
          "tracks": [{"name": "m", "instrument": "lead", "pan": 0.4, "echo": 0.8}]})",
      R"({"echo": {"beats": 0.5, "feedback": 0.5}, "reverb": {"mix": 0.3, "seconds": 0.5},
          "tracks": [{"name": "m", "instrument": "lead", "pan": -0.7, "echo": 0.5, "reverb": 0.5}]})"};
  for (const char* room : rooms) {
    json once = json::parse(room), thrice = json::parse(room);
    thrice["order"] = {"A", "A", "A"};
    Channels one = RenderSong(Song("C5 - . . . . G5 -", once.dump().c_str()), Rate);
    Channels three = RenderSong(Song("C5 - . . . . G5 -", thrice.dump().c_str()), Rate);
    const std::size_t n = one.left.size();
    ASSERT_EQ(three.left.size(), 3 * n);
    // The second and third turns, and so the seam between them, are the song of one turn.
    double worst = 0, wet = 0;
    for (std::size_t i = 0; i < 2 * n; ++i) {
      worst = std::max({worst, std::abs(double(three.left[n + i]) - one.left[i % n]),
                        std::abs(double(three.right[n + i]) - one.right[i % n])});
      wet += std::abs(three.right[n + i] - three.left[n + i]);
    }
    EXPECT_LT(worst, 1e-4) << room;
    if (std::string(room).find("pan") != std::string::npos) {
      EXPECT_GT(wet, 1.0) << room;  // the sides differ
    }
  }
}

TEST(Mixing, ReverbAndEchoRingOnAfterTheNote) {
  // One short note in a long bar: dry, nothing follows it; with reverb or echo, something does.
  const char* steps = "C5 . . . . . . . . . . . . . . .";
  auto after = [&](const char* patch) {
    Channels c = RenderSong(Song(steps, patch), Rate);
    return Energy(c.left, 3 * StepSamples, 12 * StepSamples) + Energy(c.right, 3 * StepSamples, 12 * StepSamples);
  };
  EXPECT_EQ(after("{}"), 0.0);
  EXPECT_GT(after(R"({"reverb": {"mix": 0.5, "seconds": 2}})"), 10.0);
  EXPECT_GT(after(R"({"echo": {"beats": 1, "feedback": 0.5}, "tracks": [{"name": "m", "instrument": "lead", "echo": 1}]})"), 10.0);
  // Echo repeats land a beat (four steps) apart.
  Channels echo = RenderSong(Song(steps, R"({"echo": {"beats": 1, "feedback": 0.5, "pan": true},
                                            "tracks": [{"name": "m", "instrument": "lead", "echo": 1}]})"), Rate);
  EXPECT_EQ(Energy(echo.left, 2 * StepSamples, 4 * StepSamples) + Energy(echo.right, 2 * StepSamples, 4 * StepSamples), 0.0);
  EXPECT_GT(Energy(echo.left, 4 * StepSamples, 5 * StepSamples), 10 * Energy(echo.right, 4 * StepSamples, 5 * StepSamples));
  EXPECT_GT(Energy(echo.right, 8 * StepSamples, 9 * StepSamples), 10 * Energy(echo.left, 8 * StepSamples, 9 * StepSamples));
}

}  // namespace
}  // namespace gen
