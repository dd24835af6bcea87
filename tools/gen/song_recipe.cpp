// Reading a song recipe. Every mistake names the track, pattern or play it is in,
// so a composer finds it without counting brackets.
#include "gen/song_recipe.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "gen/json_numbers.h"
#include "gen/picture_recipe.h"
#include "gen/sound_recipe.h"

namespace gen {

using nlohmann::json;

namespace {

// Turns a song's JSON into a checked SongRecipe, or throws at the first mistake found.
// ParseSongRecipe reads instruments, tracks, patterns and order in that sequence, because each is
// checked against names stored by the one before. The tempo is checked first of all, since
// SongSeconds divides by it. Inner functions throw the detail, and the catch blocks around them
// add the track, order entry and finally the file it belongs to. The scheduler and renderer look
// up patterns, drums and instruments by name without checks of their own, so they depend on this
// pass.
std::string Number(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// The number under `key`, or `fallback` when it is absent; outside low..high is a mistake.
double Ranged(const json& source, const char* key, double fallback, double low, double high) {
  // The fallback goes through the same range test, so a caller's default has to lie inside its own
  // limits.
  double value = source.value(key, fallback);
  if (value < low || value > high)
    throw std::runtime_error("\"" + std::string(key) + "\" must lie between " + Number(low) + " and " + Number(high));
  return value;
}

// A misspelt setting would otherwise be dropped without a word.
void CheckKeys(const json& source, const std::set<std::string>& known, const std::string& where) {
  if (!source.is_object()) throw std::runtime_error(where + " must be an object");
  for (const auto& [key, value] : source.items())
    if (!known.contains(key)) throw std::runtime_error(where + " has an unknown setting \"" + key + "\"");
}

TrackRecipe ParseTrack(const json& t, const SongRecipe& song) {
  TrackRecipe track;
  // Read outside the try block because the catch below needs the name for its message.
  track.name = t.at("name").get<std::string>();
  try {
    track.instrument = t.value("instrument", "");
    if (t.contains("drums")) track.drums = t["drums"].get<std::map<std::string, std::string>>();
    track.transpose = WholeNumberAt(t, "transpose", 0);
    track.gate = t.value("gate", 0.9);
    track.volume = t.value("volume", 1.0);
    track.pan = Ranged(t, "pan", 0.0, -1, 1);
    track.reverbSend = Ranged(t, "reverb", 0.25, 0, 1);
    track.echoSend = Ranged(t, "echo", 0.0, 0, 1);
  } catch (const std::exception& e) {
    throw std::runtime_error("track \"" + track.name + "\": " + e.what());
  }
  // A track with any drums is a drum track; its own instrument is not used for notes, so it is not
  // checked.
  if (track.drums.empty() && !song.instruments.contains(track.instrument))
    throw std::runtime_error("track \"" + track.name + "\" has an unknown instrument \"" + track.instrument + "\"");
  // "-" and "." are taken as hold and silence before drums are looked up, so a drum with either
  // symbol could never sound.
  for (const auto& [symbol, instrument] : track.drums)
    if (!song.instruments.contains(instrument) || symbol == "-" || symbol == ".")
      throw std::runtime_error("track \"" + track.name + "\": bad drum \"" + symbol + "\"");
  return track;
}

// The reference points into song.tracks, so it holds only while no track is added. If two tracks
// share a name, the first is found.
const TrackRecipe& TrackNamed(const SongRecipe& song, const std::string& name) {
  for (const TrackRecipe& t : song.tracks)
    if (t.name == name) return t;
  throw std::runtime_error("unknown track \"" + name + "\"");
}

std::vector<std::string> Tokens(const std::string& steps) {
  std::vector<std::string> tokens;
  std::istringstream in(steps);
  // Tokens split at any white space, and a bar is dropped only when it stands alone: "C5 - | E5 ."
  // gives four steps, while "C5|" stays one token.
  for (std::string token; in >> token;)
    if (token != "|") tokens.push_back(token);
  return tokens;
}

void CheckToken(const TrackRecipe& track, const std::string& token, const std::string& where) {
  if (token == "-" || token == ".") return;
  // Melodic tracks take note names, drum tracks only their own symbols; a negative note number is
  // treated as not a note.
  bool ok = track.drums.empty() ? ParseNoteName(token) >= 0 : track.drums.contains(token);
  if (!ok) throw std::runtime_error(where + ": \"" + token + "\" is not a step of track \"" + track.name + "\"");
}

void ParsePatterns(const json& source, SongRecipe& song) {
  for (const auto& [name, rows] : source.at("patterns").items()) {
    // -1 means no row has been read yet. The first row sets the length and the others must match
    // it, which lets PatternSteps measure any one row.
    int length = -1;
    for (const auto& [trackName, steps] : rows.items()) {
      const TrackRecipe& track = TrackNamed(song, trackName);
      std::vector<std::string> tokens = Tokens(steps.get<std::string>());
      std::string where = "pattern \"" + name + "\" track \"" + trackName + "\"";
      if (length >= 0 && static_cast<int>(tokens.size()) != length)
        throw std::runtime_error(where + " has " + std::to_string(tokens.size()) + " steps, the pattern's others " +
                                 std::to_string(length));
      length = static_cast<int>(tokens.size());
      for (const std::string& token : tokens) CheckToken(track, token, where);
      // Moving empties the tokens, so this comes after the count and the checks. A pattern is
      // stored only here, so one without rows stays unknown to the order.
      song.patterns[name][trackName] = std::move(tokens);
    }
  }
}

// "A", or {"pattern": "A", "transpose": 2, "mute": ["drums"], "volume": 0.8}.
OrderEntry ParseOrderEntry(const json& source, const SongRecipe& song, std::size_t index) {
  std::string where = "order entry " + std::to_string(index + 1);
  OrderEntry entry;
  if (source.is_string()) {
    entry.pattern = source.get<std::string>();
  } else {
    CheckKeys(source, {"pattern", "transpose", "mute", "volume"}, where);
    try {
      entry.pattern = source.at("pattern").get<std::string>();
      // The range test runs before the cast, so the value is sure to fit an int.
      entry.transpose = static_cast<int>(Ranged(source, "transpose", 0, -48, 48));
      // The cast drops any fraction: 2.5 became 2 and differs from the source, so it is refused,
      // while 2.0 passes.
      if (source.value("transpose", 0.0) != entry.transpose) throw std::runtime_error("\"transpose\" must be whole semitones");
      entry.volume = Ranged(source, "volume", 1.0, 0, 4);
      // TrackNamed is called for its exception: a misspelt track would otherwise be stored and
      // mute nothing.
      for (const std::string& name : source.value("mute", std::vector<std::string>{}))
        entry.mute.insert(TrackNamed(song, name).name);
    } catch (const std::exception& e) {
      throw std::runtime_error(where + ": " + e.what());
    }
  }
  if (!song.patterns.contains(entry.pattern)) throw std::runtime_error("order names unknown pattern \"" + entry.pattern + "\"");
  return entry;
}

void ParseRoom(const json& source, SongRecipe& song) {
  if (source.contains("reverb")) {
    const json& r = source["reverb"];
    CheckKeys(r, {"mix", "seconds"}, "\"reverb\"");
    // The default already in the song serves as the fallback, so a setting left out keeps it.
    song.reverb.mix = Ranged(r, "mix", song.reverb.mix, 0, 1);
    song.reverb.seconds = Ranged(r, "seconds", song.reverb.seconds, 0.2, 4);
  }
  if (source.contains("echo")) {
    const json& e = source["echo"];
    CheckKeys(e, {"beats", "feedback", "pan"}, "\"echo\"");
    // Tested separately because the fallback of 0 lies below the minimum of 1/16 and would be
    // reported as a range mistake. Zero beats is reserved for a song with no echo.
    if (!e.contains("beats")) throw std::runtime_error("\"echo\" needs \"beats\"");
    song.echo.beats = Ranged(e, "beats", 0, 1.0 / 16, 8);
    // A feedback below 1 makes each repeat quieter than the one before, so the echo dies away.
    song.echo.feedback = Ranged(e, "feedback", song.echo.feedback, 0, 0.9);
    song.echo.pingPong = e.value("pan", false);
  }
}

}  // namespace

int PatternSteps(const SongRecipe& song, const std::string& name) {
  const auto& pattern = song.patterns.at(name);
  // All rows of a pattern are equally long, so the first one gives the length.
  return pattern.empty() ? 0 : static_cast<int>(pattern.begin()->second.size());
}

int SongSteps(const SongRecipe& song) {
  // Counted wide: a long order of long patterns may not fit an int, and is
  // refused by its length in seconds before anything counts in ints.
  long long steps = 0;
  for (const OrderEntry& play : song.order) steps += PatternSteps(song, play.pattern);
  // The cap cannot hide an overlong song: even at the fastest tempo allowed, 6400 steps a minute,
  // it stands for thousands of hours and fails the length check.
  return static_cast<int>(std::min<long long>(steps, std::numeric_limits<int>::max()));
}

double SongSeconds(const SongRecipe& song) {
  // At 120 bpm and 4 steps per beat, 64 steps last 64 * 60 / 480 = 8 seconds. The 60.0 keeps the
  // product out of int arithmetic.
  return SongSteps(song) * 60.0 / (song.bpm * song.stepsPerBeat);
}

SongRecipe ParseSongRecipe(const json& source) {
  SongRecipe song;
  // The file name is settled before the try block, since the catch puts it in front of every later
  // message.
  if (!source.is_object() || !source.contains("file")) throw std::runtime_error("a song recipe needs \"file\"");
  song.file = CheckedOutputName(source["file"].get<std::string>());
  try {
    song.bpm = WholeNumberAt(source, "bpm", 120);
    song.stepsPerBeat = WholeNumberAt(source, "stepsPerBeat", 4);
    if (song.bpm < 20 || song.bpm > 400 || song.stepsPerBeat < 1 || song.stepsPerBeat > 16)
      throw std::runtime_error("\"bpm\" must be 20..400 and \"stepsPerBeat\" 1..16");
    for (const auto& [name, voice] : source.at("instruments").items()) song.instruments[name] = ParseVoice(voice);
    for (const json& t : source.at("tracks")) song.tracks.push_back(ParseTrack(t, song));
    ParsePatterns(source, song);
    const json& order = source.at("order");
    // Goes by index so that a mistake can be reported by its place in the order, counted from 1.
    for (std::size_t i = 0; i < order.size(); ++i) song.order.push_back(ParseOrderEntry(order[i], song, i));
    song.volume = source.value("volume", 1.0);
    ParseRoom(source, song);
    // Both length checks wait until the order is parsed, when every pattern it names is known to
    // exist. This one refuses an empty order as well as patterns whose rows hold no steps.
    if (SongSteps(song) <= 0) throw std::runtime_error("the song has no steps");
    if (SongSeconds(song) > MaxSongSeconds)
      throw std::runtime_error("the song would last longer than " + std::to_string(int(MaxSongSeconds / 60)) + " minutes");
  } catch (const std::exception& e) {
    throw std::runtime_error(song.file + ": " + e.what());
  }
  return song;
}

}  // namespace gen
