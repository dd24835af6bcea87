// The current stage's two music tracks, looked up safely: a stage whose music
// table is short plays nothing rather than reading past it.
#pragma once

// The two tracks of a stage, in the order the stage loading fills them.
enum StageMusic : int { MusicStage = 0, MusicBoss = 1 };

// MusicStage or MusicBoss; -1 when the table lacks it.
int StageMusicHandle(int which);

// Stops the stage music and the boss music.
void StopStageMusic();
