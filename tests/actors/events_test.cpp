// In-stage events: triggers, control events with their walk, dialogue timing
// and skipping, and one play per stage load.
#include "action_world.h"

#include "actors/action_flow.h"
#include "actors/events.h"
#include "app/clock.h"
#include "app/input.h"
#include "stage/map.h"
#include "stage/player.h"

namespace {

class Events_ : public ActionWorld {
protected:
    EventDef& AddEvent(int pointX, std::vector<std::string> lines, int flags = 0, int walkFrames = 0)
    {
        EventDef event;
        event.texts = std::move(lines);
        event.faceIndexes.assign(event.texts.size(), -1);
        event.pointX = pointX;
        event.pointY = 100;
        event.eventFlags = flags;
        event.walkFrames = walkFrames;
        StageEvents.push_back(event);
        return StageEvents.back();
    }
    // Frames of 100 ms with the triggers, the event update and `mask` pressed.
    void Frames(int count, int ms = 100, int mask = 0)
    {
        for (int i = 0; i < count; ++i) {
            FeedInput(mask);
            Tick(ms);
            CheckEventTriggers();
            if (ActionState == Playing || ActionState == EventControl) UpdateEvents();
        }
    }
};

const std::string Line20(20, 'a');

TEST_F(Events_, PointComesIntoViewOnlyInPlay)
{
    AddEvent(700, {Line20});
    Frames(1);
    EXPECT_EQ(ActiveEvent, -1);
    ScrollX = 100;
    ActionState = Ready;
    Frames(1);
    EXPECT_EQ(ActiveEvent, -1);
    ActionState = Playing;
    Frames(1);
    EXPECT_EQ(ActiveEvent, 0);
    EXPECT_EQ(StageEvents[0].triggered, 1);
    EXPECT_EQ(ActionState, Playing);  // a dialogue alone leaves play running
}

TEST_F(Events_, TwentyByteLineLastsThreeSecondsAndTheButtonDoesNotSkipIt)
{
    AddEvent(100, {Line20, Line20});
    Frames(1, 100);  // starts, shows line 0 for 100 ms
    Frames(28, 100, 0x10);
    EXPECT_EQ(ActiveEvent, 0);
    Frames(1, 100);  // 3000 ms: on to the second line
    Frames(29, 100);
    EXPECT_EQ(ActiveEvent, 0);
    Frames(1, 100);
    EXPECT_EQ(ActiveEvent, -1);
}

TEST_F(Events_, ControlEventWalksThenTalksAndTheButtonSkips)
{
    AddEvent(100, {Line20, Line20}, 1, -30);
    GamePlayer.actor.facing = 1;
    Frames(1, 16);
    EXPECT_EQ(ActionState, EventControl);
    EXPECT_EQ(ControlLock, 3);
    int walked = 1;
    while (GamePlayer.actor.requestedMotion == MotionEventWalk && walked < 100) {
        EXPECT_EQ(GamePlayer.actor.facing, 0);
        GamePlayer.actor.requestedMotion = 0;  // the player update takes it each frame
        Frames(1, 16);
        ++walked;
    }
    EXPECT_EQ(walked, 31);
    // The button now skips each line at once.
    Frames(1, 16, 0x10);
    Frames(1, 16, 0);
    Frames(1, 16, 0x10);
    EXPECT_EQ(ActiveEvent, -1);
    EXPECT_EQ(ActionState, Playing);
    EXPECT_EQ(ControlLock, 0);
}

TEST_F(Events_, ControlEventReplacesARunningDialogue)
{
    AddEvent(100, {Line20});
    AddEvent(800, {Line20}, 1, 0);
    Frames(2);
    EXPECT_EQ(ActiveEvent, 0);
    ScrollX = 300;
    Frames(1);
    EXPECT_EQ(ActiveEvent, 1);
    EXPECT_EQ(ActionState, EventControl);
}

TEST_F(Events_, NoReplayAfterARespawn)
{
    AddEvent(100, {Line20}, 1, 0);
    Frames(2);
    CancelActiveEvent();
    ActionState = Playing;
    ControlLock = 0;
    Frames(5);
    EXPECT_EQ(ActiveEvent, -1);
    EXPECT_EQ(ActionState, Playing);
}

}  // namespace
