// The top-level scenes and the work each does in a frame.
#pragma once

// The scene work of one frame for the current Scene. `notedPlayMode` is PlayMode
// as it stood at the start of the frame.
void RunSceneWork(int notedPlayMode);

void RunTitleScene();
void RunActionScene();
void RunAdventureScene();
