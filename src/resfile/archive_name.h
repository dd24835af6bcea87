// Names as the archive compares them: ASCII letters folded to upper case,
// Shift-JIS double-byte characters kept byte for byte, plus the parity and
// length in 4-byte units that let a lookup skip most entries cheaply.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// True for the first byte of a Shift-JIS double-byte character.
bool IsShiftJisLeadByte(uint8_t byte);

// True for a byte that ends a path component ("/" or "\").
bool IsPathSeparator(char c);

// Length of the component at the start of `text`, stopping at a separator or
// the end. A separator byte that is the second half of a Shift-JIS character
// belongs to the component.
size_t PathComponentLength(std::string_view text);

// Upper-cases ASCII letters of one component, leaving Shift-JIS pairs alone.
std::string FoldNameCase(std::string_view component);

struct SearchName {
    uint16_t unitCount = 0;  // length of `padded` in 4-byte units
    uint16_t parity = 0;     // 16-bit sum of the folded bytes
    std::string padded;      // folded bytes, zero-filled to unitCount * 4
};

// A unit count of 0 means the name is too long for any archive to hold.
SearchName MakeSearchName(std::string_view component);
