// Which key and which controller button set each bit of the button mask: the
// player's choice kept by name in the settings file, turned into the codes the
// platform reads, and changed one key at a time without two bits on one key.
#pragma once

#include <array>
#include <string>

#include "core/settings_file.h"
#include "platform/platform.h"

using ControlCodes = std::array<int, ControlBitCount>;

// Puts `code` on `slot`. A slot that had the same code loses it (never two
// bits on one key); its index is returned, or -1 when none had it. A code
// below 0 leaves the slot without any.
int BindControl(ControlCodes& codes, int slot, int code);

// The map the settings describe: a device without names in the settings keeps
// the platform's defaults; a name the platform does not know leaves its slot
// without a key, and is added to `unknown`.
ControlMap ControlMapFromSettings(const PlayerSettings& settings, std::string& unknown);

// The names of a map, to keep in the settings.
std::array<std::string, ControlSlotCount> KeyNamesOf(const ControlCodes& keys);
std::array<std::string, ControlSlotCount> PadButtonNamesOf(const ControlCodes& buttons);
