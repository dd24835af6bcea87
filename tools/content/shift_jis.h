// Text conversion between the sources (UTF-8) and the game's files
// (Shift-JIS, Microsoft's code page 932).
#pragma once

#include <string>

// Converts UTF-8 to Shift-JIS. False when `utf8` is not valid UTF-8 or holds
// a character Shift-JIS cannot write; `what` then names the character.
bool Utf8ToShiftJis(const std::string& utf8, std::string& shiftJis, std::string& what);

// Converts Shift-JIS to UTF-8. False on bytes that are not Shift-JIS; `what`
// then names the byte offset.
bool ShiftJisToUtf8(const std::string& shiftJis, std::string& utf8, std::string& what);
