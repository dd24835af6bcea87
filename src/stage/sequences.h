// The action stage's sequences outside ordinary play: the title card, the
// Ready display, the player going down, the game over, the boss explosions
// and the results tally. Each keeps its own sub-phase and millisecond timer
// and starts at sub-phase 0.
#pragma once

#include <vector>

struct SequenceState {
    int phase = 0;
    int timer = 0;
};

extern SequenceState StageStartSequence;
extern SequenceState ReadySequence;
extern SequenceState PlayerDownSequence;
extern SequenceState GameOverSequence;
extern SequenceState BossDefeatedSequence;  // timer: the state's own clock, never reset
extern SequenceState ResultsSequence;

// A triangle of the player's shattered figure.
struct Fragment {
    int x[3] = {0, 0, 0};
    int y[3] = {0, 0, 0};
    int vx = 0;
    int vy = 0;
    unsigned colour = 0;
};
extern std::vector<Fragment> PlayerFragments;

void RunStageStart();
void RunReady();
void RunPlayerDown();
void RunGameOver();
void RunBossDefeated();
void RunResults();

// Every sequence back at sub-phase 0 with its timer at 0 (a new game, tests).
void ResetSequences();
