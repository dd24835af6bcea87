// Actor graphics: every motion picture is cut into its frames, and the base
// box, the frame offsets and the per-frame boxes come from the mask pictures
// beside it, so the artists decide sizes and hit areas by drawing them. The
// sizes come from the pictures' headers at once; the boxes are measured once
// the mask pictures have decoded on the second thread.
#include <algorithm>
#include <filesystem>

#include "core/data_files.h"
#include "core/picture_cells.h"
#include "core/resource_registry.h"
#include "defs/definition_file.h"
#include "platform/platform.h"
#include "stage/action_resources.h"
#include "world/masks.h"

namespace {

// Runs before any LoadMotion of the same actor, because the frame offsets are worked out from the
// base size set here. The body picture is loaded only long enough to read its size; the mask
// request for the same path stays open until the boxes are measured or forgotten.
void LoadBaseSize(ActorDef& actor, const ActorPictureDef& pictures, ActorMaskPictures& masks)
{
    const std::string bodyPath = MaskName(pictures.folder, MaskBody);
    masks.body = AskForMaskPicture(bodyPath);
    const int body = LoadPicture(bodyPath);
    PictureSize(body, actor.baseWidth, actor.baseHeight);
    ReleasePicture(body);
    actor.halfWidth = actor.baseWidth / 2;
    actor.halfHeight = actor.baseHeight / 2;
}

void LoadMotion(const ActorDef& actor, MotionDef& motion, const MotionPictureDef& grid,
                ActorMaskPictures::Motion& masks)
{
    motion.frameHandles = LoadPictureDivided(grid.picture, grid.frameCount, grid.columns, grid.rows);
    int frameWidth = 0;
    int frameHeight = 0;
    // With no frames the size stays 0 by 0, so the offsets below still come out defined.
    if (!motion.frameHandles.empty()) PictureSize(motion.frameHandles[0], frameWidth, frameHeight);
    // Frames are centred across the base box and stand on its bottom edge.
    motion.frameOffsetX = (actor.baseWidth - frameWidth) / 2;
    // A frame larger than the base box gets negative offsets: base 64 by 96 with a frame of 100 by
    // 120 gives (64 - 100) / 2 = -18 and 96 - 120 = -24.
    motion.frameOffsetY = actor.baseHeight - frameHeight;
    // The values fill ActorMaskPictures::Motion by position, so they must keep the order of its
    // fields. The grid is kept as well because measuring happens later, when the picture
    // definitions are gone.
    masks = {AskForMaskPicture(MaskName(grid.picture, MaskHit)), AskForMaskPicture(MaskName(grid.picture, MaskWeak)),
             AskForMaskPicture(MaskName(grid.picture, MaskAttack)), grid.frameCount, grid.columns, grid.rows};
    for (size_t i = 0; i < motion.sounds.size(); ++i) {
        // A sound without a name in the grid is looked up under an empty name rather than reading
        // past the list.
        const std::string name = i < grid.soundNames.size() ? grid.soundNames[i] : std::string();
        motion.sounds[i].soundIndex = LookupResource(ResourceSound, RemoveExtension(name));
    }
}

} // namespace

// Both lists are emptied first, so a missing file (true) and an unreadable one (false) each leave
// them empty. Otherwise masks[a] belongs to actors[a], and the later measuring pairs them by that
// index.
bool LoadActorGraphics(bool player, std::vector<ActorDef>& actors, std::vector<ActorMaskPictures>& masks,
                       std::string& error)
{
    actors.clear();
    masks.clear();
    const std::string path = DataFilePath(player ? "data/ActPlayer.dat" : "data/ActEnemy.dat");
    if (!std::filesystem::exists(path)) return true;
    ActorFile file;
    if (!ReadDefinitionFile(path, file, error)) return false;
    masks.resize(file.actors.size());
    for (size_t a = 0; a < file.actors.size(); ++a) {
        ActorDef& actor = file.actors[a];
        const ActorPictureDef& pictures = file.pictures[a];
        LoadBaseSize(actor, pictures, masks[a]);
        // Only motions that have both a definition and a picture entry are loaded; a surplus on
        // either side is passed over.
        const size_t motions = std::min(actor.motions.size(), pictures.motionPictures.size());
        masks[a].motions.resize(motions);
        for (size_t m = 0; m < motions; ++m) {
            LoadMotion(actor, actor.motions[m], pictures.motionPictures[m], masks[a].motions[m]);
        }
    }
    actors = std::move(file.actors);
    return true;
}

void MeasureActorMasks(ActorDef& actor, const ActorMaskPictures& masks)
{
    HitMask body(1);
    MeasureMaskPicture(masks.body, 1, 1, 1, body);
    actor.bodyBox = body[0];
    for (size_t m = 0; m < masks.motions.size() && m < actor.motions.size(); ++m) {
        const ActorMaskPictures::Motion& asked = masks.motions[m];
        MotionDef& motion = actor.motions[m];
        // A negative count is raised to 0, since converting it to size_t would ask for an enormous
        // list.
        motion.hitBoxes = HitMask(static_cast<size_t>(std::max(asked.count, 0)));
        MeasureMaskPicture(asked.hit, asked.count, asked.columns, asked.rows, motion.hitBoxes);
        // The copy must stand between the two measurements: after the hit boxes are known, and
        // before the weak mask gets its chance to replace them.
        motion.weakBoxes = motion.hitBoxes;
        MeasureMaskPicture(asked.weak, asked.count, asked.columns, asked.rows, motion.weakBoxes);
        motion.attackBoxes.clear();
        MeasureMaskPicture(asked.attack, asked.count, asked.columns, asked.rows, motion.attackBoxes);
    }
}

// One undecoded picture holds back the whole actor, so MeasureActorMasks never has to be run for
// part of one.
bool ActorMasksReady(const ActorMaskPictures& masks)
{
    if (!MaskPictureReady(masks.body)) return false;
    for (const ActorMaskPictures::Motion& motion : masks.motions) {
        for (int picture : {motion.hit, motion.weak, motion.attack})
            if (!MaskPictureReady(picture)) return false;
    }
    return true;
}

// Lets go of the same handles the loading asked for: the body and three per motion. The record
// itself is const and keeps its old handles, so the caller has to drop or reset it afterwards.
void ForgetActorMasks(const ActorMaskPictures& masks)
{
    ForgetMaskPicture(masks.body);
    for (const ActorMaskPictures::Motion& motion : masks.motions) {
        for (int picture : {motion.hit, motion.weak, motion.attack}) ForgetMaskPicture(picture);
    }
}
