// The default font: its size, drawing strings with a one-pixel edge, and
// measuring them. Rendered strings are kept in a small cache, so the same text
// drawn every frame costs two texture copies' worth of work and no allocation.
#include "platform/platform_state.h"

#include <SDL_ttf.h>

#include <array>

namespace {

constexpr int DefaultFontSize = 16;

// One rendered string: white glyphs, tinted at drawing time for the edge and
// the body, so the colours are not part of the key.
struct CachedText {
    SDL_Texture* texture = nullptr;
    int size = 0;
    std::string text;
    int width = 0;
    int height = 0;
    uint64_t lastUse = 0;
};

// The font at one size, opened twice: once as it measures, once as it draws.
// The font's own hinting squeezes some glyphs to nothing at small sizes (the
// underscore at 16 vanishes, so "Time_" read "Time "); drawing with light,
// vertical-only hinting keeps every glyph whole, while measuring stays with the
// font's hinting so that TextWidth, and every position laid out with it, is
// what it always was. Null when the font failed to open.
struct SizedFont {
    int size = 0;
    TTF_Font* measure = nullptr;
    TTF_Font* draw = nullptr;
};

struct TextState {
    int size = DefaultFontSize;
    bool fontSearched = false;
    std::string fontFile;
    std::vector<SizedFont> fonts;
    std::array<CachedText, 64> cache;
    uint64_t useCounter = 0;
    std::string utf8;   // conversion buffer kept between calls
};

TextState Text;

constexpr int EdgeOffsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

TTF_Font* OpenFont(int hinting)
{
    TTF_Font* font = Text.fontFile.empty() ? nullptr : TTF_OpenFont(Text.fontFile.c_str(), Text.size);
    if (font != nullptr) TTF_SetFontHinting(font, hinting);
    return font;
}

const SizedFont& CurrentFont()
{
    for (const SizedFont& font : Text.fonts)
        if (font.size == Text.size) return font;
    if (!Text.fontSearched) {
        Text.fontFile = FindDefaultFontFile();
        Text.fontSearched = true;
    }
    Text.fonts.push_back(SizedFont{Text.size, OpenFont(TTF_HINTING_NORMAL), OpenFont(TTF_HINTING_LIGHT)});
    return Text.fonts.back();
}

CachedText* FindCached(const std::string& text)
{
    for (CachedText& entry : Text.cache)
        if (entry.texture != nullptr && entry.size == Text.size && entry.text == text) return &entry;
    return nullptr;
}

CachedText& LeastRecentlyUsed()
{
    CachedText* oldest = &Text.cache[0];
    for (CachedText& entry : Text.cache) {
        if (entry.texture == nullptr) return entry;
        if (entry.lastUse < oldest->lastUse) oldest = &entry;
    }
    return *oldest;
}

CachedText* RenderText(const std::string& text)
{
    TTF_Font* font = CurrentFont().draw;
    if (font == nullptr) return nullptr;
    SjisToUtf8(text, Text.utf8);
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, Text.utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (glyphs == nullptr) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(Platform.renderer, glyphs);
    const int width = glyphs->w;
    const int height = glyphs->h;
    SDL_FreeSurface(glyphs);
    if (texture == nullptr) return nullptr;
    CachedText& entry = LeastRecentlyUsed();
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    if (entry.texture != nullptr && Platform.recordingDraws) RecordSomethingGone();
    entry = CachedText{texture, Text.size, text, width, height, 0};
    return &entry;
}

// Text has no transparent parts to turn white, so multiplying would darken its
// whole box; it is drawn plainly in that mode.
ModulatedBlend TextBlend(unsigned colour)
{
    const int mode = Platform.blendMode == BlendMultiply ? BlendNone : Platform.blendMode;
    return BlendForColour(colour, mode, Platform.blendParameter);
}

void DrawTinted(const CachedText& entry, int x, int y, unsigned colour)
{
    const ModulatedBlend blend = TextBlend(colour);
    SDL_SetTextureBlendMode(entry.texture, blend.mode);
    SDL_SetTextureColorMod(entry.texture, blend.red, blend.green, blend.blue);
    SDL_SetTextureAlphaMod(entry.texture, blend.alpha);
    const SDL_Rect destination{x, y, entry.width, entry.height};
    if (Platform.recordingDraws) RecordCopy(entry.texture, nullptr, destination, 0.0, SDL_FLIP_NONE);
    SDL_RenderCopy(Platform.renderer, entry.texture, nullptr, &destination);
}

} // namespace

void SetFontSize(int size)
{
    if (size > 0) Text.size = size;
}

int FontSize()
{
    return Text.size;
}

void DrawText(int x, int y, const std::string& text, unsigned colour, unsigned edgeColour)
{
    if (!Platform.started || !Platform.drawing || text.empty()) return;
    CachedText* entry = FindCached(text);
    if (entry == nullptr) entry = RenderText(text);
    if (entry == nullptr) return;
    entry->lastUse = ++Text.useCounter;
    for (const auto& offset : EdgeOffsets) DrawTinted(*entry, x + offset[0], y + offset[1], edgeColour);
    DrawTinted(*entry, x, y, colour);
}

int TextWidth(const std::string& text)
{
    if (!Platform.started || text.empty()) return 0;
    TTF_Font* font = CurrentFont().measure;
    if (font == nullptr) return 0;
    SjisToUtf8(text, Text.utf8);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, Text.utf8.c_str(), &width, &height) != 0) return 0;
    return width;
}

void ShutdownText()
{
    for (CachedText& entry : Text.cache)
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    for (const SizedFont& font : Text.fonts) {
        if (font.measure != nullptr) TTF_CloseFont(font.measure);
        if (font.draw != nullptr) TTF_CloseFont(font.draw);
    }
    Text = TextState{};
}

void CountTextResources(PlatformResourceCounts& counts)
{
    for (const CachedText& entry : Text.cache) {
        if (entry.texture == nullptr) continue;
        ++counts.textTextures;
        counts.textureBytes += static_cast<size_t>(entry.width) * static_cast<size_t>(entry.height) * 4;
    }
}
