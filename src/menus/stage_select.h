// The stage select that opens story play: the stages unlocked by finished
// scenarios, one row each; the chosen one's scenario comes next.
#pragma once

// The highlighted row; back to 0 once a stage is chosen.
extern int StageSelectCursor;

// How many rows the select offers: StoryProgress + 1, at most StageCount, at least 0.
int StageSelectRows();

// One frame of the select, from the adventure scene while AdventureStep is 0.
void RunStageSelect();
