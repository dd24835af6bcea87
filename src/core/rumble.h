// The rumbles: what shakes the player's controller, how hard and for how long,
// scaled by the rumble setting (0 off .. 10 full, see Settings).
#pragma once

enum class RumbleCause {
    PlayerHurt,   // the player takes damage and stands
    BossHit,      // a boss takes a hit and stands
    BossFall,     // a boss's last hit
    PlayerDown,   // the player loses a life: the long one
};

// Asks the controller for the cause's rumble; nothing at setting 0.
void Rumble(RumbleCause cause);

// The strength (0..65535) a cause asks for at `level` 0..10.
int RumbleStrength(RumbleCause cause, int level);
// How long a cause's rumble lasts, in milliseconds.
int RumbleMs(RumbleCause cause);
