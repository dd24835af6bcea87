// Reading values given once or per language.
#include "gen/words.h"

#include "gen/json_numbers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace gen {

using nlohmann::json;

namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

std::string StringFrom(const json& value, const std::string& key) {
  if (!value.is_string()) Fail("\"" + key + "\" must be a string");
  return value.get<std::string>();
}

int NumberFrom(const json& value, const std::string& key) { return WholeNumber(value, key); }

// Fills the Japanese and English values of `key` from one value or from
// {"ja": ..., "en": ...}; answers whether they were given per language.
template <typename T>
bool ReadPerLanguage(const json& part, const std::string& key, T Wording::*field, Words& words,
                     T (*read)(const json&, const std::string&)) {
  // An absent key leaves the defaults of Wording in place for both languages.
  if (!part.contains(key)) return false;
  const json& value = part[key];
  if (!value.is_object()) {
    // A plain value goes to both languages; only an object counts as given per language, even when
    // its values are equal.
    words.ja.*field = words.en.*field = read(value, key);
    return false;
  }
  for (const auto& item : value.items()) {
    const std::string& code = item.key();
    // This loop refuses codes that are not in LanguageCodes, the one after it refuses gaps: {"ja":
    // "x", "fr": "y"} fails here on "fr", and {"ja": "x"} fails below for want of "en".
    auto known = std::find_if(LanguageCodes().begin(), LanguageCodes().end(),
                              [&code](const auto& entry) { return entry.first == code; });
    if (known == LanguageCodes().end()) Fail("unknown language \"" + code + "\" in \"" + key + "\" (give \"ja\" and \"en\")");
    Wording& wording = known->second == Language::Japanese ? words.ja : words.en;
    // The key is extended with the code, so an error names the exact entry, such as "scale.en".
    wording.*field = read(item.value(), key + "." + code);
  }
  for (const auto& [code, language] : LanguageCodes())
    if (!value.contains(code)) Fail("\"" + key + "\" gives no \"" + code + "\"");
  return true;
}

}  // namespace

Words ReadWords(const json& part) {
  Words words;
  // Both reads run as statements of their own; joined directly with ||, a text given per language
  // would skip reading the scale.
  bool textPerLanguage = ReadPerLanguage(part, "text", &Wording::words, words, &StringFrom);
  bool scalePerLanguage = ReadPerLanguage(part, "scale", &Wording::scale, words, &NumberFrom);
  words.perLanguage = textPerLanguage || scalePerLanguage;
  // Spacing is one whole number shared by both languages; an object is not split up here as it is
  // for the other two keys.
  if (part.contains("spacing")) words.spacing = NumberFrom(part["spacing"], "spacing");
  return words;
}

const Wording& WordingIn(const Words& words, Language language) {
  return language == Language::Japanese ? words.ja : words.en;
}

bool NeedsFont(const std::string& words) {
  // In UTF-8 every byte of a character beyond ASCII is 0x80 or more, so one such byte decides. The
  // cast is needed where char is signed and those bytes would be negative.
  return std::any_of(words.begin(), words.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

}  // namespace gen
