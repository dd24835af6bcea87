// The fixture stage made into a battle: two grunts and a boss on the ground
// before the pit, the effect kinds their hits, bursts and explosions need,
// and the pictures of the status display, the results tally and the game over.
#pragma once

#include <string>

// Who stands where, in world pixels, and what each is worth.
struct FixtureBattleLayout {
    static constexpr int gruntKind = 0;
    static constexpr int bossKind = 1;
    static constexpr int gruntX[2] = {192, 288};  // two points of one grunt each, placed at once
    static constexpr int bossX = 352;             // a chance point: the boss emerges once play runs
    static constexpr int gruntWidth = 32;
    static constexpr int gruntHeight = 48;
    static constexpr int bossWidth = 64;
    static constexpr int bossHeight = 64;
    static constexpr int gruntLife = 10;
    static constexpr int bossLife = 60;
    static constexpr int gruntScore = 151;
    static constexpr int bossScore = 1001;
    static constexpr int gruntContactDamage = 4;
    static constexpr int bossContactDamage = 10;
};

// Writes the fixture stage (MakeFixtureStage) and turns it into the battle,
// on top of MakeFixtureGame. False on failure.
bool MakeFixtureBattle(const std::string& dir);
