// Attack resolution: a motion with power hits in every frame its attack box
// overlaps the other side. An enemy's attack also turns the player towards
// it, so the hurt motion knocks the player away from the blow. Blinking does
// not protect against attacks, only against touch.
#include "actors/damage.h"
#include "actors/enemies.h"
#include "actors/player.h"
#include "world/boxes.h"

namespace {

// Whether an attack lands is the overlap itself: an attack box lying wholly
// inside the target's box reaches none of its edges (side 0) but plainly
// hits. The side only decides which way the player turns.
void AttackPlayer(int power, const Actor& attacker, const Rectangle& attack)
{
    const Rectangle hit = ActorBox(PlayerDef, BoxHit, GamePlayer.actor);
    if (!Overlaps(hit, attack)) return;
    const int side = OverlapSide(attacker.facing, hit, attack);
    if ((side & 4) != 0) {
        GamePlayer.actor.facing = FacingLeft;
    } else if ((side & 8) != 0) {
        GamePlayer.actor.facing = FacingRight;
    }
    DamagePlayer(power);
}

void AttackEnemies(int power, const Rectangle& attack)
{
    // Damage never removes an enemy, so indexes stay valid through the pass.
    for (size_t i = 0; i < Enemies.size(); ++i) {
        const Enemy& enemy = Enemies[i];
        const Rectangle weak = ActorBox(EnemyDefOf(enemy), BoxWeak, enemy.actor);
        if (Overlaps(weak, attack)) DamageEnemy(static_cast<int>(i), power);
    }
}

} // namespace

void ResolveAttack(const ActorDef& def, int power, const Actor& attacker)
{
    const Rectangle attack = ActorBox(def, BoxAttack, attacker);
    if (def.enemySide != 0) {
        AttackPlayer(power, attacker, attack);
    } else {
        AttackEnemies(power, attack);
    }
}
