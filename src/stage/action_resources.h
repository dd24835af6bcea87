// Start-up loading of everything the action stage shares between stages.
#pragma once

// Resets for a new game, counts the stage files into StageCount and loads the
// system pictures, actor, effect, sound, item and stage-object resources.
void LoadActionResources();
