// The words the story scenes add around the pages for the reader: the hint
// line, the history's heading and hint, the skip bar's label and the question
// before skipping a scene not yet read. In the current language, Shift-JIS,
// with the keys or buttons bound now named in them.
#pragma once

#include <string>
#include <vector>

enum class ReaderWord {
    PageHint,       // on a page the reader has left alone for a while
    HistoryHeading, // above the history
    HistoryHint,    // under the history
    SkipLabel,      // beside the skip bar
    SkipQuestion,   // asked before skipping a scene never finished
    SkipAnswers,    // under the question
};

std::string ReaderText(ReaderWord word);

// Draws `text` centred on the screen with its top at `y`, on a dark strip so it
// reads over any picture.
void DrawReaderLine(const std::string& text, int y);
// Lines centred one under the other on one dark panel, the first one's top at `y`.
void DrawReaderPanel(const std::vector<std::string>& lines, int y);
