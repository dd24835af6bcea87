// Key names in story and dialogue text: "{attack}" stands for whatever key or
// button the player has bound to attacking, and the game writes its name in
// before laying the text out. A misspelt name would reach the screen as it
// stands, so the scripts are checked here, in every language.
#pragma once

#include <string>

#include "problems.h"
#include "script_lines.h"

// Reports every "{name}" in `text` (a script line's UTF-8 text) whose name is
// not one of the game's actions, and every brace left without its partner.
void CheckKeyNames(const std::string& text, const std::string& file, const ScriptLine& line, Problems& problems);
