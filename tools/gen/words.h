// A text part's words. "text" and "scale" are each given once for every language
// ("TESSAROON", 6) or per language ({"ja": "設定", "en": "OPTIONS"},
// {"ja": 6, "en": 5}); a picture with anything given per language is made once in
// each language. Words in the pixel alphabet's characters (plain ASCII) are drawn
// with it; words with any other character come from the Japanese font.
#pragma once
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "gen/language.h"

namespace gen {

struct Wording {
  std::string words;
  int scale = 1;  // the pixel alphabet's scale; font lettering is sized to match it
};

struct Words {
  Wording ja, en;
  std::optional<int> spacing;  // pixels between alphabet letters; the scale when not given
  bool perLanguage = false;
};

// Reads "text", "scale" and "spacing" of a part. Throws std::runtime_error naming
// the key when a value is of the wrong kind, a language is unknown or one is missing.
Words ReadWords(const nlohmann::json& part);

const Wording& WordingIn(const Words& words, Language language);

// True when the words need the font: they hold a character beyond plain ASCII.
bool NeedsFont(const std::string& words);

}  // namespace gen
