// The synthesizer, reading songs and the sequencer's timing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>

#include "gen/sequencer.h"
#include "gen/song_recipe.h"
#include "gen/sound_recipe.h"
#include "gen/synth.h"

namespace gen {
namespace {

using nlohmann::json;
// The expected sample counts below follow from this rate, except where a call passes 44100 itself.
// At 150 bpm with four steps to the beat there are ten steps a second, so a step is 2205 samples.
constexpr int Rate = 22050;

TEST(Synth, SquareDutyAndEnvelopeShapeTheSamples) {
  Voice v;
  v.startHz = v.endHz = 441;  // 50 samples per period
  v.duty = 0.25;
  v.envelope = Envelope{0, 0, 1.0, 0};
  v.volume = 1;
  // A tenth of a second is 2205 samples, exactly the length of the held note, so no trailing
  // silence dilutes the share of high samples counted below.
  std::vector<float> out(Rate / 10, 0.0f);
  RenderVoice(v, 0.1, Rate, out, 0, false);
  int high = 0;
  for (float s : out) high += s > 0;
  // The buffer holds 44 whole periods and 5 samples of the next. A quarter of 50 is 12.5 high
  // samples per period, about 555 of 2205, hence the small tolerance.
  EXPECT_NEAR(high / static_cast<double>(out.size()), 0.25, 0.02);

  // The attack of 0.01 s spans about 220 samples, so 20 samples in the level has climbed to
  // roughly 0.09, just under the 0.1 checked below.
  v.envelope = Envelope{0.01, 0, 1.0, 0.02};
  std::vector<float> shaped(Rate, 0.0f);
  RenderVoice(v, 0.05, Rate, shaped, 100, false);
  EXPECT_EQ(shaped[50], 0.0f);                            // before the start
  EXPECT_LT(std::abs(shaped[100 + 20]), 0.1f);            // early in the attack
  // 0.07 s at this rate is 1543.5 samples, and the count takes in the half sample. The silence
  // check starts at 100 + 1544, the first index past the voice, because the voice was rendered
  // from index 100.
  EXPECT_EQ(VoiceSamples(v, 0.05, Rate), 1544);           // held 0.05 s + released 0.02 s
  float after = 0;
  for (std::size_t i = 100 + 1544; i < shaped.size(); ++i) after += std::abs(shaped[i]);
  EXPECT_EQ(after, 0.0f);                                 // silent once released
}

TEST(Synth, NotesAndSoundEffectsAreDeterministic) {
  EXPECT_EQ(ParseNoteName("A4"), 69);
  EXPECT_EQ(ParseNoteName("C4"), 60);
  EXPECT_EQ(ParseNoteName("F#3"), 54);
  EXPECT_EQ(ParseNoteName("Bb2"), 46);
  // A name the parser can't read gives -1: H is not one of the note letters it takes, and a bare C
  // has no octave.
  EXPECT_EQ(ParseNoteName("H2"), -1);
  EXPECT_EQ(ParseNoteName("C"), -1);
  EXPECT_NEAR(NoteFrequency(57), 220.0, 1e-9);
  json recipe = json::parse(R"({"file": "sound/boom.mp3", "voices": [
    {"wave": "noise", "freq": [4000, 300], "env": [0, 0.1, 0.5, 0.2], "length": 0.2, "lowpass": 3000},
    {"wave": "triangle", "freq": ["C3", "C2"], "length": 0.15, "delay": 0.05}]})");
  SoundRecipe sound = ParseSoundRecipe(recipe);
  std::vector<float> a = RenderSound(sound, Rate), b = RenderSound(sound, Rate);
  // The first voice is noise, so equality holds only if its random samples start from the same
  // state in each render.
  EXPECT_EQ(a, b);
  // The first voice ends last: 0.2 s of length and 0.2 s of release make 8820 samples, and the
  // render adds 0.02 s more, 441 samples, for 9261 in all.
  EXPECT_EQ(a.size(), static_cast<std::size_t>(std::ceil(0.4 * Rate) + std::llround(0.02 * Rate)));
  float peak = 0;
  for (float s : a) peak = std::max(peak, std::abs(s));
  EXPECT_GT(peak, 0.1f);
  EXPECT_LE(peak, 1.0f);
}

// Each pattern has eight steps; the bars only group them for the eye. A dash holds the note before
// it and a dot is a rest. B opens with two dashes, so what they hold depends on the pattern played
// before it.
const char* SongJson = R"({
  "file": "sound/music/test.mp3", "bpm": 150, "stepsPerBeat": 4,
  "instruments": {"lead": {"wave": "square", "env": [0, 0, 1, 0]}, "kick": {"wave": "sine", "freq": [120, 50], "length": 0.05}},
  "tracks": [{"name": "melody", "instrument": "lead", "transpose": 12, "gate": 1.0},
             {"name": "drums", "drums": {"k": "kick"}}],
  "patterns": {
    "A": {"melody": "C4 - - . | E4 . G4 -", "drums": "k . . . | k . . ."},
    "B": {"melody": "- - . A4 | . . . C5", "drums": ". . . . | . . . k"}
  },
  "order": ["A", "B"]
})";

