// What the soak watches while the game runs: the live lists of the action
// stage, the platform's live handles, the heap in use, and which scenes the run
// has been through.
#pragma once

#include <cstddef>
#include <map>
#include <string>

struct SoakSample {
    size_t enemies = 0, effects = 0, items = 0, stageObjects = 0, events = 0;
    size_t pictureHandles = 0;   // live picture handles
    size_t pictureSources = 0;   // decoded pictures still held
    size_t textures = 0;         // textures made from them (made on first use, per look)
    size_t sounds = 0;           // loaded sounds not yet released
    int mixerChannels = 0;       // mixer channels allocated
    size_t heapBytes = 0;        // allocated and not yet freed
    size_t textureBytes = 0;     // of which the pictures' and texts' textures (ARGB, 4 bytes a pixel)
};

SoakSample TakeSoakSample();

// The name of the scene the game is in now ("title", "configuration",
// "high scores", "stage select", "scenario", "stage", "pause", "game over",
// "boss defeated", "results", "in-stage event", "ending", ...).
std::string CurrentSceneName();

// Frames spent in each scene.
using SceneFrames = std::map<std::string, long>;
