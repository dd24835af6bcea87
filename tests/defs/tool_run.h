// Running one of the tools as its user would, for the tests of what it prints and writes.
#pragma once

#include <filesystem>
#include <string>

// Runs `tool` with `arguments` (already quoted for the shell); returns its
// exit code, with stdout in `out` and stderr in `err`.
int RunTool(const std::string& tool, const std::string& arguments, std::string& out, std::string& err);

std::string ReadText(const std::filesystem::path& path);
void WriteText(const std::filesystem::path& path, const std::string& text);
