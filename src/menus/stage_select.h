// The stage select that opens story play.
#pragma once

void RunStageSelect();
