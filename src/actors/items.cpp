// Items: one drop at most per defeated enemy, drawing, and the pickups that
// heal, protect or arm the player.
#include "actors/items.h"

#include <algorithm>

#include "actors/player.h"
#include "actors/system_assets.h"
#include "platform/platform.h"
#include "world/boxes.h"
#include "world/map.h"

std::array<int, ItemKindCount> ItemPictures = {-1, -1, -1, -1};
std::vector<Item> Items;

namespace {

constexpr int LifeRecovered = 10;
constexpr int MutekiFrames = 320;

}  // namespace

// Each entry of def.drops rolls on its own, so several can pass; a second roll then picks one of
// them. A probability of 30 passes on rolls 1 to 30.
void DropItem(int x, int y, const ActorDef& def)
{
    std::vector<int> candidates;
    for (const DropDef& drop : def.drops) {
        int roll = RandomUpTo(99) + 1;
        if (roll <= drop.probability) {
            candidates.push_back(drop.itemKind);
        }
    }
    // The pick below needs at least one candidate to index.
    if (candidates.empty()) {
        return;
    }
    int pick = RandomUpTo(static_cast<int>(candidates.size()) - 1);
    // The half sizes move the item's top-left corner: an enemy at x 100 with halfWidth 24 leaves
    // it at x 124.
    Items.push_back({candidates[pick], x + def.halfWidth, y + def.halfHeight});
}

void ApplyItemPickup(int kind)
{
    Player& player = GamePlayer;
    switch (kind) {
    case ItemLifeRecover:
        // Capped at the definition's life: with a maximum of 100, 95 becomes 100, not 105.
        player.actor.life = std::max(0, std::min(player.actor.life + LifeRecovered, PlayerDef.life));
        PlaySystemSound(SoundGetItem);
        break;
    case ItemMuteki:
        // Set, not added, so a second pickup restarts the 320 frames. UpdatePlayer counts them
        // down.
        player.actor.blinkTimer = MutekiFrames;
        PlaySystemSound(SoundGetItem);
        break;
    case ItemHeatVulcan:
        player.weapon = WeaponHeatVulcan;
        // Replaces the weapon held, and its leftover uses are lost.
        player.weaponUses = HeatVulcanUses;
        PlaySystemSound(SoundGetWeapon);
        break;
    case ItemFlameEdge:
        player.weapon = WeaponFlameEdge;
        player.weaponUses = FlameEdgeUses;
        PlaySystemSound(SoundGetWeapon);
        break;
    default:
        break;  // a kind the game does not know does nothing when taken
    }
}

namespace {

int ItemPicture(int kind) { return kind >= 0 && kind < ItemKindCount ? ItemPictures[kind] : -1; }

}  // namespace

void UpdateItems()
{
    // The index moves on only when nothing was erased, because erasing shifts the next item into
    // slot i.
    for (size_t i = 0; i < Items.size();) {
        const Item item = Items[i];
        DrawPicture(item.x - ScrollX, item.y - ScrollY, ItemPicture(item.kind), true);
        Rectangle square{item.x - ScrollX, item.y - ScrollY, item.x + ItemSize - ScrollX,
                         item.y + ItemSize - ScrollY};
        if (Overlaps(square, ActorBox(PlayerDef, BoxBody, GamePlayer.actor))) {
            ApplyItemPickup(item.kind);
            Items.erase(Items.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}
