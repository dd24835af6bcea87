// Actor graphics: every motion picture is cut into its frames, and the base
// box, the frame offsets and the per-frame boxes come from the mask pictures
// beside it, so the artists decide sizes and hit areas by drawing them.
#include <filesystem>

#include "core/picture_cells.h"
#include "core/resource_registry.h"
#include "defs/definition_file.h"
#include "platform/platform.h"
#include "stage/action_resources.h"
#include "world/masks.h"

namespace {

void LoadBaseBox(ActorDef& actor, const ActorPictureDef& pictures)
{
    const std::string bodyPath = MaskName(pictures.folder, MaskBody);
    actor.bodyBox = ReadMask(bodyPath, 1, 1, 1)[0];
    const int body = LoadPicture(bodyPath);
    PictureSize(body, actor.baseWidth, actor.baseHeight);
    ReleasePicture(body);
    actor.halfWidth = actor.baseWidth / 2;
    actor.halfHeight = actor.baseHeight / 2;
}

// The optional masks: read when the picture exists.
std::vector<Rectangle> ReadOptionalMask(const std::string& path, const MotionPictureDef& grid,
                                        const std::vector<Rectangle>* fallback)
{
    HitMask mask;
    if (ReadMaskIfPresent(path, grid.frameCount, grid.columns, grid.rows, mask)) return mask;
    return fallback != nullptr ? *fallback : std::vector<Rectangle>{};
}

void LoadMotion(const ActorDef& actor, MotionDef& motion, const MotionPictureDef& grid)
{
    motion.frameHandles = LoadPictureDivided(grid.picture, grid.frameCount, grid.columns, grid.rows);
    int frameWidth = 0;
    int frameHeight = 0;
    if (!motion.frameHandles.empty()) PictureSize(motion.frameHandles[0], frameWidth, frameHeight);
    // Frames are centred across the base box and stand on its bottom edge.
    motion.frameOffsetX = (actor.baseWidth - frameWidth) / 2;
    motion.frameOffsetY = actor.baseHeight - frameHeight;
    motion.hitBoxes = ReadMask(MaskName(grid.picture, MaskHit), grid.frameCount, grid.columns, grid.rows);
    motion.weakBoxes = ReadOptionalMask(MaskName(grid.picture, MaskWeak), grid, &motion.hitBoxes);
    motion.attackBoxes = ReadOptionalMask(MaskName(grid.picture, MaskAttack), grid, nullptr);
    for (size_t i = 0; i < motion.sounds.size(); ++i) {
        const std::string name = i < grid.soundNames.size() ? grid.soundNames[i] : std::string();
        motion.sounds[i].soundIndex = LookupResource(ResourceSound, RemoveExtension(name));
    }
}

} // namespace

bool LoadActorGraphics(bool player, std::vector<ActorDef>& actors, std::string& error)
{
    actors.clear();
    const std::string path = player ? "data/ActPlayer.dat" : "data/ActEnemy.dat";
    if (!std::filesystem::exists(path)) return true;
    ActorFile file;
    if (!ReadDefinitionFile(path, file, error)) return false;
    for (size_t a = 0; a < file.actors.size(); ++a) {
        ActorDef& actor = file.actors[a];
        const ActorPictureDef& pictures = file.pictures[a];
        LoadBaseBox(actor, pictures);
        for (size_t m = 0; m < actor.motions.size() && m < pictures.motionPictures.size(); ++m) {
            LoadMotion(actor, actor.motions[m], pictures.motionPictures[m]);
        }
    }
    actors = std::move(file.actors);
    return true;
}
