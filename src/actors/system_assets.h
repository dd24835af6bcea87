// The action stage's system pictures and sounds: the Ready and pause pictures,
// the message board, the status gauges and labels, and the short sounds of
// landing, hurt, emerging and pick-ups. The start-up loading fills them.
#pragma once

struct ActionPictures {
    int ready = -1;
    int pause = -1;
    int messageBoard = -1;
    int life[3] = {-1, -1, -1};
    int gaugeUnit = 0;    // width of the first life picture / 10
    int gaugeHeight = 0;  // its height
    int gameOver = -1;
    int stageClear = -1;
    int bonus[4] = {-1, -1, -1, -1};  // label cells, top first
};
extern ActionPictures SystemPictures;

enum SystemSound : int {
    SoundTouchGround = 0,
    SoundPlayerDamage = 1,
    SoundPlayerDown1 = 2,
    SoundPlayerDown2 = 3,
    SoundEmerge = 4,
    SoundGetWeapon = 5,
    SoundGetItem = 6,
    SystemSoundCount = 7,
};
extern int SystemSounds[SystemSoundCount];
// Plays a system sound once from its start.
void PlaySystemSound(int index);
