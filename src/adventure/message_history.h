// What was said so far, for the reader to read back: the story scene's pages,
// or the last few lines of the in-stage dialogue. Shown over the scene, newest
// at the bottom, scrolled with up and down.
#pragma once

#include "adventure/message_layout.h"

#include <cstddef>
#include <vector>

struct HistoryEntry {
    int face = -1;      // picture handle, -1 for none
    MessageLines lines; // as they were shown
};

struct MessageHistory {
    std::vector<HistoryEntry> entries;  // oldest first
    bool open = false;
    int scroll = 0;                     // entries hidden below the view; 0 shows the newest
};

// A new speech: a page starting, a dialogue line shown. With a limit, only the
// newest `keep` entries stay.
void AddHistoryEntry(MessageHistory& history, int face, const MessageLines& lines, size_t keep = 0);
// More lines of the newest entry, shown as its page went on.
void AddHistoryLines(MessageHistory& history, const MessageLines& lines);

// Up, newly pressed: the history opens on its newest entry. True when it did.
bool OpenHistoryOnUp(MessageHistory& history);
// One frame of the open history: up and down scroll; attack, pause, or down
// with nothing newer to show close it.
void UpdateHistory(MessageHistory& history);

// The history over whatever the screen shows.
void DrawHistory(const MessageHistory& history);
