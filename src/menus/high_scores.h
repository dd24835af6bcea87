// The high-score table screen: the eight best scores with their dates, the
// newest one highlighted, the ones with a replay marked, between a fade in and
// a fade out.
#pragma once

#include <string>

// The screen's step, 0..5; 0 between visits.
extern int HighScoreStep;

// One frame of the screen, from the title scene while PlayMode is 2. A row
// whose run was kept as a replay has a mark; while the screen waits, down
// chooses among those rows and special attack asks for the chosen one's replay.
void RunHighScoreScreen();

// The row whose replay the player asked to watch this frame, else -1: the game
// on top starts it (and sets this back to -1).
extern int HighScoreReplayAsked;

// What row `row` shows: "1st".., the score as ten digits, the date as "YYYY/MM/DD".
std::string RankLabel(int row);
std::string RankScoreText(int row);
std::string RankDateText(int row);
