/*
 * Looks up the stage's music handles, giving -1 for a missing track, and stops both tracks
 * together.
 */
#include "actors/stage_music.h"

#include "platform/platform.h"
#include "world/map.h"

int StageMusicHandle(int which)
{
    if (which < 0 || which >= static_cast<int>(Stage.musicHandles.size())) {
        return -1;
    }
    return Stage.musicHandles[which];
}

void StopStageMusic()
{
    StopSound(StageMusicHandle(MusicStage));
    StopSound(StageMusicHandle(MusicBoss));
}
