// Where the Japanese lettering's font lives: the IPA Gothic face the game itself
// writes Japanese in, found through fontconfig.
#pragma once
#include <string>

namespace gen {

// The family the Japanese words of pictures are drawn in.
inline constexpr const char* JapaneseFontFamily = "IPAGothic";

// The file of the IPAGothic font (the first by path when fontconfig lists several,
// so every run draws with the same one). Throws std::runtime_error saying which
// package provides it when fontconfig knows none.
std::string FindJapaneseFontFile();

}  // namespace gen
