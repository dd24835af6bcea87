// tessaroon-content: builds the game's definition files from their readable
// sources, checks sources, and turns definition files back into sources.
//
//   tessaroon-content compile SRC_DIR OUT_DIR   every source in SRC_DIR -> OUT_DIR/*.dat, and the
//                                               story texts of SRC_DIR/<language> -> OUT_DIR/<language>/
//   tessaroon-content check SRC_DIR             report every mistake, write nothing
//   tessaroon-content decompile FILE            FILE (a .dat) -> its source on stdout
//   tessaroon-content mod SRC OUT [--game DIR]  a mod's sources -> a mod folder, checked against the game
//
// Exit code 0 on success, 1 when there were mistakes, 2 on a wrong command line.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <iostream>
#include <map>
#include <sstream>

#include "content_compile.h"
#include "content_formats.h"
#include "defs/byte_io.h"
#include "game_files.h"
#include "mod_compile.h"

namespace fs = std::filesystem;

namespace {

int Report(const Problems& problems) {
  for (const auto& line : problems.list) std::fprintf(stderr, "%s\n", line.c_str());
  if (!problems.empty()) std::fprintf(stderr, "%zu problem(s)\n", problems.size());
  return problems.empty() ? 0 : 1;
}

int Compile(const std::string& sourceDir, const std::string& outDir) {
  Problems problems;
  std::vector<CompiledFile> compiled = CompileSourceFolder(sourceDir, problems);
  if (!problems.empty()) return Report(problems);  // nothing is written from sources with mistakes
  WriteCompiledFiles(compiled, outDir, problems);
  return Report(problems);
}

int Check(const std::string& sourceDir) {
  Problems problems;
  std::vector<CompiledFile> compiled = CompileSourceFolder(sourceDir, problems);
  if (problems.empty()) std::printf("%zu definition source(s) checked, no problems\n", compiled.size());
  return Report(problems);
}

int Decompile(const std::string& path) {
  Problems problems;
  fs::path file(path);
  const ContentFormat* format = FormatOf(file.filename().string(), ".dat");
  if (!format) {
    problems.Add(path, "not a definition file name; expected CmnFileDat, ActPlayer, ActEnemy, ActGimmick, "
                       "ActGimmickMove, ActEffect, ActEvent, ActStage<n> or AdvScenario<n> with .dat");
    return Report(problems);
  }
  std::vector<uint8_t> bytes;
  std::string error, text;
  if (!ReadWholeFile(path, bytes, error)) {
    problems.Add(path, "cannot be read");
    return Report(problems);
  }
  if (DecompileBytes(*format, path, bytes, text, problems)) std::fwrite(text.data(), 1, text.size(), stdout);
  return Report(problems);
}

int Mod(const std::vector<std::string>& args) {
  ModCompile request{args[1], args[2], "", TESSAROON_VERSION};
  if (args.size() == 5) request.gameDir = args[4];
  else request.gameDir = DefaultGameDir();
  Problems problems;
  size_t written = 0;
  if (CompileMod(request, problems, written)) {
    std::printf("%s: %zu file(s) of a mod for the game in %s\n", request.outDir.c_str(), written, request.gameDir.c_str());
  }
  return Report(problems);
}

const char* const UsageText =
    "usage: tessaroon-content compile SRC_DIR OUT_DIR\n"
    "       tessaroon-content check SRC_DIR\n"
    "       tessaroon-content decompile FILE.dat\n"
    "       tessaroon-content mod SRC_DIR OUT_DIR [--game GAME_DIR]\n"
    "Compiles the game's JSON, Tiled and script sources into its definition files,\n"
    "checks sources without writing, or turns a definition file back into source.\n"
    "The story texts of a language folder (SRC_DIR/en) go into OUT_DIR/en.\n"
    "mod compiles a mod's sources (mod.json, data/ as in the game's content,\n"
    "pictures and sounds under the game's paths) into a mod folder, and checks\n"
    "that each of its files replaces one of the game's (by default the game\n"
    "installed with this program).\n";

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
  if (args.size() == 3 && args[0] == "compile") return Compile(args[1], args[2]);
  if (args.size() == 2 && args[0] == "check") return Check(args[1]);
  if (args.size() == 2 && args[0] == "decompile") return Decompile(args[1]);
  if ((args.size() == 3 || (args.size() == 5 && args[3] == "--game")) && args[0] == "mod") return Mod(args);
  return Usage();
}
