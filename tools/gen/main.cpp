// tessaroon-gen: makes the bundled game's pictures, masks, sound effects and music
// from the recipes in content/gen.
//
//   tessaroon-gen pictures RECIPE_DIR OUT_DIR
//   tessaroon-gen sounds   RECIPE_DIR OUT_DIR
//   tessaroon-gen music    RECIPE_DIR OUT_DIR
//   tessaroon-gen all      CONTENT_GEN_DIR OUT_GAME_DIR   (its pictures/, sounds/ and music/)
// Option: -j N worker threads (default 2).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "gen/generate.h"

namespace {

const char* const UsageText =
    "usage: tessaroon-gen [-j N] [-q V] pictures|sounds|music|all RECIPE_DIR OUT_DIR\n"
    "Generates the bundled game's pictures, sounds and music from their recipes.\n"
    "  all takes the content folder holding pictures/, sounds/ and music/\n"
    "  -j N  use N threads\n"
    "  -q V  MP3 quality, LAME's -V: 0 best .. 9 smallest (default 2; the browser's\n"
    "        build takes a smaller one to keep its download small)\n";

// Returns 2 for a bad command line, so scripts can tell it from 1, a run that failed.
int Usage() {
  std::fputs(UsageText, stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(UsageText, stdout);
    return 0;
  }
  gen::GenerateSettings settings;
  // Options are looked for only at the front and in this order: -j is removed first, which brings
  // -q to the front. Given the other way round, -j would stay among the arguments and fail the
  // count of three below.
  if (args.size() >= 2 && args[0] == "-j") {
    // atoi gives 0 for text that is no number, and max turns that or a negative count into one
    // thread.
    settings.threads = std::max(1, std::atoi(args[1].c_str()));
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() >= 2 && args[0] == "-q") {
    char* end = nullptr;
    const double quality = std::strtod(args[1].c_str(), &end);
    // Refuses text without a number, a number with something after it such as "2x", and values
    // outside 0 to 9. The range test is negated as a whole so that NaN, which fails every
    // comparison, is refused too.
    if (end == args[1].c_str() || *end != '\0' || !(quality >= 0 && quality <= 9)) return Usage();
    settings.mp3.vbrQuality = quality;
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() != 3) return Usage();
  const std::string& command = args[0];
  auto started = std::chrono::steady_clock::now();
  try {
    std::vector<gen::OutputFile> files;
    if (command == "pictures") files = gen::GeneratePictures(args[1], settings);
    else if (command == "sounds") files = gen::GenerateSounds(args[1], settings);
    else if (command == "music") files = gen::GenerateMusic(args[1], settings);
    else if (command == "all") files = gen::GenerateAll(args[1], settings);
    else return Usage();
    // Reached only once the whole list of files has been returned; an exception while making them
    // skips the writing.
    gen::WriteOutputs(args[2], files);
    std::size_t bytes = 0;
    for (const auto& f : files) bytes += f.bytes.size();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("tessaroon-gen: %zu files, %zu bytes in %.2f s\n", files.size(), bytes, seconds);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tessaroon-gen: %s\n", e.what());
    return 1;
  }
  return 0;
}
