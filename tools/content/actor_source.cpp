// Actor files as JSON: each actor with its picture folder, values, behaviour
// entries, drops and motions; each motion with its picture grid and sound
// names next to its values and lists.
#include "definition_sources.h"

namespace {

// Converts actor files between JSON and two parallel sets of records: the definitions, and the
// picture and sound names that belong to them. Reading goes from file to actor to motion, and
// writing takes the same path back. An actor and its pictures share an index, as do a motion and
// its picture entry, so both lists must grow together. A JsonPlace goes down with each level to
// say where in the source a problem lies.
MotionDef MotionFromJson(const Json& source, const JsonPlace& place, MotionPictureDef& picture) {
  MotionDef motion;
  // The accepted keys are MotionValueFields plus this list, so a key newly read below has to be
  // added here as well.
  if (!CheckKeys(source, place, MotionValueFields,
                 {"picture", "columns", "rows", "frameCount", "frameTimes", "moveSteps", "effects",
                  "soundNames", "sounds"})) {
    return motion;
  }
  picture.picture = TextAt(source, "picture", place);
  ReadIntFields(source, picture, MotionPictureFields, place);
  picture.soundNames = TextListAt(source, "soundNames", place);
  ReadIntFields(source, motion, MotionValueFields, place);
  motion.frameTimes = IntListAt(source, "frameTimes", place);
  motion.moveSteps = RecordListAt(source, "moveSteps", MoveStepFields, place);
  motion.effects = RecordListAt(source, "effects", MotionEffectFields, place);
  motion.sounds = RecordListAt(source, "sounds", MotionSoundFields, place);
  // The two lists are matched by position: two names beside three sounds are reported with both
  // counts.
  if (motion.sounds.size() != picture.soundNames.size()) {
    place.Fail("has " + std::to_string(picture.soundNames.size()) + " soundNames and " +
               std::to_string(motion.sounds.size()) + " sounds; expected one name per sound");
  }
  return motion;
}

// Takes both halves of a motion and puts them into one object, with the names and the sounds as
// separate lists of matching order, the shape MotionFromJson reads.
Json MotionToJson(const MotionDef& motion, const MotionPictureDef& picture, const JsonPlace& place) {
  Json out = Json::object();
  out["picture"] = TextJson(picture.picture, place.Key("picture"));
  WriteIntFields(out, picture, MotionPictureFields);
  WriteIntFields(out, motion, MotionValueFields);
  out["frameTimes"] = motion.frameTimes;
  out["moveSteps"] = RecordListJson(motion.moveSteps, MoveStepFields);
  out["effects"] = RecordListJson(motion.effects, MotionEffectFields);
  out["soundNames"] = TextListJson(picture.soundNames, place.Key("soundNames"));
  out["sounds"] = RecordListJson(motion.sounds, MotionSoundFields, {"soundIndex"});
  return out;
}

// Fills entries the caller has already appended; when the keys are refused they stay as they were,
// and the lists around them keep their length.
void ActorFromJson(const Json& source, const JsonPlace& place, ActorDef& actor, ActorPictureDef& pictures) {
  if (!CheckKeys(source, place, ActorValueFields, {"folder", "behaviours", "drops", "motions"})) return;
  pictures.folder = TextAt(source, "folder", place);
  ReadIntFields(source, actor, ActorValueFields, place);
  actor.behaviours = RecordListAt(source, "behaviours", BehaviourFields, place);
  actor.drops = RecordListAt(source, "drops", DropFields, place);
  ForEachAt(source, "motions", place, [&](const Json& element, const JsonPlace& at) {
    // The picture entry is added first because MotionFromJson fills it by reference. The reference
    // is used up within this call, before the next motion can make the vector move its elements.
    pictures.motionPictures.emplace_back();
    actor.motions.push_back(MotionFromJson(element, at, pictures.motionPictures.back()));
  });
}

Json ActorToJson(const ActorDef& actor, const ActorPictureDef& pictures, const JsonPlace& place) {
  Json out = Json::object();
  out["folder"] = TextJson(pictures.folder, place.Key("folder"));
  WriteIntFields(out, actor, ActorValueFields);
  out["behaviours"] = RecordListJson(actor.behaviours, BehaviourFields);
  out["drops"] = RecordListJson(actor.drops, DropFields);
  Json motions = Json::array();
  // Stops at the shorter list, so a motion without a picture entry is not written and no index
  // runs past the end.
  for (size_t m = 0; m < actor.motions.size() && m < pictures.motionPictures.size(); ++m) {
    motions.push_back(MotionToJson(actor.motions[m], pictures.motionPictures[m], place.Key("motions").Index(m)));
  }
  out["motions"] = motions;
  return out;
}

}  // namespace

ActorFile ActorFileFromJson(const Json& source, const JsonPlace& place) {
  ActorFile file;
  if (!CheckKeySet(source, place, {"actors"})) return file;
  ForEachAt(source, "actors", place, [&](const Json& element, const JsonPlace& at) {
    // Both lists grow before the actor is read, so index a names the same actor in each even if
    // reading it stops early.
    file.actors.emplace_back();
    file.pictures.emplace_back();
    ActorFromJson(element, at, file.actors.back(), file.pictures.back());
  });
  return file;
}

Json ActorFileToJson(const ActorFile& file, const JsonPlace& place) {
  Json actors = Json::array();
  for (size_t a = 0; a < file.actors.size() && a < file.pictures.size(); ++a) {
    // The place is built from the index: motion 0 of actor 2 is reached as actors, 2, motions, 0.
    actors.push_back(ActorToJson(file.actors[a], file.pictures[a], place.Key("actors").Index(a)));
  }
  return Json{{"actors", actors}};
}
