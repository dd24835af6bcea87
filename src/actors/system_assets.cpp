/*
 * Holds the system pictures and sound handles, and ignores sound indexes out of range.
 */
#include "actors/system_assets.h"

#include "platform/platform.h"

ActionPictures SystemPictures;
int SystemSounds[SystemSoundCount] = {-1, -1, -1, -1, -1, -1, -1};

void PlaySystemSound(int index)
{
    if (index >= 0 && index < SystemSoundCount) PlaySound(SystemSounds[index], false);
}
