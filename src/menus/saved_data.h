// The three saved-data files: Config.dat, SaveData.dat, RankData.dat.
#pragma once

// Loads the files at start-up, creating those that are missing.
void LoadSavedData();
