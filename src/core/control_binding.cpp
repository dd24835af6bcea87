/*
 * Converts between the names kept in the settings and the codes the platform reads, with -1 for a
 * slot that has none. `BindControl` edits such codes in place and keeps a code on one slot at a
 * time.
 */
#include "core/control_binding.h"

namespace {

static_assert(ControlSlotCount == ControlBitCount, "one settings name per bit of the mask");

// An empty name is a slot left unbound on purpose and isn't reported. `unknown` is appended to,
// never cleared, so keys and pad buttons can share one list.
ControlCodes CodesFromNames(const std::array<std::string, ControlSlotCount>& names,
                            int (*fromName)(const std::string&), std::string& unknown)
{
    ControlCodes codes{};
    for (size_t i = 0; i < codes.size(); ++i) {
        codes[i] = names[i].empty() ? -1 : fromName(names[i]);
        if (!names[i].empty() && codes[i] < 0) unknown += (unknown.empty() ? "" : ", ") + names[i];
    }
    return codes;
}

} // namespace

// With codes 30, 31, 32 in the first three slots, binding 32 to slot 0 leaves 32, 31, -1 and
// returns 2.
int BindControl(ControlCodes& codes, int slot, int code)
{
    if (slot < 0 || slot >= ControlBitCount) return -1;
    int lost = -1;
    // A negative code skips the search; otherwise slots already at -1 would match and be returned
    // as losers.
    for (int i = 0; i < ControlBitCount && code >= 0; ++i) {
        if (i != slot && codes[static_cast<size_t>(i)] == code) {
            codes[static_cast<size_t>(i)] = -1;
            lost = i;
        }
    }
    codes[static_cast<size_t>(slot)] = code < 0 ? -1 : code;
    return lost;
}

ControlMap ControlMapFromSettings(const PlayerSettings& settings, std::string& unknown)
{
    ControlMap map = DefaultControlMap();
    if (settings.keys) map.keys = CodesFromNames(*settings.keys, KeyFromName, unknown);
    if (settings.padButtons) map.padButtons = CodesFromNames(*settings.padButtons, PadButtonFromName, unknown);
    return map;
}

std::array<std::string, ControlSlotCount> KeyNamesOf(const ControlCodes& keys)
{
    std::array<std::string, ControlSlotCount> names{};
    for (size_t i = 0; i < names.size(); ++i) names[i] = keys[i] < 0 ? "" : KeyName(keys[i]);
    return names;
}

std::array<std::string, ControlSlotCount> PadButtonNamesOf(const ControlCodes& buttons)
{
    std::array<std::string, ControlSlotCount> names{};
    for (size_t i = 0; i < names.size(); ++i) names[i] = buttons[i] < 0 ? "" : PadButtonName(buttons[i]);
    return names;
}
