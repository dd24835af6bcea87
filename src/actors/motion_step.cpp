// The order inside a motion step is the game's: flash, advance, the due
// frame's effects then sounds, the frame drawn, the blend cleared, the attack.
#include "actors/motion_step.h"

#include "actors/damage.h"
#include "actors/effects.h"
#include "core/resource_registry.h"
#include "platform/platform.h"
#include "world/motion.h"

namespace {

void FireFrameEvents(const MotionDef& motion, const ActorDef& def, const Actor& actor, int frame)
{
    for (const MotionEffect& effect : motion.effects) {
        if (effect.frame == frame) {
            SpawnEffectFromActor(actor.x, actor.y, actor.facing, def, effect.offsetX, effect.offsetY,
                                 effect.effectKind);
        }
    }
    for (const MotionSound& sound : motion.sounds) {
        if (sound.frame == frame) PlaySoundByIndex(sound.soundIndex);
    }
}

} // namespace

bool StepMotion(int motionNumber, const ActorDef& def, Actor& actor)
{
    // A motion the definition lacks is nothing to play.
    if (motionNumber < 0 || motionNumber >= static_cast<int>(def.motions.size())) return false;
    const MotionDef& motion = def.motions[static_cast<size_t>(motionNumber)];
    SetHitFlash(actor);
    const MotionAdvance advance = AdvanceMotion(motionNumber, def, actor);
    if (advance.eventFrame >= 0) FireFrameEvents(motion, def, actor, advance.eventFrame);
    DrawMotionFrame(motion, actor);
    SetBlend(BlendNone, 0);
    if (motion.attackPower > 0) ResolveAttack(def, motion.attackPower, actor);
    return advance.wrapped;
}
