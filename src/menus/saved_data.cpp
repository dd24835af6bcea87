#include "menus/saved_data.h"

#include "app/input.h"

// Until the saved data lands the game runs on its defaults: the identity button
// mapping and normal difficulty, and nothing is written.
void LoadSavedData() { ResetButtonMapping(); }
bool WriteConfigData() { return false; }
bool WriteSaveData() { return false; }
bool WriteRankData() { return false; }
