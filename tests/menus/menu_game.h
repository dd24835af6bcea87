// The fixture game started headless in a fresh directory, with every menu's
// state as at program start, and helpers to press buttons frame by frame.
#pragma once

#include "app/game.h"
#include "menus/menu_text.h"
#include "support/fixture_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class MenuGame : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs frames with nothing pressed until `done` holds (at most `limit` frames); false if it never did.
    template <class Done>
    bool RunUntil(Done done, int limit = 200)
    {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            RunFrameWith(0);
        }
        return done();
    }
    // A press: one frame with `mask` down, then one with nothing down.
    void Press(int mask);
    // The texts drawn in the last frame run.
    std::vector<DrawnText> TextsOfFrame(int mask);

    std::string dir;
    std::vector<DrawnText> drawn;
};

// The first drawn text whose position is (x, y), or nullptr.
const DrawnText* TextAt(const std::vector<DrawnText>& texts, int x, int y);

std::string ReadFileBytes(const std::string& name);
