// Starting play somewhere other than the title, for a modder trying a change
// without playing up to it: a stage in arcade play, or a stage's scene and then
// the stage in story play, with the player put at a map point if asked.
#pragma once

#include <optional>
#include <string>

struct StartAt {
    int stage = 0;       // as the game counts them, from 1; 0: the title, as usual
    bool story = false;  // the stage's scene first, in story play
    std::optional<int> x, y;  // map pixels where the player first stands
};

// What the next start of the game begins with (the command line's choice).
extern StartAt RunStart;

// True when `flag` is one of the start's: "--stage N" or "--story-stage N" (a
// stage from 1 to 99, one of the two), "--at X,Y" (map pixels).
bool IsStartFlag(const std::string& flag);
// Takes such a flag's value into `start`; false, with `error`, for a bad one.
bool TakeStartArgument(const std::string& flag, const std::string& value, StartAt& start, std::string& error);
// Once the whole command line is read: a point needs a stage to stand in.
bool CheckStartAt(const StartAt& start, std::string& error);

// Once the game's data is loaded: sets play up so that the first frame begins
// where `start` says. False, with `error`, for a stage the game does not have.
bool BeginAt(const StartAt& start, std::string& error);
