// The high-score table screen: the eight best scores with their dates, the
// newest one highlighted, between a fade in and a fade out.
#pragma once

#include <string>

// The screen's step, 0..5; 0 between visits.
extern int HighScoreStep;

// One frame of the screen, from the title scene while PlayMode is 2.
void RunHighScoreScreen();

// What row `row` shows: "1st".., the score as ten digits, the date as "YYYY/MM/DD".
std::string RankLabel(int row);
std::string RankScoreText(int row);
std::string RankDateText(int row);