// A voice's arpeggio is whole semitone steps; anything else is named, never
// squeezed into an int.
TEST(Synth, ArpeggioStepsAreWholeNumbersThatFit) {
  // 7.0 is accepted because its value is whole, although JSON stores it as a floating-point
  // number.
  EXPECT_EQ(ParseVoice(json::parse(R"({"arpeggio": [0, 4, 7.0, -12]})")).arpeggio, (std::vector<int>{0, 4, 7, -12}));
  struct Case {
    const char* voice;
    const char* message;
  } cases[] = {
      {R"({"arpeggio": [0, -4.4e101]})", "\"arpeggio\" is out of range"},
      {R"({"arpeggio": [0, 3000000000]})", "\"arpeggio\" is out of range"},
      {R"({"arpeggio": ["C4"]})", "\"arpeggio\" must be a number"},
      {R"({"arpeggio": 4})", "\"arpeggio\" must be a list"},
  };
  for (const Case& c : cases) {
    // Only std::runtime_error is caught. The JSON library's own exceptions are not of that type,
    // so a raw type error from it would fail the test instead of passing as a named reason.
    try {
      ParseVoice(json::parse(c.voice));
      ADD_FAILURE() << "accepted " << c.voice;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.voice << ": " << e.what();
    }
  }
}

TEST(Sequencer, StepsLandOnExactSamples) {
  EXPECT_EQ(StepStartSample(0, 150, 4, Rate), 0);
  EXPECT_EQ(StepStartSample(1, 150, 4, Rate), 2205);  // 100 ms per sixteenth at 150 bpm
  EXPECT_EQ(StepStartSample(3, 140, 4, 44100), 14175);
  // A long song does not drift: step n starts at n * rate * 60 / (bpm * steps per beat), truncated.
  EXPECT_EQ(StepStartSample(100000, 133, 4, Rate), 248684210);
}

struct ExpectedNote {
  int track, start, length, note;
  // The default lets rows for plays at full level leave the volume out.
  double volume = 1;
};

void ExpectNotes(const std::vector<NoteEvent>& events, const std::vector<ExpectedNote>& expected) {
  // A fatal assertion leaves this helper at once, so the loop can't index past the shorter list.
  // Events are compared by position, so the schedule's order counts too: the first track's notes
  // by start step, then the second's.
  ASSERT_EQ(events.size(), expected.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].track, expected[i].track) << i;
    EXPECT_EQ(events[i].startStep, expected[i].start) << i;
    EXPECT_EQ(events[i].lengthSteps, expected[i].length) << i;
    EXPECT_EQ(events[i].note, expected[i].note) << i;
    EXPECT_EQ(events[i].volume, expected[i].volume) << i;
  }
}

TEST(Sequencer, HoldsRestsAndPatternBoundariesMakeTheRightNotes) {
  SongRecipe song = ParseSongRecipe(json::parse(SongJson));
  EXPECT_EQ(SongSteps(song), 16);
  // The melody is transposed by 12, so C4 is 72, not 60. G4 takes two steps of A and two of B.
  // Drum hits carry note -1.
  ExpectNotes(ScheduleSong(song), {{0, 0, 3, 72}, {0, 4, 1, 76}, {0, 6, 4, 79},  // G4 held on into pattern B
                                   {0, 11, 1, 81}, {0, 15, 1, 84}, {1, 0, 1, -1}, {1, 4, 1, -1}, {1, 15, 1, -1}});
}

TEST(Sequencer, OrderEntriesTransposeMuteAndLevelTheirPlay) {
  json source = json::parse(SongJson);
  source["order"] = json::parse(R"(["A", {"pattern": "A", "transpose": -2, "volume": 0.5},
                                    {"pattern": "B", "mute": ["melody"]}, {"pattern": "A", "mute": ["drums"]}])");
  SongRecipe song = ParseSongRecipe(source);
  EXPECT_EQ(SongSteps(song), 32);
  // The four plays start at steps 0, 8, 16 and 24. The second lowers C4 from 72 to 70 and halves
  // the level of melody and drums alike. The muted melody leaves a gap from 16 to 23, where only
  // B's kick on its last step sounds, and the last play has no drums.
  ExpectNotes(ScheduleSong(song),
              {{0, 0, 3, 72}, {0, 4, 1, 76}, {0, 6, 2, 79},  // G4 held to the end of A: B's row is muted
               {0, 8, 3, 70, 0.5}, {0, 12, 1, 74, 0.5}, {0, 14, 2, 77, 0.5},  // a whole tone down; drums are not
               {0, 24, 3, 72}, {0, 28, 1, 76}, {0, 30, 2, 79},
               {1, 0, 1, -1}, {1, 4, 1, -1}, {1, 8, 1, -1, 0.5}, {1, 12, 1, -1, 0.5}, {1, 23, 1, -1}});
}

