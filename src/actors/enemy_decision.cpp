#include "actors/enemy_decision.h"

int SituationFlagsFor(int life, int maxLife, bool playerAttacking, int playerContactFlags)
{
    // A maximum life of 0 would divide by zero; such a player is as good as empty.
    int percent = maxLife != 0 ? life * 100 / maxLife : 0;
    int flags = percent < 25 ? 1 : percent < 50 ? 2 : percent < 75 ? 4 : 8;
    if (playerAttacking) {
        flags += 16;
    }
    flags += (playerContactFlags & 2) != 0 ? 32 : 64;
    return flags;
}

int DistanceClass(int dx)
{
    int distance = dx < 0 ? -dx : dx;
    if (distance < 96) return 1;
    if (distance < 144) return 2;
    if (distance < 288) return 4;
    if (distance < 480) return 8;
    return 16;
}

int HeightClass(int dy)
{
    // 2048 is the nearer band below the enemy and 1024 the farther one; 4096
    // is never produced, so a height mask of 4096 alone never matches.
    if (dy < -576) return 32;
    if (dy < -480) return 64;
    if (dy < -288) return 128;
    if (dy < -96) return 256;
    if (dy < 96) return 512;
    if (dy < 288) return 2048;
    if (dy < 480) return 1024;
    return 8192;
}

int RelationFlagsFor(int dx, int playerFacing)
{
    int flags = dx < 0 ? 1 : 2;
    bool facesEnemy = (dx < 0 && playerFacing == 1) || (dx > 0 && playerFacing == 0);
    return flags + (facesEnemy ? 4 : 8);
}

bool MaskMet(int mask, int value) { return mask == 0 || (mask & value) != 0; }

namespace {

bool ConditionsMet(const BehaviourDef& entry, const EnemySituation& situation)
{
    return MaskMet(entry.footingMask, situation.footing) &&
           MaskMet(entry.situationMask, situation.situationFlags) &&
           MaskMet(entry.distanceMask, situation.distanceClass) &&
           MaskMet(entry.heightMask, situation.heightClass) &&
           MaskMet(entry.relationMask, situation.relationFlags);
}

// Cooldowns count decisions: an entry resting this time is passed over and
// rests one decision less.
std::vector<int> Candidates(const std::vector<BehaviourDef>& behaviours, const EnemySituation& situation,
                            EnemyDecisionState& state)
{
    state.cooldowns.resize(behaviours.size(), 0);
    std::vector<int> candidates;
    for (int k = 0; k < static_cast<int>(behaviours.size()); ++k) {
        if (state.cooldowns[k] > 0) {
            state.cooldowns[k] -= 1;
            continue;
        }
        if (ConditionsMet(behaviours[k], situation)) {
            candidates.push_back(k);
        }
    }
    return candidates;
}

}  // namespace

int DecideBehaviour(const std::vector<BehaviourDef>& behaviours, const EnemySituation& situation,
                    EnemyDecisionState& state, int (*roll)())
{
    for (int k : Candidates(behaviours, situation, state)) {
        const BehaviourDef& entry = behaviours[k];
        bool taken = false;
        if (state.repeat > 0 && k == state.currentMotion) {
            taken = true;  // a running repeat continues without a roll
        } else if (state.repeat > 0 && (entry.otherFlags & 1) != 0) {
            continue;  // may not cut into a running repeat
        } else if (roll() < entry.probability) {
            taken = true;
            state.repeat = entry.repeatCount;
        }
        if (taken) {
            state.actionCode = k;
            if (state.repeat <= 0) {
                state.cooldowns[k] = entry.reactionDelay;
            }
            return entry.behaviourTemplate;
        }
    }
    return 0;
}
