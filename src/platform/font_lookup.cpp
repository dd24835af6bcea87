// Finding the default font's file through fontconfig.
#include "platform/platform_state.h"

#include <fontconfig/fontconfig.h>

#include <cstring>

namespace {

bool IsIpaGothic(FcPattern* font)
{
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i)
        if (std::strcmp(reinterpret_cast<const char*>(family), "IPAGothic") == 0) return true;
    return false;
}

bool CoversJapanese(FcPattern* font)
{
    FcLangSet* languages = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &languages) != FcResultMatch) return false;
    return FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("ja")) != FcLangDifferentLang;
}

bool AnyFont(FcPattern*)
{
    return true;
}

// The file of fontconfig's best match for `pattern`, if `accept` takes it.
std::string MatchFile(FcConfig* config, const char* pattern, bool (*accept)(FcPattern*))
{
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (wanted == nullptr) return {};
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, wanted, &result);
    FcPatternDestroy(wanted);
    if (match == nullptr) return {};
    std::string file;
    FcChar8* path = nullptr;
    if (accept(match) && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
    FcPatternDestroy(match);
    return file;
}

} // namespace

std::string FindDefaultFontFile()
{
    // A configuration of our own, destroyed after the search: fontconfig's
    // shared one is never freed and shows up as a leak in sanitizer runs.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return {};
    std::string file = MatchFile(config, "IPAGothic", IsIpaGothic);
    if (file.empty()) file = MatchFile(config, ":lang=ja", CoversJapanese);
    if (file.empty()) file = MatchFile(config, "sans-serif", AnyFont);
    FcConfigDestroy(config);
    return file;
}
