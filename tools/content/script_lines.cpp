// Line splitting and value parsing shared by the event and scenario scripts.
#include "script_lines.h"

#include <charconv>
#include <set>
#include <sstream>

#include "shift_jis.h"

// Numbering counts every raw line, skipped ones included, so a reported place matches what an
// editor shows. Only a space ends the keyword: "text  Hi" gives the keyword "text" and the rest "
// Hi" with its second space kept, and a line without a space gets an empty rest.
std::vector<ScriptLine> SplitScript(const std::string& text) {
  std::vector<ScriptLine> lines;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (number == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);  // a byte-order mark
    size_t start = raw.find_first_not_of(" \t");
    if (start == std::string::npos || raw[start] == '#') continue;
    size_t space = raw.find(' ', start);
    ScriptLine line{number, raw.substr(start, space == std::string::npos ? std::string::npos : space - start), ""};
    if (space != std::string::npos) line.rest = raw.substr(space + 1);
    lines.push_back(line);
  }
  return lines;
}

std::string ScriptPlace(const std::string& file, const ScriptLine& line) {
  return file + ":" + std::to_string(line.number);
}

// Reports rather than stops: when a character cannot be converted, the result holds only the text
// before it, so success shows in `problems` and not in the returned string.
std::string ScriptText(const std::string& text, const std::string& file, const ScriptLine& line, Problems& problems) {
  // A line break ends a line; one inside it (a stray carriage return) is
  // nothing a message can show or a script can write back.
  if (text.find('\r') != std::string::npos) problems.Add(ScriptPlace(file, line), "a carriage return in the middle of a line");
  std::string converted, what;
  if (!Utf8ToShiftJis(text, converted, what)) problems.Add(ScriptPlace(file, line), what);
  return converted;
}

// The end check rejects "12x", which from_chars alone would take as 12. A leading space, a plus
// sign and a number beyond int32 fail as well.
bool ParseInt32(const std::string& text, int32_t& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// A slot whose key does not appear keeps the value the caller put there, which makes that value
// the default.
void ScriptInts(const std::string& words, const std::vector<ScriptInt>& slots, const std::string& file,
                const ScriptLine& line, Problems& problems) {
  std::istringstream in(words);
  std::string word;
  std::set<std::string> seen;
  while (in >> word) {
    size_t equals = word.find('=');
    // Without an equals sign the whole word becomes the key, so a bare "pointX" is still
    // recognised and gets the message about its form.
    std::string key = word.substr(0, equals);
    const ScriptInt* slot = nullptr;
    for (const auto& candidate : slots) slot = key == candidate.key ? &candidate : slot;
    if (!slot) {
      problems.Add(ScriptPlace(file, line), "unknown value \"" + key + "\"");
    } else if (!seen.insert(key).second) {
      problems.Add(ScriptPlace(file, line), "\"" + key + "\" given twice");
    } else if (equals == std::string::npos || !ParseInt32(word.substr(equals + 1), *slot->value)) {
      problems.Add(ScriptPlace(file, line), "expected " + key + "=<integer>");
    }
  }
}

// With count 3, "a b c d" gives "a", "b" and "c d". Fewer words give a shorter list, but it holds
// at least one entry, even for an empty text.
std::vector<std::string> SplitWords(const std::string& text, size_t count) {
  std::vector<std::string> words;
  size_t start = 0;
  while (words.size() + 1 < count) {
    size_t space = text.find(' ', start);
    if (space == std::string::npos) break;
    words.push_back(text.substr(start, space - start));
    start = space + 1;
  }
  words.push_back(text.substr(start));
  return words;
}

std::string ScriptOut(const std::string& shiftJis, const std::string& where, Problems& problems) {
  std::string utf8, what;
  if (!ShiftJisToUtf8(shiftJis, utf8, what)) problems.Add(where, what);
  if (utf8.find_first_of("\r\n") != std::string::npos) problems.Add(where, "a line break cannot be written in a script");
  return utf8;
}
