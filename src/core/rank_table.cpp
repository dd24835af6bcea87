#include "core/rank_table.h"

#include "core/game_state.h"
#include "core/saved_data.h"

#include <ctime>
#include <utility>

std::array<RankEntry, RankRowCount> RankTable{};

RankDate LocalDateNow()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    RankDate date;
    date.year = static_cast<uint16_t>(local.tm_year + 1900);
    date.month = static_cast<uint16_t>(local.tm_mon + 1);
    date.dayOfWeek = static_cast<uint16_t>(local.tm_wday);
    date.day = static_cast<uint16_t>(local.tm_mday);
    date.hour = static_cast<uint16_t>(local.tm_hour);
    date.minute = static_cast<uint16_t>(local.tm_min);
    // A leap second (60) is kept as it is: the row only shows the date.
    date.second = static_cast<uint16_t>(local.tm_sec);
    date.millisecond = static_cast<uint16_t>(now.tv_nsec / 1000000);
    return date;
}

void InsertRankEntry(uint32_t score, const RankDate& date)
{
    // The new entry is carried down the table: it swaps into the first row it
    // beats, and the row it pushed out is carried on to the next, and so on.
    RankEntry carried{score, date};
    bool first = true;
    for (int row = 0; row < RankRowCount; ++row) {
        if (first && RankTable[row].score < score) {
            RankPosition = row;
            first = false;
        }
        if (RankTable[row].score < carried.score) std::swap(carried, RankTable[row]);
    }
}

void OfferScore(uint32_t score)
{
    InsertRankEntry(score, LocalDateNow());
    WriteRankData();
}
