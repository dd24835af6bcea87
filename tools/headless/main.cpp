// tessaroon-headless: plays the game without a window (see runner.h).
#include "command_line.h"
#include "runner.h"

#include <iostream>

int main(int argc, char** argv)
{
    // Asked before parsing, because "--help" carries no value and would be refused there as half a
    // pair.
    if (AsksForHelp(argc, argv)) {
        std::cout << HeadlessUsage;
        return 0;
    }
    HeadlessOptions options;
    std::string error;
    if (!ParseHeadlessArguments(argc, argv, options, error)) {
        std::cerr << "tessaroon-headless: " << error << "\n" << HeadlessUsage;
        return 2;
    }
    return RunHeadless(options);
}
