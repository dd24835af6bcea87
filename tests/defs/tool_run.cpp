/*
 * Runs a shell command with stdout read through a pipe and stderr parked in a temporary file, so
 * neither stream mixes with the other.
 */
#include "tool_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

int RunTool(const std::string& tool, const std::string& arguments, std::string& out, std::string& err) {
  // The process id keeps test processes running at once from sharing this file.
  fs::path errFile = fs::temp_directory_path() / ("tessaroon_tool_err_" + std::to_string(::getpid()));
  std::string command = "'" + tool + "' " + arguments + " 2>'" + errFile.string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  out.clear();
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  // Waits for the command to end, so the stderr file is complete before it is read.
  int status = pclose(pipe);
  err = ReadText(errFile);
  fs::remove(errFile);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened reads as an empty string.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}
