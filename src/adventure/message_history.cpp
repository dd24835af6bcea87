/*
 * Keeps the lines already shown and lets the reader page back through them. Entries are stored
 * oldest first, while scroll counts back from the newest, so the two meet as size - 1 - scroll.
 * Once OpenHistoryOnUp has set the open flag, UpdateHistory moves scroll or clears the flag, and
 * DrawHistory only reads the state.
 */
#include "adventure/message_history.h"

#include "adventure/reader_words.h"
#include "core/clock.h"
#include "core/filled_rectangle.h"
#include "core/input.h"
#include "platform/platform.h"

#include <algorithm>

namespace {

constexpr int ShadeOpacity = 232;
constexpr int HeadingY = 12;
// Entries fill the room between the heading and the hint, newest lowest.
constexpr int EntriesTop = 44;
constexpr int EntriesBottom = 440;
constexpr int HintY = 452;
constexpr int EntryGap = 10;
constexpr int FaceX = 26;
constexpr int MarkX = 612;
constexpr int MarkSize = 8;

bool Pressed(int code, int raw) { return GetButtonState(code, raw) == ButtonPressed; }

// The taller of face and text, so neither runs into the next entry; without a picture size the
// text alone decides.
int EntryHeight(const HistoryEntry& entry)
{
    int faceWidth = 0;
    int faceHeight = 0;
    if (!PictureSize(entry.face, faceWidth, faceHeight)) faceHeight = 0;
    const int textHeight = static_cast<int>(entry.lines.size()) * MessageLinePitch(SystemValues[SysFontSize]);
    return std::max(faceHeight, textHeight);
}

void DrawEntry(const HistoryEntry& entry, int top)
{
    DrawPicture(FaceX, top, entry.face, true);
    const int pitch = MessageLinePitch(SystemValues[SysFontSize]);
    for (size_t i = 0; i < entry.lines.size(); ++i)
        DrawText(MessageTextX, top + static_cast<int>(i) * pitch, entry.lines[i], MakeColour(255, 255, 255),
                 MakeColour(50, 50, 50));
}

// Small arrows at the right edge: more to read above, or below.
void DrawScrollMark(int y, bool up)
{
    // y is the mark's top edge either way: the lower mark, drawn at 432, has its tip at 440, level
    // with the entries' bottom.
    const int tipY = up ? y : y + MarkSize;
    const int baseY = up ? y + MarkSize : y;
    DrawFilledTriangle(MarkX, tipY, MarkX - MarkSize, baseY, MarkX + MarkSize, baseY, MakeColour(255, 255, 255));
}

} // namespace

void AddHistoryEntry(MessageHistory& history, int face, const MessageLines& lines, size_t keep)
{
    history.entries.push_back({face, lines});
    // The oldest go first: with keep 6, a seventh entry removes the one at the front. A keep of 0
    // means no limit.
    if (keep > 0 && history.entries.size() > keep)
        history.entries.erase(history.entries.begin(),
                              history.entries.end() - static_cast<std::ptrdiff_t>(keep));
}

void AddHistoryLines(MessageHistory& history, const MessageLines& lines)
{
    // With no entry to continue, the lines are dropped.
    if (history.entries.empty()) return;
    MessageLines& kept = history.entries.back().lines;
    kept.insert(kept.end(), lines.begin(), lines.end());
}

bool OpenHistoryOnUp(MessageHistory& history)
{
    if (history.entries.empty() || !Pressed(ButtonUp, 1)) return false;
    history.open = true;
    history.scroll = 0;
    return true;
}

void UpdateHistory(MessageHistory& history)
{
    const int oldest = static_cast<int>(history.entries.size()) - 1;
    if (Pressed(LogicalAttack, 0) || Pressed(LogicalPause, 0)) {
        history.open = false;
    } else if (Pressed(ButtonUp, 1)) {
        // Stops with the oldest entry lowest in view: six entries allow a scroll of 5. The inner
        // max keeps an empty history at 0.
        history.scroll = std::min(history.scroll + 1, std::max(oldest, 0));
    } else if (Pressed(ButtonDown, 1)) {
        if (history.scroll == 0) history.open = false;
        else history.scroll -= 1;
    }
}

void DrawHistory(const MessageHistory& history)
{
    SetBlend(BlendAlpha, ShadeOpacity);
    FillRectangle(0, 0, ScreenWidth, ScreenHeight, MakeColour(8, 8, 20));
    SetBlend(BlendNone, 0);
    const std::string heading = ReaderText(ReaderWord::HistoryHeading);
    DrawText(ScreenWidth / 2 - TextWidth(heading) / 2, HeadingY, heading, MakeColour(255, 208, 72),
             MakeColour(50, 50, 50));

    int bottom = EntriesBottom;
    int index = static_cast<int>(history.entries.size()) - 1 - history.scroll;
    // Stacks entries upwards from the bottom. With entries 80 high the tops are 360, 270, 180 and
    // 90; a fifth would start at 0, above 44, and ends the loop.
    for (; index >= 0; --index) {
        const HistoryEntry& entry = history.entries[static_cast<size_t>(index)];
        const int top = bottom - EntryHeight(entry);
        // The newest entry in view is always drawn, even one taller than the room.
        if (top < EntriesTop && bottom != EntriesBottom) break;
        DrawEntry(entry, std::max(top, EntriesTop));
        bottom = top - EntryGap;
    }
    // The index is still 0 or more only if the loop broke off at an entry that did not fit.
    if (index >= 0) DrawScrollMark(EntriesTop, true);
    if (history.scroll > 0) DrawScrollMark(EntriesBottom - MarkSize, false);
    DrawReaderLine(ReaderText(ReaderWord::HistoryHint), HintY);
}
