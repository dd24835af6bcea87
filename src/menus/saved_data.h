// The three saved-data files: Config.dat, SaveData.dat, RankData.dat.
#pragma once

// Loads the files at start-up, creating those that are missing.
void LoadSavedData();

// Each writes its file from the values in memory. False when it could not be
// written (the game goes on with the values in memory).
bool WriteConfigData();
bool WriteSaveData();
bool WriteRankData();
