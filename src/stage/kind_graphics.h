// Start-up loading of the effect kinds ("data/ActEffect.dat") and the
// stage-object kinds and movement patterns ("data/ActGimmick.dat",
// "data/ActGimmickMove.dat") with their pictures and masks.
#pragma once

#include <string>

// A missing file leaves the list empty; a broken one is false with `error`.
bool LoadEffectKinds(std::string& error);
bool LoadGimmickKinds(std::string& error);
