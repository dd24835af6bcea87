// Language codes and the override folder.
#include "gen/language.h"

#include <stdexcept>

namespace gen {

const std::vector<std::pair<std::string, Language>>& LanguageCodes() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const std::vector<std::pair<std::string, Language>> codes = {{"ja", Language::Japanese},
                                                                      {"en", Language::English}};
  return codes;
}

std::string LanguageFileName(const std::string& file, Language language) {
  if (language == Language::Japanese) return file;
  std::size_t slash = file.find('/');
  // A leading slash is refused too, as the folder before it would have no name.
  if (slash == std::string::npos || slash == 0)
    throw std::runtime_error("\"" + file + "\" has words in each language, so it needs a top folder for the English one");
  // The second piece still begins with its slash.
  return file.substr(0, slash) + "/en" + file.substr(slash);
}

}  // namespace gen