TEST(Sequencer, ReadsTheRoomAndTheTracksPlaces) {
  json source = json::parse(SongJson);
  source["tracks"][0]["pan"] = -0.5;
  source["tracks"][0]["echo"] = 0.3;
  source["tracks"][1]["reverb"] = 0.05;
  source["reverb"] = json::parse(R"({"mix": 0.4, "seconds": 2.5})");
  source["echo"] = json::parse(R"({"beats": 0.75, "feedback": 0.5, "pan": true})");
  SongRecipe song = ParseSongRecipe(source);
  EXPECT_EQ(song.tracks[0].pan, -0.5);
  EXPECT_EQ(song.tracks[0].echoSend, 0.3);
  // This track sets pan and echo but no reverb, so it shows that giving some settings leaves the
  // others at their defaults.
  EXPECT_EQ(song.tracks[0].reverbSend, 0.25);  // the default send
  EXPECT_EQ(song.tracks[1].pan, 0.0);
  EXPECT_EQ(song.tracks[1].reverbSend, 0.05);
  EXPECT_EQ(song.reverb.mix, 0.4);
  EXPECT_EQ(song.reverb.seconds, 2.5);
  EXPECT_EQ(song.echo.beats, 0.75);
  EXPECT_EQ(song.echo.feedback, 0.5);
  EXPECT_TRUE(song.echo.pingPong);
  SongRecipe plain = ParseSongRecipe(json::parse(SongJson));
  EXPECT_EQ(plain.reverb.mix, 0.25);
  EXPECT_EQ(plain.reverb.seconds, 1.2);
  EXPECT_EQ(plain.echo.beats, 0.0);  // no echo unless the song asks
}

TEST(Sequencer, RejectsBrokenSongsWithAReason) {
  struct Case {
    const char* patch;
    const char* message;
  } cases[] = {
      {R"({"patterns": {"A": {"melody": "C4 . .", "drums": "k . . ."}}, "order": ["A"]})", "has 3 steps, the pattern's others 4"},
      {R"({"patterns": {"A": {"melody": "X9"}}, "order": ["A"]})", "\"X9\" is not a step"},
      {R"({"patterns": {"A": {"drums": "s"}}, "order": ["A"]})", "\"s\" is not a step"},
      {R"({"order": ["Z"]})", "unknown pattern \"Z\""},
      {R"({"patterns": {"A": {"bass": "C4"}}, "order": ["A"]})", "unknown track \"bass\""},
      {R"({"bpm": 0})", "bpm"},
      {R"({"order": [{"pattern": "A", "mute": ["bass"]}]})", "order entry 1: unknown track \"bass\""},
      {R"({"order": ["A", {"pattern": "A", "transpos": 2}]})", "order entry 2 has an unknown setting \"transpos\""},
      {R"({"order": [{"pattern": "A", "transpose": 1.5}]})", "whole semitones"},
      {R"({"order": [{"pattern": "Q"}]})", "unknown pattern \"Q\""},
      {R"({"order": [{"pattern": "A", "volume": -1}]})", "\"volume\" must lie between 0 and 4"},
      {R"({"tracks": [{"name": "melody", "instrument": "lead", "pan": 1.5}, {"name": "drums", "drums": {"k": "kick"}}]})",
       "track \"melody\": \"pan\" must lie between -1 and 1"},
      {R"({"reverb": {"mix": 0.3, "seconds": 9}})", "\"seconds\" must lie between 0.2 and 4"},
      {R"({"echo": {"beats": 0.5, "feedback": 0.95}})", "\"feedback\" must lie between 0 and 0.9"},
      {R"({"echo": {"feedback": 0.5}})", "\"echo\" needs \"beats\""},
  };
  for (const Case& c : cases) {
    json source = json::parse(SongJson);
    json patch = json::parse(c.patch);
    // A patch replaces whole top-level entries and merges nothing below them. A case that gives
    // only pattern A must therefore also set an order without B, and the pan case repeats the
    // drums track. The song is parsed afresh for each case, so patches don't add up.
    for (const auto& [key, value] : patch.items()) source[key] = value;
    try {
      ParseSongRecipe(source);
      ADD_FAILURE() << "accepted " << c.patch;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace gen
