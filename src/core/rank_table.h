// The high-score table: eight rows, best first, each with the local date and
// time it was made; and offering a finished game's score to it.
#pragma once

#include <array>
#include <cstdint>

// When a score was made, in local time. Every field is what the row stores.
struct RankDate {
    uint16_t year = 0;
    uint16_t month = 0;       // 1..12
    uint16_t dayOfWeek = 0;   // 0 Sunday .. 6 Saturday
    uint16_t day = 0;         // day of the month
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    uint16_t millisecond = 0;
};

struct RankEntry {
    uint32_t score = 0;
    RankDate date;
};

constexpr int RankRowCount = 8;
// Row 0 is the best; scores compare as unsigned numbers.
extern std::array<RankEntry, RankRowCount> RankTable;

// The local date and time now.
RankDate LocalDateNow();

// Puts `score` made at `date` before the first row with a strictly lower score
// (equal scores stay above it, the last row drops out) and sets RankPosition to
// that row; a score that beats no row changes nothing. Does not write the file.
void InsertRankEntry(uint32_t score, const RankDate& date);

// The game's offer at game over and after the last stage: inserts the score
// with the local time now and rewrites RankData.dat whether or not it entered.
void OfferScore(uint32_t score);
