// Effects: spawning from actors and at positions, animation with loops and
// loop sounds, movement, drawing, and the hits of both sides.
#include "actors/effects.h"

#include "actors/damage.h"
#include "actors/enemies.h"
#include "actors/player.h"
#include "actors/velocity.h"
#include "core/resource_registry.h"
#include "platform/platform.h"
#include "world/action_state.h"
#include "world/boxes.h"
#include "world/map.h"

std::vector<EffectDef> EffectKinds;
// Updated and drawn in list order. Adding an effect may move the storage, so hold an index rather
// than a reference across a spawn.
std::vector<Effect> Effects;

namespace {

bool KindExists(int kind) { return kind >= 0 && kind < static_cast<int>(EffectKinds.size()); }

// Effects are only made where they could still come into view.
bool SpawnVisible(int x, int y)
{
    int sx = x - ScrollX;
    int sy = y - ScrollY;
    // Tests the top-left corner only, with a margin of one screen on every side; both limits are
    // exclusive.
    return -ScreenWidth < sx && sx < 2 * ScreenWidth && -ScreenHeight < sy && sy < 2 * ScreenHeight;
}

// The kind must already be checked, as it indexes EffectKinds directly. An effect added during
// UpdateEffects goes to the end and gets its first update in that same pass.
void Append(int kind, int side, int mirrored, int x, int y, Velocity velocity)
{
    const EffectDef& def = EffectKinds[kind];
    PlaySoundByIndex(def.soundIndex);
    Effect effect;
    effect.kind = kind;
    effect.state = EffectNew;
    effect.side = side;
    effect.mirrored = mirrored;
    effect.loopsLeft = def.loopCount;
    effect.x = x;
    effect.y = y;
    effect.vx = velocity.vx;
    effect.vy = velocity.vy;
    Effects.push_back(effect);
}

}  // namespace

void SpawnEffectFromActor(int actorX, int actorY, int facing, const ActorDef& def, int offsetX, int offsetY,
                          int kind)
{
    if (!KindExists(kind)) {
        return;
    }
    const EffectDef& effect = EffectKinds[kind];
    int h = effect.offsetX + offsetX;
    // Centres the effect on the actor, then shifts it forwards. With actorX 100, half widths 16
    // and 8 and h 10, x is 118 facing right and 98 otherwise; the vertical offset does not turn.
    int x = actorX + def.halfWidth - effect.halfWidth + (facing == FacingRight ? h : -h);
    int y = actorY + def.halfHeight - effect.halfHeight + offsetY + effect.offsetY;
    Velocity velocity = VelocityFromAngle(effect.speed, effect.direction, facing, x + effect.halfWidth,
                                          y + effect.halfHeight);
    // The start sound is played in Append, so an effect too far out of view is silent as well.
    if (SpawnVisible(x, y)) {
        Append(kind, def.enemySide, facing, x, y, velocity);
    }
}

// Places the top-left corner exactly at x, y, without the kind's offsets or the view check. Side 0
// makes it count as the player's, so RemovePlayerEffects takes it too.
void SpawnEffectAt(int x, int y, int kind)
{
    if (KindExists(kind)) {
        Append(kind, 0, 0, x, y, {});
    }
}

void RemovePlayerEffects()
{
    std::erase_if(Effects, [](const Effect& effect) { return effect.side == 0; });
}

bool IsPlayerAttacking()
{
    for (const Effect& effect : Effects) {
        if (effect.side == 0 && KindExists(effect.kind) && EffectKinds[effect.kind].power > 0) {
            return true;
        }
    }
    return false;
}

