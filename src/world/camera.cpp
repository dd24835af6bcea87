// The camera: the view keeps the player a little left of and above its
// centre, never leaves the stage, and remembers the checkpoint in view.
#include "world/map.h"

#include <algorithm>

#include "platform/platform.h"

namespace {

int ClampScroll(int value, int maximum) { return std::max(0, std::min(value, maximum)); }

} // namespace

void FollowCamera(int targetX, int targetY)
{
    ScrollX = ClampScroll(targetX - CameraLeadX, Stage.maxScrollX);
    ScrollY = ClampScroll(targetY - CameraLeadY, Stage.maxScrollY);
    UpdateCheckpoint();
}

void UpdateCheckpoint()
{
    for (size_t i = 0; i < Stage.checkpoints.size(); ++i) {
        const Checkpoint& point = Stage.checkpoints[i];
        if (InView(point.x, point.y, 1)) CurrentCheckpoint = static_cast<int>(i);
    }
}

bool InView(int x, int y, int screens)
{
    const int sx = x - ScrollX;
    const int sy = y - ScrollY;
    return ScreenWidth - screens * ScreenWidth <= sx && sx < screens * ScreenWidth &&
           ScreenHeight - screens * ScreenHeight <= sy && sy < screens * ScreenHeight && InWorld(x, y);
}
