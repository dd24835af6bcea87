// The rectangle of the collision rules: four int32 edges in pixels. Empty when
// right <= left or bottom <= top. Definition records hold the boxes the loaders
// read from mask pictures in this shape.
#pragma once

#include <cstdint>

#include "defs/field_table.h"

struct Rectangle {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  bool operator==(const Rectangle&) const = default;
};

inline constexpr IntField<Rectangle> RectangleFields[] = {
    {"left", &Rectangle::left},
    {"top", &Rectangle::top},
    {"right", &Rectangle::right},
    {"bottom", &Rectangle::bottom},
};
