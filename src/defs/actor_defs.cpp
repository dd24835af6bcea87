// Layout of the actor files: the actor count, then per actor three sections
// (all counts, then picture names, then values).
#include "defs/actor_defs.h"

#include "defs/definition_file_impl.h"

namespace {

// Bytes one element takes in the sections after the counts header.
constexpr int64_t MotionHeaderBytes = 16;                  // its four counts
constexpr int64_t MotionContentBytes = NameFieldBytes + 12 + 36;  // name, grid; three ints, pair, quad
constexpr int64_t SoundContentBytes = NameFieldBytes + 8;  // name, then the pair
// An actor takes at least its three counts, its folder and its six values.
constexpr int64_t MinActorBytes = 12 + NameFieldBytes + 24;

// The four counts stand together in the file, so all are passed before a list is sized. A reader
// replaces the CountOf values with the file's; a writer stores them. soundCount sizes both sounds
// and soundNames, so writing fails when those two differ in length.
template <class Io>
void VisitMotionCounts(Io& io, MotionDef& motion, MotionPictureDef& picture) {
  int32_t frameTimeCount = CountOf(motion.frameTimes);
  int32_t moveStepCount = CountOf(motion.moveSteps);
  int32_t effectCount = CountOf(motion.effects);
  int32_t soundCount = CountOf(motion.sounds);
  io.HeaderCount(frameTimeCount, 4);
  io.HeaderCount(moveStepCount, 8);
  io.HeaderCount(effectCount, 16);
  io.HeaderCount(soundCount, SoundContentBytes);
  io.Size(motion.frameTimes, frameTimeCount, "frameTimes");
  io.Size(motion.moveSteps, moveStepCount, "moveSteps");
  io.Size(motion.effects, effectCount, "effects");
  io.Size(motion.sounds, soundCount, "sounds");
  io.Size(picture.soundNames, soundCount, "soundNames");
}

template <class Io>
void VisitCounts(Io& io, ActorDef& actor, ActorPictureDef& pictures) {
  int32_t motionCount = CountOf(actor.motions);
  int32_t behaviourCount = CountOf(actor.behaviours);
  int32_t dropCount = CountOf(actor.drops);
  // Each motion needs 308 content bytes plus 16 for its own counts later in this header, and only
  // the 308 stay claimed. With 1000 bytes left, 3 motions need 972 and pass; once the next count
  // is read, 996 - 924 = 72 bytes remain, room for one 40-byte behaviour.
  io.HeaderCount(motionCount, MotionContentBytes, MotionHeaderBytes);
  io.HeaderCount(behaviourCount, BehaviourDefBytes);
  io.HeaderCount(dropCount, 8);
  io.Size(actor.motions, motionCount, "motions");
  io.Size(pictures.motionPictures, motionCount, "motionPictures");
  io.Size(actor.behaviours, behaviourCount, "behaviours");
  io.Size(actor.drops, dropCount, "drops");
  for (size_t m = 0; io.ok() && m < actor.motions.size(); ++m) {
    VisitMotionCounts(io, actor.motions[m], pictures.motionPictures[m]);
  }
  // Releases the claimed content bytes, since the sections that follow now consume them. Left in
  // place, they would be subtracted again from the room for the next actor's counts.
  io.EndHeader();
}

// Holds no counts itself: when reading, VisitCounts must already have given the motion and sound
// name lists their lengths.
template <class Io>
void VisitPictures(Io& io, ActorPictureDef& pictures) {
  io.Name(pictures.folder);
  for (auto& motion : pictures.motionPictures) {
    io.Name(motion.picture);
    VisitIntFields(io, motion, MotionPictureFields);
    for (auto& name : motion.soundNames) io.Name(name);
  }
}

template <class Io>
void VisitValues(Io& io, ActorDef& actor) {
  VisitIntFields(io, actor, ActorValueFields);
  VisitRecordList(io, actor.behaviours, BehaviourFields);
  VisitRecordList(io, actor.drops, DropFields);
  for (auto& motion : actor.motions) {
    VisitIntFields(io, motion, MotionValueFields);
    VisitIntList(io, motion.frameTimes);
    VisitRecordList(io, motion.moveSteps, MoveStepFields);
    VisitRecordList(io, motion.effects, MotionEffectFields);
    VisitRecordList(io, motion.sounds, MotionSoundFields);
  }
}

}  // namespace

template <class Io>
void VisitDefinition(Io& io, ActorFile& file) {
  int32_t actorCount = CountOf(file.actors);
  // Plain Count, as no claim may outlast this line. With 1000 bytes left, at most 3 actors of 296
  // bytes pass.
  io.Count(actorCount, MinActorBytes);
  io.Size(file.actors, actorCount, "actors");
  io.Size(file.pictures, actorCount, "pictures");
  for (size_t a = 0; io.ok() && a < file.actors.size(); ++a) {
    VisitCounts(io, file.actors[a], file.pictures[a]);
    // After a failed count the lists may be empty or only partly sized, so the names and values
    // are not walked.
    if (!io.ok()) return;
    VisitPictures(io, file.pictures[a]);
    VisitValues(io, file.actors[a]);
  }
}

DEFINE_DEFINITION_FILE(ActorFile);
