// Items left by defeated enemies: the four kinds, the drop rule, the live list,
// drawing and pickup.
#pragma once

#include <array>
#include <vector>

#include "defs/actor_defs.h"

constexpr int ItemLifeRecover = 0;
constexpr int ItemMuteki = 1;
constexpr int ItemHeatVulcan = 2;
constexpr int ItemFlameEdge = 3;
constexpr int ItemKindCount = 4;
constexpr int ItemSize = 32;

struct Item {
    int kind = 0;
    int x = 0;  // world position of the picture's top-left corner
    int y = 0;
};

// Item pictures by kind, loaded at start-up.
extern std::array<int, ItemKindCount> ItemPictures;

// The live items, in drop order.
extern std::vector<Item> Items;

// A defeated enemy of kind `def` at (x, y) may leave one item.
void DropItem(int x, int y, const ActorDef& def);

// Applies the pickup of one item kind to the player.
void ApplyItemPickup(int kind);

// Draws every item and lets the player pick them up.
void UpdateItems();
