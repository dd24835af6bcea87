// The event and scenario scripts: readable UTF-8 text sources of
// "data/ActEvent.dat" and "data/AdvScenario<n>.dat".
//
// Event script:                      Scenario script:
//   stage 0                            page
//   event pointX=10 pointY=5           background town
//         walkFrames=-30 eventFlags=3  face hero
//   line hero | Text of the line@...   music calm
//   line | A line without a face       sound bell
//   stage 1                            stand 100 40 0 heroine
//                                      text Message text@next line
#pragma once

#include <string>

#include "defs/event_defs.h"
#include "defs/scenario_def.h"
#include "problems.h"

EventFile EventFileFromScript(const std::string& text, const std::string& file, Problems& problems);
std::string EventFileToScript(const EventFile& events, const std::string& file, Problems& problems);

ScenarioDef ScenarioFromScript(const std::string& text, const std::string& file, Problems& problems);
std::string ScenarioToScript(const ScenarioDef& scenario, const std::string& file, Problems& problems);
