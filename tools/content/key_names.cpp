// The braces are looked for in the UTF-8 source, where '{' and '}' are never
// part of another character (in Shift-JIS they can be a trail byte).
#include "key_names.h"

namespace {

const char* const KeyNames[] = {"attack", "jump", "special", "pause", "up", "down", "left", "right"};

bool IsKeyName(const std::string& name) {
  for (const char* known : KeyNames) {
    if (name == known) return true;
  }
  return false;
}

std::string KeyNameList() {
  std::string list;
  for (const char* known : KeyNames) list += std::string(list.empty() ? "" : ", ") + "{" + known + "}";
  return list;
}

}  // namespace

void CheckKeyNames(const std::string& text, const std::string& file, const ScriptLine& line, Problems& problems) {
  const std::string place = ScriptPlace(file, line);
  for (size_t at = text.find_first_of("{}"); at != std::string::npos; at = text.find_first_of("{}", at)) {
    if (text[at] == '}') {
      problems.Add(place, "'}' without its '{'; braces hold key names: " + KeyNameList());
      ++at;
      continue;
    }
    const size_t close = text.find('}', at);
    if (close == std::string::npos) {
      return problems.Add(place, "'{' without its '}'; braces hold key names: " + KeyNameList());
    }
    const std::string name = text.substr(at + 1, close - at - 1);
    if (!IsKeyName(name)) problems.Add(place, "unknown key name {" + name + "}; expected one of " + KeyNameList());
    at = close + 1;
  }
}
