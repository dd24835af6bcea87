// The autopilot's choices. In a stage it walks right, jumps walls and gaps it
// can clear (and waits at the edge for a platform when it cannot), stops to
// fight what stands in its way, turns to what attacks from behind and closes
// in on the boss. Every attack and jump is a fresh press: a held button
// attacks only once, so the policy releases it in between.
#include "play_policy.h"

#include <algorithm>
#include <cstdlib>

#include "actors/enemies.h"
#include "actors/items.h"
#include "actors/player.h"
#include "adventure/scenario_player.h"
#include "core/game_state.h"
#include "core/input.h"
#include "map_probe.h"
#include "stage/action_flow.h"
#include "world/map.h"

namespace {

// A running jump from flat ground carries the player about 180 pixels and
// 120 up; the autopilot keeps a margin on both.
constexpr int JumpReach = 150;
constexpr int JumpRise = 100;
constexpr int FightRange = 56;    // stop and slash when an enemy is this close in front
constexpr int BehindRange = 40;   // turn round when one is this close behind
constexpr int StuckJump = 40;     // frames without progress before trying a jump
constexpr int StuckBackOff = 160; // ... and before walking back for a run-up
constexpr int TitleWait = 40;     // frames the title needs to fade in
constexpr int FightPatience = 120; // frames of standing to fight before walking on regardless
constexpr int ItemReach = 120;    // items this near at the player's height are fetched

uint32_t NextRandom(uint32_t& state)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// A button pressed on this frame only when it was up on the last one.
int Tap(const PolicyMemory& memory, int button)
{
    return (memory.lastMask & button) != 0 ? 0 : button;
}

// Presses `button` for one frame every `every` frames (messages, menus).
int Every(const PolicyMemory& memory, int button, int every)
{
    return memory.frame % every == 0 ? button : 0;
}

int TitleButtons(const PolicySettings& settings, PolicyMemory& memory)
{
    if (PlayMode == 2) return 0;  // the high-score table: the run ends here
    ++memory.titleFrames;
    if (memory.titleFrames < TitleWait) return 0;
    if (settings.mode == AutopilotMode::Story && memory.titleStep == 0) {
        memory.titleStep = 1;
        return ButtonDown;  // the second item: story play
    }
    if (memory.titleStep <= 1 && (memory.lastMask & ButtonDown) != 0) return 0;
    memory.titleStep = 2;
    return Tap(memory, ButtonA);
}

int StageSelectButtons(const PolicySettings& settings, PolicyMemory& memory)
{
    if ((memory.lastMask & (ButtonDown | ButtonA)) != 0) return 0;
    if (memory.selectStep < settings.stageRow) {
        ++memory.selectStep;
        return ButtonDown;
    }
    return ButtonA;
}

int MenuButtons(const PolicySettings& settings, PolicyMemory& memory)
{
    if (Scene != 0) memory.titleFrames = 0;
    if (Scene == 0) return TitleButtons(settings, memory);
    if (Scene == 3 && AdventureStep == 0) return StageSelectButtons(settings, memory);
    return Every(memory, ButtonA, 6);  // scenario pages and the ending: read on
}

// Horizontal distance from the player's box to another (negative: behind, to
// the left; 0: they overlap), and whether they share some height.
struct Relation {
    int dx = 0;
    bool level = false;
};

Relation RelationTo(const Rectangle& player, const Rectangle& other)
{
    Relation r;
    if (other.left >= player.right) {
        r.dx = other.left - player.right;
    } else if (other.right <= player.left) {
        r.dx = other.right - player.left;
    }
    r.level = other.bottom > player.top - 48 && other.top < player.bottom + 24;
    return r;
}

struct Sight {
    bool threat = false;  // the nearest enemy at the player's height
    Relation nearest;
    bool above = false;   // ... and it hovers above the player's head
    bool low = false;     // ... or keeps below the player's middle
    bool boss = false;
    Relation bossRelation;
    bool bossAbove = false;  // the boss flies over the player's head
};

Sight LookAtEnemies(const Rectangle& body)
{
    Sight sight;
    for (const Enemy& enemy : Enemies) {
        const int code = enemy.actor.requestedMotion;
        if (code == ActionDefeated || code == ActionFallenOut || code == ActionPlaced) continue;
        const Relation r = RelationTo(body, BodyInWorld(EnemyDefOf(enemy), enemy.actor));
        if (IsBossKind(enemy.kind)) {
            sight.boss = true;
            sight.bossRelation = r;
            sight.bossAbove = BodyInWorld(EnemyDefOf(enemy), enemy.actor).bottom <= body.top + 8;
        }
        if (r.level && (!sight.threat || std::abs(r.dx) < std::abs(sight.nearest.dx))) {
            const Rectangle box = BodyInWorld(EnemyDefOf(enemy), enemy.actor);
            sight.threat = true;
            sight.nearest = r;
            sight.above = box.bottom <= body.top + 8;
            sight.low = box.top >= (body.top + body.bottom) / 2;
        }
    }
    return sight;
}

bool WallAhead(const Rectangle& body, int facing)
{
    const int x = facing == FacingRight ? body.right + 6 : body.left - 7;
    for (int y = body.top; y < body.bottom - 6; y += 8) {
        if (SolidTileAt(x, y) || ObjectSolidAt(x, y)) return true;
    }
    return false;
}

// 0: solid ground ahead; 1: a gap the jump clears; 2: a gap too wide for now.
int GapAhead(const Rectangle& body, int lead)
{
    const int edgeX = body.right + lead;
    if (GroundBelow(edgeX, body.bottom - 8) >= 0) return 0;
    for (int d = lead; d <= JumpReach + 40; d += 8) {
        const int ground = GroundBelow(body.right + d, body.bottom - JumpRise);
        if (ground >= 0 && ground <= body.bottom + 160) return d <= JumpReach ? 1 : 2;
    }
    return 2;
}

// A crusher (or any object that hurts) that would catch the player walking
// on: the stretch the player covers in the next frames must stay clear for
// as long as crossing it takes. Already under one, the player walks on.
bool HazardAhead(const Rectangle& body)
{
    constexpr int Stretch = 110;
    const Rectangle here{body.left, body.top, body.right, body.bottom};
    if (HurtingObjectWithin(here, 0)) return false;
    const Rectangle ahead{body.right, body.top, body.right + Stretch, body.bottom};
    return HurtingObjectWithin(ahead, Stretch / 5 + 6);
}

// The weapon's shots for what stands off a little, the sword for what is
// close, and the crouching slash for what keeps low (a mole half out of the
// ground passes under the shots and the standing slash).
int Attack(const PolicyMemory& memory, const Sight& sight)
{
    const int dx = std::abs(sight.nearest.dx);
    if (sight.threat && sight.low && dx < 40) return ButtonDown | Tap(memory, ButtonA);
    if (GamePlayer.weapon != WeaponNone && (!sight.threat || dx > 24)) return Tap(memory, ButtonC);
    return Tap(memory, ButtonA);
}

void TrackProgress(PolicyMemory& memory, bool walkingRight)
{
    const int x = GamePlayer.actor.x;
    if (x > memory.bestX + 2) {
        memory.bestX = x;
        memory.stuckFrames = 0;
    } else if (walkingRight) {
        ++memory.stuckFrames;
    }
}

// A careless player: runs right slashing as it goes (so the table has a score
// to show) and jumps only when a wall stops it.
int LosingButtons(PolicyMemory& memory)
{
    TrackProgress(memory, true);
    const bool onFloor = (GamePlayer.actor.contactFlags & ContactFloor) != 0;
    const int slash = Every(memory, ButtonA, 10);
    if (onFloor && memory.stuckFrames > StuckJump) return ButtonRight | Tap(memory, ButtonB) | slash;
    return ButtonRight | slash;
}

// Closes in on the boss and slashes; with a weapon it keeps some way off and shoots.
int BossButtons(const Sight& sight, const PolicyMemory& memory)
{
    const int dx = sight.bossRelation.dx;
    if (GamePlayer.weapon != WeaponNone && std::abs(dx) > 48 && std::abs(dx) < 200) {
        const bool facing = GamePlayer.actor.facing == (dx > 0 ? FacingRight : FacingLeft);
        return facing ? Tap(memory, ButtonC) : (dx > 0 ? ButtonRight : ButtonLeft);
    }
    int mask = 0;
    if (dx > 12) mask |= ButtonRight;
    if (dx < -12) mask |= ButtonLeft;
    if (std::abs(dx) <= FightRange) mask |= Attack(memory, sight);
    // A flying boss is met in the air: jump under it and slash on the way up.
    const bool onFloor = (GamePlayer.actor.contactFlags & ContactFloor) != 0;
    if (sight.bossAbove && std::abs(dx) <= 24 && onFloor) mask |= Tap(memory, ButtonB);
    if (dx > 0 && dx <= 12 && GamePlayer.actor.facing != FacingRight) mask |= ButtonRight;
    if (dx < 0 && dx >= -12 && GamePlayer.actor.facing != FacingLeft) mask |= ButtonLeft;
    return mask;
}

// Stands to fight an enemy close in front or just behind; one that hovers
// overhead is jumped at. Gives up after a while (a flyer out of reach).
int FightingButtons(const Sight& sight, PolicyMemory& memory, bool onFloor)
{
    const Actor& actor = GamePlayer.actor;
    const int dx = sight.nearest.dx;
    const bool ahead = dx >= 0 && dx <= FightRange;
    const bool behind = dx < 0 && dx >= -BehindRange;
    if (!sight.threat || (!ahead && !behind) || memory.ignoreFrames > 0) {
        memory.fightFrames = 0;
        return -1;
    }
    if (++memory.fightFrames > FightPatience) {
        memory.fightFrames = 0;
        memory.ignoreFrames = 60;
    }
    int mask = Attack(memory, sight);
    // With a pit at its back the player presses on while slashing: a hit
    // taken standing there would throw it in.
    const Rectangle body = BodyInWorld(PlayerDef, actor);
    const bool pitBehind = GroundBelow(body.left - 40, body.bottom - 8) < 0 || GroundBelow(body.left - 80, body.bottom - 8) < 0;
    if (ahead && (pitBehind || actor.facing != FacingRight)) mask |= ButtonRight;
    if (behind && actor.facing != FacingLeft) mask |= ButtonLeft;
    if (sight.above && onFloor && std::abs(dx) < 24) mask |= Tap(memory, ButtonB);
    return mask;
}

// Walks to an item lying close by at the player's height; -1 when there is none.
int FetchingButtons(const Rectangle& body)
{
    for (const Item& item : Items) {
        const int dx = item.x + 16 - (body.left + body.right) / 2;
        if (std::abs(dx) > ItemReach || item.y + 32 < body.top - 32 || item.y > body.bottom + 16) continue;
        if (std::abs(dx) < 8) return -1;
        return dx > 0 ? ButtonRight : ButtonLeft;
    }
    return -1;
}

int WalkingButtons(const Rectangle& body, const Sight& sight, PolicyMemory& memory)
{
    const Actor& actor = GamePlayer.actor;
    const bool onFloor = (actor.contactFlags & ContactFloor) != 0;
    if (memory.ignoreFrames > 0) --memory.ignoreFrames;
    // Nothing is worth a fight on ice that is about to give way.
    const int fight = StandingOnCrumblingObject(body) ? -1 : FightingButtons(sight, memory, onFloor);
    if (fight >= 0) return fight;
    const int slash = memory.ignoreFrames == 0 && sight.threat && std::abs(sight.nearest.dx) < 120 ? Attack(memory, sight) : 0;
    // In the air only what is about to touch the player is worth a slash: the
    // air slash would spoil the jump across a gap.
    if (!onFloor) return ButtonRight | (sight.threat && std::abs(sight.nearest.dx) < 32 ? slash : 0);
    const int fetch = FetchingButtons(body);
    if (fetch > 0 && GapAhead(body, 4) == 0) return fetch;
    if (HazardAhead(body)) return 0;
    const int lead = 4 + static_cast<int>(memory.random % 16);
    const int gap = GapAhead(body, lead);
    if (gap == 2) return 0;  // wait at the edge for a platform
    int mask = ButtonRight | slash;
    TrackProgress(memory, true);
    // Given up fighting it: over the top of it instead.
    const bool hopOver = memory.ignoreFrames > 0 && sight.threat && sight.nearest.dx >= 0 && sight.nearest.dx < 48;
    if (gap == 1 || hopOver || WallAhead(body, FacingRight) || memory.stuckFrames > StuckJump) {
        mask |= Tap(memory, ButtonB);
    }
    if (memory.stuckFrames > StuckBackOff) {
        memory.stuckFrames = 0;
        memory.backOffFrames = 24;
    }
    return mask;
}

int StageButtons(const PolicySettings& settings, PolicyMemory& memory)
{
    if (ActionState == EventControl) return Every(memory, ButtonA, 6);
    if (ActionState != Playing) {
        memory.bestX = GamePlayer.actor.x;
        memory.stuckFrames = 0;
        memory.backOffFrames = 0;
        memory.waitFrames = 0;
        return 0;
    }
    if (settings.style == AutopilotStyle::Lose) return LosingButtons(memory);
    const Rectangle body = BodyInWorld(PlayerDef, GamePlayer.actor);
    const Sight sight = LookAtEnemies(body);
    if (memory.backOffFrames > 0) {
        --memory.backOffFrames;
        return ButtonLeft;
    }
    if (memory.waitFrames > 0) {
        --memory.waitFrames;
        return 0;
    }
    // Now and then a short pause, different in every attempt: it shifts the
    // timing against enemies and moving platforms when a run has gone wrong.
    if (settings.variant != 0 && NextRandom(memory.random) % 400 == 0) {
        memory.waitFrames = 8 + static_cast<int>(memory.random % 40);
    }
    // Dialogue over the running stage reads on by itself; only an event that
    // has taken control of the player is hurried with the attack button.
    if (sight.boss) return BossButtons(sight, memory);
    return WalkingButtons(body, sight, memory);
}

} // namespace

int ChooseButtons(const PolicySettings& settings, PolicyMemory& memory)
{
    if (memory.frame == 0) memory.random = 0x9E3779B9u ^ (settings.variant * 2654435761u);
    NextRandom(memory.random);
    const int mask = Scene == 1 ? StageButtons(settings, memory) : MenuButtons(settings, memory);
    ++memory.frame;
    return mask;
}
