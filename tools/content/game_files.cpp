#include "game_files.h"

#include <filesystem>

#include "resfile/resource_file.h"

#ifndef TESSAROON_GAME_FROM_PROGRAM
#define TESSAROON_GAME_FROM_PROGRAM "../share/tessaroon/game"
#endif

namespace fs = std::filesystem;

namespace {

// The archives are configured once, as the game configures them at start.
void ConfigureArchivesOnce() {
  static bool configured = false;
  if (configured) return;
  ConfigureResourceArchives("pac", DefaultArchiveKey());
  configured = true;
}

}  // namespace

bool GameHasFile(const std::string& gameDir, const std::string& path) {
  ConfigureArchivesOnce();
  std::error_code error;
  const fs::path absolute = fs::absolute(fs::path(gameDir) / path, error);
  if (error) return false;
  // A folder is not a file, though the file system would open it.
  if (fs::is_directory(absolute, error)) return false;
  const int handle = OpenResourceFile(absolute.string());
  if (handle < 0) return false;
  CloseResourceFile(handle);
  return true;
}

bool HoldsGameTree(const std::string& gameDir) { return GameHasFile(gameDir, "data/CmnFileDat.dat"); }

std::string DefaultGameDir() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const fs::path programDir = program.parent_path();
  // Installed, then a build tree (build/tools/content/tessaroon-content beside build/game).
  for (const fs::path& candidate : {programDir / TESSAROON_GAME_FROM_PROGRAM, programDir / "../../game"}) {
    const fs::path dir = candidate.lexically_normal();
    if (HoldsGameTree(dir.string())) return dir.string();
  }
  return {};
}
