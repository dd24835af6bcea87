// Fuzzes the reader of controller mapping files (gamecontrollerdb.txt): each
// line is a comment, another system's, added to SDL's mappings, or named as
// bad, in order and within the file. SDL keeps every mapping it is given: its
// controller support starts afresh every few thousand inputs, so they do not
// pile up without bound (starting it costs as much as a few hundred inputs).
#include "platform/platform.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // No devices: only the mappings are under test.
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    SDL_SetHint(SDL_HINT_JOYSTICK_RAWINPUT, "0");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr int InputsPerStart = 4096;
    static int inputs = 0;
    if (inputs++ % InputsPerStart == 0) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) std::abort();
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<int> badLines;
    const int added = AddControllerMappings(text, badLines);

    std::vector<std::string> lines;
    std::istringstream reading(text);
    for (std::string line; std::getline(reading, line);) lines.push_back(line);
    if (added < 0 || static_cast<size_t>(added) + badLines.size() > lines.size()) std::abort();
    int last = 0;
    for (int number : badLines) {
        if (number <= last || number > static_cast<int>(lines.size())) std::abort();
        last = number;
    }
    return 0;
}
