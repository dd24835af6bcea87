// Hit masks: the mask picture names beside an animation picture or a picture
// folder, and reading one rectangle per cell of a mask picture.
#pragma once

#include <string>
#include <vector>

#include "defs/rectangle.h"

using HitMask = std::vector<Rectangle>;

// Mask suffixes, put between a name and its extension.
inline constexpr const char* MaskBody = "/syogai.bmp";
inline constexpr const char* MaskHit = "_atari";
inline constexpr const char* MaskObstacle = "_syogai";
inline constexpr const char* MaskWeak = "_weak";
inline constexpr const char* MaskAttack = "_atack";

// "a/N.png" + "_atari" -> "a/N_atari.png"; "F" + "/syogai.bmp" -> "F/syogai.bmp".
std::string MaskName(const std::string& basePath, const std::string& suffix);

// `count` rectangles, one per cell of a `columns` x `rows` grid read row by
// row: the first filled rectangle of each cell in cell coordinates. Cells the
// picture lacks (or a picture that cannot be read) give (0, 0, 0, 0).
HitMask ReadMask(const std::string& path, int count, int columns, int rows);

// The same for a mask that may be left out (weak and attack masks): false,
// and `mask` untouched, when the picture does not exist or does not load.
bool ReadMaskIfPresent(const std::string& path, int count, int columns, int rows, HitMask& mask);

// The same in two steps, for the many masks start-up reads: the picture is
// asked for at once and decodes on a second thread (-1 when its file cannot
// be read); measuring waits for it, reads the rectangles as ReadMaskIfPresent
// does and lets the picture go. Every picture asked for is measured once.
int AskForMaskPicture(const std::string& path);
bool MeasureMaskPicture(int picture, int count, int columns, int rows, HitMask& mask);
// Lets a picture asked for go unmeasured.
void ForgetMaskPicture(int picture);
// Whether measuring it would go on without waiting for its decoding.
bool MaskPictureReady(int picture);
