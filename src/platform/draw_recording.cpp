// Noting what a frame asks of SDL, and asking it again with nothing of ours in
// between: the benchmarks set our frame beside the bare SDL calls it comes to,
// so what the layer adds on top of SDL's own blitting shows on its own.
#include "platform/platform_state.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

enum class DrawCall { Blit, Copy, Triangle };

struct RecordedDraw {
    DrawCall call = DrawCall::Copy;
    SDL_Surface* surface = nullptr;   // Blit
    SDL_Texture* texture = nullptr;   // Copy
    SDL_Rect from{};
    bool wholeSource = false;         // Copy: the whole texture, no source rectangle
    SDL_Rect to{};
    double degrees = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    Uint8 red = 255, green = 255, blue = 255, alpha = 255;
    std::array<SDL_Vertex, 3> corners{};   // Triangle
};

struct DrawRecording {
    int wanted = 0;                                   // whole frames to keep
    std::vector<RecordedDraw> current;                // the frame being drawn
    std::vector<std::vector<RecordedDraw>> frames;    // the whole frames kept
    bool inFrame = false;
};

DrawRecording Recording;

void Note(const RecordedDraw& draw)
{
    if (Recording.inFrame) Recording.current.push_back(draw);
}

void ReplayCopy(const RecordedDraw& draw)
{
    SDL_SetTextureBlendMode(draw.texture, draw.mode);
    SDL_SetTextureColorMod(draw.texture, draw.red, draw.green, draw.blue);
    SDL_SetTextureAlphaMod(draw.texture, draw.alpha);
    const SDL_Rect* from = draw.wholeSource ? nullptr : &draw.from;
    if (draw.degrees == 0.0 && draw.flip == SDL_FLIP_NONE)
        SDL_RenderCopy(Platform.renderer, draw.texture, from, &draw.to);
    else
        SDL_RenderCopyEx(Platform.renderer, draw.texture, from, &draw.to, draw.degrees, nullptr, draw.flip);
}

// One frame as bare SDL calls: the clear, the draws, the copy into the
// presented screen.
void ReplayFrame(const std::vector<RecordedDraw>& frame)
{
    SDL_SetRenderDrawColor(Platform.renderer, 0, 0, 0, 255);
    SDL_RenderClear(Platform.renderer);
    for (const RecordedDraw& draw : frame) {
        if (draw.call == DrawCall::Blit) {
            SDL_Rect from = draw.from, to = draw.to;
            SDL_BlitSurface(draw.surface, &from, Platform.screenSurface, &to);
        } else if (draw.call == DrawCall::Copy) {
            ReplayCopy(draw);
        } else {
            SDL_SetRenderDrawBlendMode(Platform.renderer, draw.mode);
            SDL_RenderGeometry(Platform.renderer, nullptr, draw.corners.data(), 3, nullptr, 0);
        }
    }
    SDL_RenderFlush(Platform.renderer);
    std::memcpy(Platform.presentedSurface->pixels, Platform.screenSurface->pixels,
                static_cast<size_t>(Platform.screenSurface->pitch) * ScreenHeight);
}

} // namespace

void SetDrawRecording(int frames)
{
    Platform.recordingDraws = frames > 0;
    Recording = DrawRecording{};
    Recording.wanted = frames;
}

void RecordFrameStart()
{
    Recording.current.clear();
    Recording.inFrame = static_cast<int>(Recording.frames.size()) < Recording.wanted;
}

void RecordFrameEnd()
{
    if (!Recording.inFrame) return;
    Recording.frames.push_back(std::move(Recording.current));
    Recording.current.clear();
    Recording.inFrame = false;
}

// A texture or surface went away: the frames kept so far may name it, so they
// are dropped and recording starts over.
void RecordSomethingGone()
{
    Recording.frames.clear();
    Recording.current.clear();
    Recording.inFrame = false;
}

void RecordBlit(SDL_Surface* surface, const SDL_Rect& from, const SDL_Rect& to)
{
    RecordedDraw draw;
    draw.call = DrawCall::Blit;
    draw.surface = surface;
    draw.from = from;
    draw.to = to;
    Note(draw);
}

void RecordCopy(SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect& to, double degrees,
                SDL_RendererFlip flip)
{
    RecordedDraw draw;
    draw.texture = texture;
    draw.wholeSource = from == nullptr;
    if (from != nullptr) draw.from = *from;
    draw.to = to;
    draw.degrees = degrees;
    draw.flip = flip;
    SDL_GetTextureBlendMode(texture, &draw.mode);
    SDL_GetTextureColorMod(texture, &draw.red, &draw.green, &draw.blue);
    SDL_GetTextureAlphaMod(texture, &draw.alpha);
    Note(draw);
}

void RecordTriangle(const SDL_Vertex* corners, SDL_BlendMode mode)
{
    RecordedDraw draw;
    draw.call = DrawCall::Triangle;
    draw.mode = mode;
    std::copy(corners, corners + 3, draw.corners.begin());
    Note(draw);
}

int RecordedFrames()
{
    return static_cast<int>(Recording.frames.size());
}

size_t RecordedDrawCalls()
{
    size_t calls = 0;
    for (const auto& frame : Recording.frames) calls += frame.size();
    return calls;
}

bool ReplayRecordedFrames()
{
    if (!Platform.started || Platform.screenSurface == nullptr || Recording.frames.empty()) return false;
    for (const auto& frame : Recording.frames) ReplayFrame(frame);
    return true;
}
