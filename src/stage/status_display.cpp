/*
 * Runs the stage clock and draws the status texts and life gauge. RunStatusDisplay advances the
 * clock first, because the seconds it returns decide the time colour and the time-over damage,
 * which is dealt before the gauge reads the player's life. The text and gauge helpers work from
 * their arguments alone.
 */
#include "stage/status_display.h"

#include <algorithm>
#include <cstdio>

#include "actors/bonuses.h"
#include "actors/damage.h"
#include "actors/player.h"
#include "actors/system_assets.h"
#include "core/clock.h"
#include "core/game_state.h"
#include "platform/platform.h"
#include "stage/run_timing.h"
#include "stage/stage_tables.h"
#include "world/action_state.h"

namespace {

constexpr int ScoreLimit = 1999999999;
constexpr int TimeOverDamage = 100;
constexpr int LifePerBox = 10;

std::string Format(const char* format, int value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::string TimeText(int seconds) { return Format("Time_%03d", seconds); }
std::string ScoreText(int score) { return Format("SCORE : %010d", score); }

std::string WeaponText(int weapon, int uses)
{
    if (weapon == WeaponHeatVulcan) return "H-VULCAN : " + std::to_string(uses);
    if (weapon == WeaponFlameEdge) return "F-EDGE   : " + std::to_string(uses);
    return "";
}

// The life in play is not counted as spare: 3 lives show 02, and 0 lives show 00.
std::string SpareLivesText(int lives) { return Format("%02d", std::max(0, lives - 1)); }

int GaugeBoxFill(int life, int box, int unit)
{
    if (life >= LifePerBox * box + LifePerBox) return GaugeBoxFull;
    // Life 25 with unit 9 fills boxes 0 and 1 and gives box 2 a width of 5 * 9 + 4 = 49. At life
    // 20 the strict test leaves box 2 empty.
    if (life > LifePerBox * box) return (life % LifePerBox) * unit + 4;
    return GaugeBoxEmpty;
}

// Rounds up, so a maximum of 35 gets 4 boxes.
int GaugeBoxCount(int maxLife) { return (maxLife + 9) / LifePerBox; }
int GaugeBoxX(int box) { return 90 + 101 * box; }

int ClampScore()
{
    Score = std::clamp(Score, 0, ScoreLimit);
    return Score;
}

namespace {

// Counts down in play and keeps the time bonus current; returns the seconds shown.
int RunStageClock()
{
    if (ActionState != Playing) {
        return RemainingTime / 1000;
    }
    RemainingTime -= ElapsedMs;
    // Each whole second used costs 10 points: 395500 ms left of 400000 is 4 seconds, so 40 off
    // StartingBonus.
    int used = (StageTableEntry(StageTimeLimit, CurrentStage) - RemainingTime) / 1000;
    TimeBonus = std::max(0, StartingBonus - 10 * used);
    return std::max(0, RemainingTime) / 1000;
}

void DrawLifeGauge()
{
    const ActionPictures& pictures = SystemPictures;
    int life = GamePlayer.actor.life;
    for (int box = 0; box < GaugeBoxCount(PlayerDef.life); ++box) {
        int x = GaugeBoxX(box);
        DrawPicture(x, 30, pictures.life[1], true);
        int fill = GaugeBoxFill(life, box, pictures.gaugeUnit);
        if (fill == GaugeBoxFull) {
            DrawPicture(x, 30, pictures.life[2], true);
        } else if (fill != GaugeBoxEmpty) {
            DrawPictureRegion(x, 30, 0, 0, fill, pictures.gaugeHeight, pictures.life[2], true);
        }
        DrawPicture(x, 30, pictures.life[0], true);
    }
}

}  // namespace

void RunStatusDisplay()
{
    const unsigned white = MakeColour(255, 255, 255);
    const unsigned edge = 0;
    int seconds = RunStageClock();
    unsigned timeColour = white;
    if (seconds <= 0) {
        // Whole seconds reach 0 once fewer than 1000 ms remain; the damage call then repeats on
        // every frame spent in Playing.
        if (ActionState == Playing) {
            DamagePlayer(TimeOverDamage);
        }
        timeColour = MakeColour(255, 0, 0);
    }
    DrawText(530, 5, TimeText(seconds), timeColour, edge);
    DrawText(95, 5, ScoreText(ClampScore()), white, edge);
    DrawText(350, 5, WeaponText(GamePlayer.weapon, GamePlayer.weaponUses), white, edge);
    DrawText(30, 30, SpareLivesText(GamePlayer.lives), white, edge);
    DrawStatusTimer();
    DrawLifeGauge();
}
