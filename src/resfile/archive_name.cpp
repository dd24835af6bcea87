#include "resfile/archive_name.h"

bool IsShiftJisLeadByte(uint8_t byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

size_t PathComponentLength(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && !IsPathSeparator(text[i])) {
        // A lead byte takes the next byte with it, even when that byte is 0x5C.
        i += (IsShiftJisLeadByte(static_cast<uint8_t>(text[i])) && i + 1 < text.size()) ? 2 : 1;
    }
    return i;
}

std::string FoldNameCase(std::string_view component)
{
    std::string folded(component);
    for (size_t i = 0; i < folded.size(); ++i) {
        uint8_t byte = static_cast<uint8_t>(folded[i]);
        if (IsShiftJisLeadByte(byte)) {
            ++i;  // the trail byte may look like a letter; it is not one
        } else if (byte >= 'a' && byte <= 'z') {
            folded[i] = static_cast<char>(byte - 'a' + 'A');
        }
    }
    return folded;
}

SearchName MakeSearchName(std::string_view component)
{
    SearchName name;
    name.padded = FoldNameCase(component);
    for (char c : name.padded) name.parity = static_cast<uint16_t>(name.parity + static_cast<uint8_t>(c));
    size_t units = (name.padded.size() + 4) / 4;
    if (units > UINT16_MAX) return SearchName{};  // too long to be stored; matches nothing
    name.unitCount = static_cast<uint16_t>(units);
    name.padded.resize(units * 4, '\0');
    return name;
}
