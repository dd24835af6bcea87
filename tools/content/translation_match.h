// A translated story text against the shared one it translates: the same
// pages, or the same stages, events and dialogue lines, with the same pictures,
// sounds, faces and trigger values. Only the words may differ, so a page or a
// line that is missing in one language shows up here instead of on screen.
#pragma once

#include <string>

#include "problems.h"

struct ScriptSource {
  std::string path;  // as given, for the messages
  std::string text;  // UTF-8 script
};

// Reports every way `translated` is shaped differently from `shared`, naming
// both files. Texts that do not compile are left to the compiler's own report.
void MatchScenarioTranslation(const ScriptSource& shared, const ScriptSource& translated, Problems& problems);
void MatchEventTranslation(const ScriptSource& shared, const ScriptSource& translated, Problems& problems);
