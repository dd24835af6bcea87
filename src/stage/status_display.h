// The status display over the stage (time, score, weapon, spare lives, life
// gauge) and the stage clock it runs: the count-down, the time bonus and the
// time-over damage.
#pragma once

#include <string>

// The texts as shown.
std::string TimeText(int seconds);
std::string ScoreText(int score);
std::string WeaponText(int weapon, int uses);
std::string SpareLivesText(int lives);

// Gauge box i of a life gauge: -1 empty, 0 full, otherwise the width in
// pixels of the partly filled gauge drawn in it (unit u per life point).
constexpr int GaugeBoxFull = 0;
constexpr int GaugeBoxEmpty = -1;
int GaugeBoxFill(int life, int box, int unit);
int GaugeBoxCount(int maxLife);
int GaugeBoxX(int box);

// Clamps Score to 0 ... 1999999999 and stores it back.
int ClampScore();

// Runs the clock and draws the display; once per frame after the front layer.
void RunStatusDisplay();
