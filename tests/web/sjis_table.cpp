// Prints, for each character of a list (UTF-8, one a line), the game's
// Shift-JIS bytes for it and what those bytes read back as, through the
// platform's own conversions. Built for the desktop and for the browser, the
// two tables must be the same (sjis_compare.sh).
// Usage: sjis_table CHARACTERS.txt
#include "platform/platform_state.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// One UTF-8 character of the basic plane as UTF-16 (the game's texts hold no other).
bool DecodeUtf8(const std::string& line, char16_t& unit)
{
    const auto byte = [&line](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(line[i])); };
    if (line.size() == 1 && byte(0) < 0x80) unit = static_cast<char16_t>(byte(0));
    else if (line.size() == 2) unit = static_cast<char16_t>((byte(0) & 0x1F) << 6 | (byte(1) & 0x3F));
    else if (line.size() == 3)
        unit = static_cast<char16_t>((byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F));
    else return false;
    return true;
}

std::string Hex(const std::string& bytes)
{
    std::string out;
    char part[4];
    for (unsigned char byte : bytes) {
        std::snprintf(part, sizeof part, "%02X", byte);
        out += part;
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: sjis_table CHARACTERS.txt\n", stderr);
        return 2;
    }
    std::ifstream list(argv[1]);
    if (!list) {
        std::fprintf(stderr, "sjis_table: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string line;
    int count = 0;
    while (std::getline(list, line)) {
        char16_t unit = 0;
        if (!DecodeUtf8(line, unit)) continue;
        const std::string sjis = Utf16ToSjis(std::u16string(1, unit));
        std::string back;
        for (char16_t read : SjisToUtf16(sjis)) back += " " + std::to_string(static_cast<unsigned>(read));
        std::string utf8;
        SjisToUtf8(sjis, utf8);
        std::printf("U+%04X %s ->%s / %s\n", static_cast<unsigned>(unit), Hex(sjis).c_str(), back.c_str(),
                    Hex(utf8).c_str());
        ++count;
    }
    std::fprintf(stderr, "sjis_table: %d characters\n", count);
    return count > 0 ? 0 : 1;
}
