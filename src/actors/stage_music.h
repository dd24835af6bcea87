// The current stage's two music tracks, looked up safely: a stage whose music
// table is short plays nothing rather than reading past it.
#pragma once

// MusicStage or MusicBoss (stage/stage_loading.h); -1 when the table lacks it.
int StageMusicHandle(int which);

// Stops the stage music and the boss music.
void StopStageMusic();
