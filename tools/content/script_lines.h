// The line-based text sources (event and scenario scripts): UTF-8 lines, each
// "keyword rest-of-line"; blank lines and lines starting with '#' are skipped.
// The texts become Shift-JIS, and a character Shift-JIS cannot hold is an
// error naming the file and line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "problems.h"

struct ScriptLine {
  int number = 0;       // 1-based line in the file
  std::string keyword;  // the first word
  std::string rest;     // everything after the first space, verbatim
};

// Splits a script into its meaningful lines.
std::vector<ScriptLine> SplitScript(const std::string& text);

// Where a script problem is: "file:line".
std::string ScriptPlace(const std::string& file, const ScriptLine& line);

// The line's text in Shift-JIS; reports what cannot be converted.
std::string ScriptText(const std::string& text, const std::string& file, const ScriptLine& line, Problems& problems);

// Reads `key=value` words (values are int32) into the matching slots; reports
// unknown keys, repeated keys and values that are not integers.
struct ScriptInt {
  const char* key;
  int32_t* value;
};
void ScriptInts(const std::string& words, const std::vector<ScriptInt>& slots, const std::string& file,
                const ScriptLine& line, Problems& problems);

// Splits "a b c" on single spaces into at most `count` words, the last one
// taking the rest of the text (names may hold spaces).
std::vector<std::string> SplitWords(const std::string& text, size_t count);

// A Shift-JIS text for writing into a script: UTF-8, without line breaks.
// Reports bytes that are not Shift-JIS and texts holding a line break.
std::string ScriptOut(const std::string& shiftJis, const std::string& where, Problems& problems);

// Parses a whole int32 ("-12"); false on anything else.
bool ParseInt32(const std::string& text, int32_t& value);
