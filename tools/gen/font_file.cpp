// Asking fontconfig for the files of one exact family. No near match will do: a
// stand-in font would change the pictures without anyone noticing.
#include "gen/font_file.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace gen {

static std::vector<std::string> FilesOfFamily(const char* family) {
  std::vector<std::string> files;
  // A configuration of our own, destroyed before returning, so nothing of
  // fontconfig outlives the search.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return files;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* fonts = FcFontList(config, pattern, wanted);
  for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
      files.emplace_back(reinterpret_cast<const char*>(file));
  }
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(wanted);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  std::sort(files.begin(), files.end());
  return files;
}

std::string FindJapaneseFontFile() {
  std::vector<std::string> files = FilesOfFamily(JapaneseFontFamily);
  if (files.empty())
    throw std::runtime_error(std::string("Japanese lettering needs the ") + JapaneseFontFamily +
                             " font (Debian package fonts-ipafont-gothic), and fontconfig knows no such font");
  return files.front();
}

}  // namespace gen
