// The command lines of the headless tools: "--flag value" pairs and bounded numbers.
#pragma once

#include <functional>
#include <string>

#include "platform/platform.h"

// True when the arguments ask for the usage ("--help" or "-h" anywhere).
bool AsksForHelp(int argc, char** argv);

// Hands each "--flag value" pair to `take` in order. False with `error` on a
// flag without a value, or when `take` refuses a pair ("bad argument: ..."
// unless `take` said why in `error` itself).
bool ParseFlagPairs(int argc, char** argv,
                    const std::function<bool(const std::string& flag, const std::string& value)>& take,
                    std::string& error);

// A whole decimal number within [low, high]; nothing else may follow it.
bool ParseNumberInRange(const std::string& text, long long low, long long high, long long& value);

// "xbox", "playstation", "nintendo": the controller families by name, both ways.
bool ParseControllerFamily(const std::string& name, ControllerFamily& family);
const char* ControllerFamilyName(ControllerFamily family);
