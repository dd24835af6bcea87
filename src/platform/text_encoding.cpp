// Conversions between the game's Shift-JIS (code page 932) text, UTF-16 for
// layout and UTF-8 for SDL_ttf, through iconv. The browser's C library knows
// the encoding as SHIFT_JIS; a test compares its conversion of every character
// of the bundled game's texts with the desktop's.
#include "platform/platform_state.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <string_view>

namespace {

const iconv_t NoConverter = reinterpret_cast<iconv_t>(-1);

#ifdef __EMSCRIPTEN__
const char* const GameEncoding = "SHIFT_JIS";
#else
const char* const GameEncoding = "CP932";
#endif

struct Converters {
    iconv_t sjisToUtf16 = NoConverter;
    iconv_t utf16ToSjis = NoConverter;
    iconv_t sjisToUtf8 = NoConverter;
};

Converters Open;

iconv_t Converter(iconv_t& slot, const char* to, const char* from)
{
    if (slot == NoConverter) slot = iconv_open(to, from);
    return slot;
}

// How many input bytes one unconvertible character takes: a byte of Shift-JIS,
// a UTF-16 unit, or both halves of a surrogate pair.
size_t SkipLength(const char* input, size_t left, size_t unit)
{
    if (unit != 2 || left < 4) return left < unit ? left : unit;
    const auto first = static_cast<unsigned>(static_cast<uint8_t>(input[0]) | static_cast<uint8_t>(input[1]) << 8);
    const auto second = static_cast<unsigned>(static_cast<uint8_t>(input[2]) | static_cast<uint8_t>(input[3]) << 8);
    const bool pair = first >= 0xD800 && first <= 0xDBFF && second >= 0xDC00 && second <= 0xDFFF;
    return pair ? 4 : 2;
}

void Append(std::string& out, size_t& used, std::string_view bytes)
{
    if (out.size() < used + bytes.size()) out.resize(used + bytes.size());
    out.replace(used, bytes.size(), bytes);
    used += bytes.size();
}

// Converts `length` bytes; every character iconv cannot convert becomes
// `replacement`, and a character cut off at the end becomes one too.
void Convert(iconv_t converter, const char* input, size_t length, size_t unit, std::string_view replacement,
             std::string& out)
{
    out.clear();
    if (converter == NoConverter || length == 0) return;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    out.resize(std::max(out.capacity(), length * 2 + 8));
    char* in = const_cast<char*>(input);
    size_t inLeft = length;
    size_t used = 0;
    while (inLeft > 0) {
        char* outPointer = out.data() + used;
        size_t outLeft = out.size() - used;
        const size_t result = iconv(converter, &in, &inLeft, &outPointer, &outLeft);
        used = out.size() - outLeft;
        if (result != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        Append(out, used, replacement);
        const size_t skip = errno == EINVAL ? inLeft : SkipLength(in, inLeft, unit);
        in += skip;
        inLeft -= skip;
    }
    out.resize(used);
}

} // namespace

std::u16string SjisToUtf16(const std::string& text)
{
    std::string bytes;
    Convert(Converter(Open.sjisToUtf16, "UTF-16LE", GameEncoding), text.data(), text.size(), 1,
            std::string_view("?\0", 2), bytes);
    std::u16string result(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < result.size(); ++i)
        result[i] = static_cast<char16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                          static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
    return result;
}

std::string Utf16ToSjis(const std::u16string& text)
{
    std::string units(text.size() * 2, '\0');
    for (size_t i = 0; i < text.size(); ++i) {
        units[2 * i] = static_cast<char>(text[i] & 0xFF);
        units[2 * i + 1] = static_cast<char>(text[i] >> 8);
    }
    std::string result;
    Convert(Converter(Open.utf16ToSjis, GameEncoding, "UTF-16LE"), units.data(), units.size(), 2, "?", result);
    return result;
}

void SjisToUtf8(const std::string& text, std::string& utf8)
{
    Convert(Converter(Open.sjisToUtf8, "UTF-8", GameEncoding), text.data(), text.size(), 1, "?", utf8);
}