namespace {

int FrameHandle(const EffectDef& def, int frame)
{
    return frame >= 0 && frame < static_cast<int>(def.frameHandles.size()) ? def.frameHandles[frame] : -1;
}

// Moves, draws and advances the animation; true when it has run out.
bool Animate(Effect& effect)
{
    const EffectDef& def = EffectKinds[effect.kind];
    if (effect.state == EffectNew) {
        effect.state = EffectRunning;
        effect.frameIndex = 0;
        effect.frameTick = 0;
    }
    // Moving comes before drawing, so the first picture already stands one step from the spawn
    // point.
    effect.x += effect.vx;
    effect.y += effect.vy;
    int handle = FrameHandle(def, effect.frameIndex);
    if (effect.mirrored == 1) {
        DrawPictureMirrored(effect.x - ScrollX, effect.y - ScrollY, handle, true);
    } else {
        DrawPicture(effect.x - ScrollX, effect.y - ScrollY, handle, true);
    }
    effect.frameTick += 1;
    // A frameTime of 3 shows each picture for three updates; 0 and 1 both show it for one.
    if (effect.frameTick < def.frameTime) {
        return false;
    }
    effect.frameTick = 0;
    effect.frameIndex += 1;
    int frameCount = static_cast<int>(def.frameHandles.size());
    if (effect.frameIndex < frameCount) {
        return false;
    }
    // The first run is not counted: loopsLeft 2 plays the animation three times in all.
    if (effect.loopsLeft > 0) {
        effect.loopsLeft -= 1;
        effect.frameIndex = 0;
        PlaySoundByIndex(def.loopSoundIndex);
        return false;
    }
    // Back onto the last frame, because UpdateEffect still tests for a hit after the animation
    // runs out and needs a valid box index.
    effect.frameIndex = frameCount > 0 ? frameCount - 1 : 0;
    return true;
}

Rectangle PlacedHitBox(const Effect& effect)
{
    const EffectDef& def = EffectKinds[effect.kind];
    if (effect.frameIndex < 0 || effect.frameIndex >= static_cast<int>(def.hitBoxes.size())) {
        return {};
    }
    const Rectangle& box = def.hitBoxes[effect.frameIndex];
    // An all-zero box marks a frame that cannot hit; it is returned before placing would move it
    // away from zero.
    if (box.left == 0 && box.top == 0 && box.right == 0 && box.bottom == 0) {
        return {};
    }
    return PlaceRectangle(box, effect.mirrored == 1, 0, def.frameWidth, def.frameHeight, effect.x, effect.y);
}

void SpawnAtEnemy(int index, int kind)
{
    // The spark takes its side from the enemy's definition, not from the effect that struck.
    const Actor actor = Enemies[index].actor;
    SpawnEffectFromActor(actor.x, actor.y, actor.facing, EnemyDefOf(Enemies[index]), 0, 0, kind);
}

// A guarding enemy stops what reaches the edge it faces.
bool Guarded(const Enemy& enemy, const Rectangle& weak, const Rectangle& box, int attackerFacing)
{
    if (enemy.guard == 0) {
        return false;
    }
    int side = OverlapSide(attackerFacing, weak, box);
    // Bit 8 is the right edge and bit 4 the left, as in HitPlayer. A blow from behind, or a box
    // reaching no edge, gets past the guard.
    return (enemy.actor.facing == FacingRight && (side & 8) != 0) ||
           (enemy.actor.facing == FacingLeft && (side & 4) != 0);
}

// One effect can strike several enemies in a single pass. Blocked blows also return true, so a
// shot is used up by a guard just as by a wound.
bool HitEnemies(const Rectangle& box, int mirrored, int power)
{
    bool hit = false;
    for (int i = 0; i < static_cast<int>(Enemies.size()); ++i) {
        const Enemy& enemy = Enemies[i];
        // DamageEnemy leaves the defeated in the list; without this skip they would go on stopping
        // shots.
        if (enemy.actor.requestedMotion == ActionDefeated) {
            continue;
        }
        const ActorDef& def = EnemyDefOf(enemy);
        Rectangle weak = ActorBox(def, BoxWeak, enemy.actor);
        if (Overlaps(box, weak)) {
            if (Guarded(enemy, weak, box, mirrored)) {
                SpawnAtEnemy(i, EffectBlocked);
            } else {
                SpawnAtEnemy(i, EffectHitSpark);
                DamageEnemy(i, power);
            }
            hit = true;
        } else if (Overlaps(box, ActorBox(def, BoxHit, enemy.actor))) {
            SpawnAtEnemy(i, EffectBlocked);
            hit = true;
        }
    }
    return hit;
}

bool HitPlayer(const Rectangle& box, int mirrored, int power)
{
    Actor& player = GamePlayer.actor;
    // Unlike ResolveAttack, effects respect blinking, and the false result lets a shot fly on
    // instead of being used up.
    if (player.blinkTimer >= 1) {
        return false;
    }
    Rectangle playerBox = ActorBox(PlayerDef, BoxHit, player);
    if (!Overlaps(box, playerBox)) {
        return false;
    }
    int side = OverlapSide(mirrored, playerBox, box);
    if ((side & 4) != 0) {
        player.facing = FacingLeft;
    } else if ((side & 8) != 0) {
        player.facing = FacingRight;
    }
    DamagePlayer(power);
    return true;
}

// Taken by value: the sparks it spawns may move the list it lives in.
bool HitTest(const Effect effect)
{
    if (ActionState != Playing) {
        return false;
    }
    Rectangle box = PlacedHitBox(effect);
    int power = EffectKinds[effect.kind].power;
    if (IsEmpty(box) || power <= 0) {
        return false;
    }
    return effect.side == 0 ? HitEnemies(box, effect.mirrored, power) : HitPlayer(box, effect.mirrored, power);
}

// Returns true when the effect is finished.
bool UpdateEffect(int index)
{
    // An effect in such a state stays in the list without being moved, drawn or tested.
    if (Effects[index].state <= 0) {
        return false;
    }
    // Must come before Animate, which indexes EffectKinds unchecked.
    if (!KindExists(Effects[index].kind)) {
        return true;
    }
    bool finished = Animate(Effects[index]);
    const EffectDef& def = EffectKinds[Effects[index].kind];
    // With hitInterval 3, a hit is followed by three updates of waiting, so the next can land on
    // the fourth. An interval of 0 or less ends the effect at its first hit.
    if (def.hitInterval > 0 && Effects[index].hitWait > 0) {
        Effects[index].hitWait -= 1;
    } else if (HitTest(Effects[index])) {
        Effects[index].hitWait = def.hitInterval;
        if (def.hitInterval <= 0) {
            finished = true;
        }
    }
    return finished;
}

}  // namespace

void UpdateEffects()
{
    for (int i = 0; i < static_cast<int>(Effects.size());) {
        if (UpdateEffect(i)) {
            // The next effect slides into slot i, so i must not advance here or that one would
            // miss its update.
            Effects.erase(Effects.begin() + i);
        } else {
            ++i;
        }
    }
}
