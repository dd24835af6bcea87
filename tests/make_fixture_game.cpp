// make-fixture-game DIR: writes the small fixture game the end-to-end tests run.
#include "support/fixture_game.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make-fixture-game DIR\n";
        return 2;
    }
    if (!MakeFixtureGame(argv[1])) {
        std::cerr << "make-fixture-game: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
