// The MP3 encoder: decoded the way the game decodes, a file gives back exactly
// the samples it was made from, at their places, in the channels it was made
// with; its info frame records the encoder's delay and padding.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gen/mp3_encoder.h"
#include "support/mp3_reading.h"

namespace gen {
namespace {

constexpr int Rate = 44100;
constexpr double Pi = 3.14159265358979323846;

std::vector<float> Tone(std::size_t count, double hz, double level) {
  std::vector<float> tone(count);
  for (std::size_t i = 0; i < count; ++i) tone[i] = static_cast<float>(level * std::sin(2 * Pi * hz * i / Rate));
  return tone;
}

// The root-mean-square difference between what went in and what came out of
// one channel, the output read `shift` samples later.
double RmsError(const std::vector<float>& in, const testing_mp3::DecodedMp3& out, int channel, int shift = 0) {
  double sum = 0;
  std::size_t count = 0;
  for (std::size_t i = 2; i + 2 < in.size(); ++i, ++count) {
    std::size_t at = (i + static_cast<std::size_t>(shift)) * static_cast<std::size_t>(out.channels);
    double d = double(in[i]) - out.samples[at + static_cast<std::size_t>(channel)];
    sum += d * d;
  }
  return std::sqrt(sum / static_cast<double>(count));
}

// The samples are where they were put: read a sample early or late they differ
// far more than they do in place.
void ExpectInPlace(const std::vector<float>& in, const testing_mp3::DecodedMp3& out, int channel) {
  double inPlace = RmsError(in, out, channel);
  EXPECT_LT(inPlace, 0.01) << channel;
  EXPECT_LT(inPlace * 4, RmsError(in, out, channel, -1)) << channel;
  EXPECT_LT(inPlace * 4, RmsError(in, out, channel, 1)) << channel;
}

TEST(Mp3, DecodesToExactlyTheSamplesGivenInBothChannels) {
  // An odd length, so the last frame is padded; a different tone on each side.
  Channels sound{Tone(Rate + 12345, 1500, 0.5), Tone(Rate + 12345, 2500, 0.3)};
  Bytes mp3 = EncodeMp3(sound, Rate, Mp3Settings{});
  ASSERT_GT(mp3.size(), 1000u);
  EXPECT_EQ(mp3, EncodeMp3(sound, Rate, Mp3Settings{}));  // the same bytes every time
  testing_mp3::DecodedMp3 decoded = testing_mp3::DecodeMp3(mp3);
  ASSERT_TRUE(decoded.ok);
  EXPECT_EQ(decoded.rate, Rate);
  ASSERT_EQ(decoded.channels, 2);
  ASSERT_EQ(decoded.Frames(), sound.left.size());  // no delay in front, no padding behind
  ExpectInPlace(sound.left, decoded, 0);
  ExpectInPlace(sound.right, decoded, 1);
}

TEST(Mp3, MonoFilesAreMonoAndCarryTheInfoFrame) {
  Channels sound{Tone(5000, 2000, 0.6), {}};
  Bytes mp3 = EncodeMp3(sound, Rate, Mp3Settings{});
  ASSERT_GT(mp3.size(), 200u);
  EXPECT_EQ(mp3[0], 0xFF);                                      // a frame first, no ID3 tag
  EXPECT_EQ((mp3[1] >> 3) & 3, 3);                              // MPEG-1: the family of 44.1 kHz
  EXPECT_EQ(mp3[3] >> 6, 3);                                    // mono
  EXPECT_EQ(std::string(mp3.begin() + 4 + 17, mp3.begin() + 4 + 17 + 4), "Xing");  // after a mono side info
  // The encoder's tag 120 bytes on: its delay (12 bits) and padding (12 bits).
  std::size_t lame = 4 + 17 + 120;
  EXPECT_EQ(std::string(mp3.begin() + static_cast<long>(lame), mp3.begin() + static_cast<long>(lame) + 4), "LAME");
  int delay = mp3[lame + 21] << 4 | mp3[lame + 22] >> 4;
  int padding = (mp3[lame + 22] & 0x0F) << 8 | mp3[lame + 23];
  EXPECT_GE(delay, 576);
  EXPECT_EQ((delay + 5000 + padding) % 1152, 0);  // whole frames
  testing_mp3::DecodedMp3 decoded = testing_mp3::DecodeMp3(mp3);
  ASSERT_TRUE(decoded.ok);
  EXPECT_EQ(decoded.channels, 1);
  ASSERT_EQ(decoded.Frames(), 5000u);
  ExpectInPlace(sound.left, decoded, 0);
  // A sound that cannot be encoded is no file at all.
  EXPECT_TRUE(EncodeMp3(Channels{{0.1f, 0.2f}, {0.1f}}, Rate, Mp3Settings{}).empty());
}

}  // namespace
}  // namespace gen
