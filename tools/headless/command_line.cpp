/*
 * Checks the arguments of a command line without knowing what any flag means: pairs are split here
 * and judged by the caller's `take`. The first failure stops the parsing and leaves its reason in
 * `error`.
 */
#include "command_line.h"

bool AsksForHelp(int argc, char** argv)
{
    // Every argument is looked at, even one standing where a flag's value would.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return true;
    }
    return false;
}

bool ParseFlagPairs(int argc, char** argv,
                    const std::function<bool(const std::string& flag, const std::string& value)>& take,
                    std::string& error)
{
    for (int i = 1; i < argc; i += 2) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) {
            error = "missing value after " + flag;
            return false;
        }
        const std::string value = argv[i + 1];
        if (!take(flag, value)) {
            // A reason already set by `take` is kept; the general message only fills the gap.
            if (error.empty()) error = "bad argument: " + flag + " " + value;
            return false;
        }
    }
    return true;
}

bool ParseNumberInRange(const std::string& text, long long low, long long high, long long& value)
{
    try {
        size_t used = 0;
        value = std::stoll(text, &used);
        // `used` must cover the whole text: "12x" stops at 2 of 3 characters and is refused.
        // `value` may already be overwritten when the answer is false.
        return used == text.size() && value >= low && value <= high;
    } catch (...) {
        return false;
    }
}

namespace {

// One table serves both directions, so a name and its family cannot drift apart.
struct FamilyName {
    ControllerFamily family;
    const char* name;
};

constexpr FamilyName FamilyNames[] = {
    {ControllerFamily::Xbox, "xbox"},
    {ControllerFamily::PlayStation, "playstation"},
    {ControllerFamily::Nintendo, "nintendo"},
};

} // namespace

bool ParseControllerFamily(const std::string& name, ControllerFamily& family)
{
    for (const FamilyName& entry : FamilyNames) {
        if (name != entry.name) continue;
        family = entry.family;
        return true;
    }
    return false;
}

const char* ControllerFamilyName(ControllerFamily family)
{
    for (const FamilyName& entry : FamilyNames)
        if (entry.family == family) return entry.name;
    return "";
}
