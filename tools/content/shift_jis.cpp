// Conversion through iconv, one call per string: the strings are short names
// and lines of dialogue.
#include "shift_jis.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace {

// The code point starting at `p` (valid UTF-8 assumed by the caller's check).
std::string DescribeUtf8At(const std::string& text, size_t at) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(i < text.size() ? text[i] : 0); };
  unsigned char lead = byte(at);
  unsigned codePoint = lead;
  int extra = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
  if (extra > 0) codePoint = lead & (0x3f >> extra);
  for (int i = 1; i <= extra; ++i) codePoint = codePoint << 6 | (byte(at + static_cast<size_t>(i)) & 0x3f);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "U+%04X", codePoint);
  return std::string("character ") + buffer + " \"" + text.substr(at, static_cast<size_t>(extra) + 1) + "\"";
}

// Runs iconv over the whole input. Returns the input offset of the first
// byte it could not convert, or npos when all went through.
size_t Convert(const char* to, const char* from, const std::string& in, std::string& out) {
  out.clear();
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return 0;
  std::vector<char> buffer(in.size() * 4 + 16);
  char* inPtr = const_cast<char*>(in.data());
  size_t inLeft = in.size();
  char* outPtr = buffer.data();
  size_t outLeft = buffer.size();
  size_t failedAt = std::string::npos;
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
    failedAt = static_cast<size_t>(inPtr - in.data());
  }
  iconv_close(cd);
  out.assign(buffer.data(), static_cast<size_t>(outPtr - buffer.data()));
  return failedAt;
}

}  // namespace

bool Utf8ToShiftJis(const std::string& utf8, std::string& shiftJis, std::string& what) {
  size_t failedAt = Convert("CP932", "UTF-8", utf8, shiftJis);
  if (failedAt == std::string::npos) return true;
  std::string check;
  if (Convert("UTF-16LE", "UTF-8", utf8, check) == failedAt) {
    what = "invalid UTF-8 at byte " + std::to_string(failedAt);
  } else {
    what = DescribeUtf8At(utf8, failedAt) + " cannot be written in Shift-JIS";
  }
  return false;
}

bool ShiftJisToUtf8(const std::string& shiftJis, std::string& utf8, std::string& what) {
  size_t failedAt = Convert("UTF-8", "CP932", shiftJis, utf8);
  if (failedAt == std::string::npos) return true;
  what = "bytes at offset " + std::to_string(failedAt) + " of the text are not Shift-JIS";
  return false;
}
