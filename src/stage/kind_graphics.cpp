// Effect kinds and stage-object kinds: their pictures, sizes, boxes and sound
// indexes, loaded once at start-up into the lists the actors use.
#include "stage/kind_graphics.h"

#include <filesystem>

#include "actors/effects.h"
#include "actors/stage_objects.h"
#include "core/data_files.h"
#include "core/picture_cells.h"
#include "core/resource_registry.h"
#include "defs/definition_file.h"
#include "platform/platform.h"
#include "world/masks.h"

namespace {

int SoundIndexOf(const std::string& name) { return LookupResource(ResourceSound, RemoveExtension(name)); }

void PrepareEffectKind(EffectDef& kind, const EffectPictureDef& picture)
{
    kind.soundIndex = SoundIndexOf(picture.sound);
    kind.loopSoundIndex = SoundIndexOf(picture.loopSound);
    kind.frameHandles = LoadPictureDivided(picture.picture, picture.frameCount, picture.columns, picture.rows);
    kind.frameWidth = 0;
    kind.frameHeight = 0;
    if (!kind.frameHandles.empty()) PictureSize(kind.frameHandles[0], kind.frameWidth, kind.frameHeight);
    kind.halfWidth = kind.frameWidth / 2;
    kind.halfHeight = kind.frameHeight / 2;
    kind.hitBoxes = ReadMask(MaskName(picture.picture, MaskHit), picture.frameCount, picture.columns, picture.rows);
}

void PrepareGimmickKind(GimmickDef& kind, const GimmickPictureDef& picture)
{
    kind.pictureHandle = LoadPicture(picture.picture);
    int width = 0;
    int height = 0;
    PictureSize(kind.pictureHandle, width, height);
    kind.halfWidth = width / 2;
    kind.halfHeight = height / 2;
    // Nothing in the game plays an object's sound, so it is not loaded.
    kind.soundHandle = -1;
    kind.obstacleBox = ReadMask(MaskName(picture.picture, MaskObstacle), 1, 1, 1)[0];
    kind.damageBox = ReadMask(MaskName(picture.picture, MaskHit), 1, 1, 1)[0];
}

// A missing file is an empty list; a file that is there but broken is an error.
template <class File>
bool ReadIfPresent(const std::string& gamePath, File& file, std::string& error)
{
    const std::string path = DataFilePath(gamePath);
    if (!std::filesystem::exists(path)) return true;
    return ReadDefinitionFile(path, file, error);
}

} // namespace

bool LoadEffectKinds(std::string& error)
{
    EffectFile file;
    if (!ReadIfPresent("data/ActEffect.dat", file, error)) return false;
    for (size_t i = 0; i < file.kinds.size(); ++i) PrepareEffectKind(file.kinds[i], file.pictures[i]);
    EffectKinds = std::move(file.kinds);
    return true;
}

bool LoadGimmickKinds(std::string& error)
{
    GimmickFile kinds;
    if (!ReadIfPresent("data/ActGimmick.dat", kinds, error)) return false;
    for (size_t i = 0; i < kinds.kinds.size(); ++i) PrepareGimmickKind(kinds.kinds[i], kinds.pictures[i]);
    GimmickKinds = std::move(kinds.kinds);
    GimmickMoveFile moves;
    if (!ReadIfPresent("data/ActGimmickMove.dat", moves, error)) return false;
    GimmickMoves = std::move(moves.patterns);
    return true;
}
