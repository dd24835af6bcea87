// A private copy of a game tree for one benchmark run: every entry of the tree
// linked into a fresh temporary directory, except the files the game writes
// where it plays. The game then starts from its defaults, whatever a player
// left in build/game, and whatever it saves stays in the copy.
#pragma once

#include <string>

// True for a file the game writes where it plays: the player's saved files,
// the temporaries they are first written as ("RankData.dat.tmp-PID", left
// behind when a game is killed mid-save) and the F12 screenshot.
bool IsPlayerFile(const std::string& name);

// Makes the copy of `tree` and returns its path; empty when it cannot be made.
std::string LinkGameCopy(const std::string& tree);

// Removes a copy made by LinkGameCopy: the links, never what they point to.
void RemoveGameCopy(const std::string& copy);
