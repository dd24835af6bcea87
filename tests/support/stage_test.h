// Shared set-up for the stage tests: a headless platform in a fresh working
// directory, every stage and actor global back to a known state, and small
// builders for actors and maps made in code.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "defs/actor_defs.h"
#include "defs/stage_def.h"

class StageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string directory;
    std::string previousDirectory;
};

// Every stage, actor, input and flow global back to its start value, with
// ActionState Playing and normal difficulty.
void ResetStageGlobals();

// An actor with a base box of width x height and the given body rectangle,
// and `motions` one-frame motions whose hit and weak box is the body box.
ActorDef BoxActor(int width, int height, Rectangle body, int motions);

// A columns x rows layer of tile 0.
TileLayer EmptyLayer(int columns, int rows);

// Clears the screen, draws, and presents what was drawn.
void DrawAndPresent(const std::function<void()>& draw);
// The presented pixel at (x, y) as 0xRRGGBB.
unsigned PixelColour(int x, int y);

// A stage of columns x rows tiles: tile 1 is a full solid block, the three
// layers empty, maximum scroll as large as the map allows.
void MakeOpenStage(int columns, int rows);
