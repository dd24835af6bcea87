// The player going down: the figure shown colour-inverted in its motion 7 for
// a second, then shattered into 80 drifting triangles, then the fade-out into
// the next Ready display or the game over.
#include "actors/effects.h"
#include "actors/motion_step.h"
#include "actors/player.h"
#include "actors/stage_music.h"
#include "actors/system_assets.h"
#include "core/clock.h"
#include "core/fade.h"
#include "platform/platform.h"
#include "stage/sequences.h"
#include "world/action_state.h"
#include "world/map.h"

SequenceState PlayerDownSequence;
std::vector<Fragment> PlayerFragments;

namespace {

constexpr int FragmentCount = 80;
constexpr int InvertedMs = 1000;
constexpr int ShatteredMs = 4000;
constexpr int DownMotion = MotionHurt;

// StepMotion advances the animation as well as drawing it, so this may run only once a frame. The
// blend is put back afterwards, or whatever is drawn next would come out inverted too.
void DrawInvertedFigure()
{
    SetBlend(BlendInvertedAlpha, 255);
    StepMotion(DownMotion, PlayerDef, GamePlayer.actor);
    SetBlend(BlendNone, 0);
}

Fragment MakeFragment(int centreX, int centreY)
{
    Fragment fragment;
    for (int corner = 0; corner < 3; ++corner) {
        fragment.x[corner] = centreX + RandomUpTo(20);
        fragment.y[corner] = centreY + RandomUpTo(20);
    }
    // Draws again only when both speeds come out 0, since such a triangle would never drift; 0 on
    // one axis alone is fine.
    do {
        fragment.vx = RandomUpTo(15) - 7;
        fragment.vy = RandomUpTo(15) - 7;
    } while (fragment.vx == 0 && fragment.vy == 0);
    // Named variables fix the order of the random draws: C++ leaves the evaluation order of
    // function arguments unspecified, so calls placed inside MakeColour could swap channels
    // between compilers.
    int red = RandomUpTo(255);
    int green = RandomUpTo(255);
    int blue = RandomUpTo(255);
    fragment.colour = MakeColour(red, green, blue);
    return fragment;
}

void Shatter()
{
    const Actor& player = GamePlayer.actor;
    // Map position less scroll gives screen position: x 500, ScrollX 300 and halfWidth 16 give
    // 216. The fragments stay in screen coordinates from here on and do not follow later
    // scrolling.
    int centreX = player.x - ScrollX + PlayerDef.halfWidth;
    int centreY = player.y - ScrollY + PlayerDef.halfHeight;
    // The list outlives the sequence, so the triangles of an earlier fall are still in it.
    PlayerFragments.clear();
    for (int i = 0; i < FragmentCount; ++i) {
        PlayerFragments.push_back(MakeFragment(centreX, centreY));
    }
    PlaySystemSound(SoundPlayerDown2);
}

void DrawFragments()
{
    for (Fragment& fragment : PlayerFragments) {
        DrawFilledTriangle(fragment.x[0], fragment.y[0], fragment.x[1], fragment.y[1], fragment.x[2],
                           fragment.y[2], fragment.colour);
        // Moved after drawing, so the first frame shows the triangles where they were made. The
        // speeds are pixels per frame, while the length of the phase is measured in milliseconds.
        for (int corner = 0; corner < 3; ++corner) {
            fragment.x[corner] += fragment.vx;
            fragment.y[corner] += fragment.vy;
        }
    }
}

}  // namespace

void RunPlayerDown()
{
    SequenceState& sequence = PlayerDownSequence;
    // Added before the switch, so each timed phase counts the current frame before it compares; a
    // phase change sets the timer back to 0 to start the next wait afresh.
    sequence.timer += ElapsedMs;
    switch (sequence.phase) {
    case 0:
        RemovePlayerEffects();
        // RespawnSetup sets this back to 0 before play resumes.
        GamePlayer.actor.blinkTimer = 9999999;
        DrawInvertedFigure();
        StopStageMusic();
        PlaySystemSound(SoundPlayerDown1);
        sequence.phase = 1;
        sequence.timer = 0;
        break;
    case 1:
        DrawInvertedFigure();
        if (sequence.timer > InvertedMs) {
            sequence.phase = 2;
            sequence.timer = 0;
        }
        break;
    case 2:
        Shatter();
        sequence.phase = 3;
        sequence.timer = 0;
        break;
    case 3:
        DrawFragments();
        if (sequence.timer > ShatteredMs) {
            sequence.phase = 4;
            sequence.timer = 0;
            SetFade(FadeToPicture, 3);
        }
        break;
    default:
        if (FadeMode == FadeNone) {
            // Phase and timer are cleared before the state changes, so the next fall starts at the
            // set-up. Lives are only read here: with 1 left the Ready display follows, with 0 the
            // game over.
            sequence.phase = 0;
            sequence.timer = 0;
            ActionState = GamePlayer.lives > 0 ? Ready : GameOver;
        }
        break;
    }
}
