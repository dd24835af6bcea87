// Builds the distinct-valued fixtures. Values come from one counter so no two
// fields share a value; names carry their own number.
#include "fixtures.h"

#include <string>

namespace {

// Hands out test values from a running counter and fills whole definition records with them, led
// by tables that list the integer members of each record. Strings, nested records and lists of
// unequal length are then added by hand. Each fixture function starts a counter of its own, so it
// builds the same data on every call, while two different fixtures may hold equal values. The
// order of the calls decides which value lands where, so moving one shifts the values drawn after
// it.
struct Distinct {
  int32_t next = 1;
  // The calls give 4, 11, 18, 25 and so on. No multiple of 7 is 3, so the result is never 0, which
  // is what an unread field would hold.
  int32_t Int() { return next++ * 7 - 3; }  // odd spacing so neighbours differ in every byte
  // A quarter is exact in binary, so the value still compares equal after a round trip, and a lost
  // fraction shows.
  double Double() { return Int() + 0.25; }
  std::string Name(const std::string& stem) { return stem + std::to_string(Int()); }

  template <class Record, size_t N>
  Record Fill(const IntField<Record> (&fields)[N]) {
    // Members that the table does not list keep the value they get here.
    Record record{};
    for (const auto& field : fields) record.*field.member = Int();
    return record;
  }
  template <class Record, size_t N>
  std::vector<Record> List(size_t count, const IntField<Record> (&fields)[N]) {
    std::vector<Record> list;
    for (size_t i = 0; i < count; ++i) list.push_back(Fill(fields));
    return list;
  }
  std::vector<int32_t> Ints(size_t count) {
    std::vector<int32_t> list;
    for (size_t i = 0; i < count; ++i) list.push_back(Int());
    return list;
  }
};

// Pass the same soundCount to MakeMotionPicture for the same motion: the file has one count for
// both sound lists, and the writer refuses lists of different length.
MotionDef MakeMotion(Distinct& d, size_t frames, size_t soundCount) {
  MotionDef motion = d.Fill(MotionValueFields);
  motion.frameTimes = d.Ints(frames);
  motion.moveSteps = d.List(frames, MoveStepFields);
  motion.effects = d.List(2, MotionEffectFields);
  motion.sounds = d.List(soundCount, MotionSoundFields);
  return motion;
}

MotionPictureDef MakeMotionPicture(Distinct& d, size_t soundCount) {
  MotionPictureDef picture = d.Fill(MotionPictureFields);
  picture.picture = d.Name("graphic/Player/motion");
  for (size_t s = 0; s < soundCount; ++s) picture.soundNames.push_back(d.Name("swing"));
  return picture;
}

}  // namespace

CommonFileTable DistinctCommonFileTable() {
  Distinct d;
  CommonFileTable table;
  // The lengths run 1, 2, 3, 1, 2, 3, twelve names in all, so a count taken from a neighbouring
  // list shows.
  for (int list = 0; list < 6; ++list) {
    table.lists.emplace_back();
    for (int entry = 0; entry < list % 3 + 1; ++entry) table.lists.back().push_back(d.Name("graphic/x") + ".png");
  }
  return table;
}

ActorFile DistinctActorFile() {
  Distinct d;
  ActorFile file;
  for (size_t a = 0; a < 2; ++a) {
    ActorDef actor = d.Fill(ActorValueFields);
    actor.behaviours = d.List(a + 1, BehaviourFields);
    actor.drops = d.List(2, DropFields);
    ActorPictureDef pictures;
    pictures.folder = d.Name("graphic/Enemy/kind");
    // Actor 0 gets two motions and actor 1 three. Motion m has m + 1 frames and m sounds, so the
    // first motion of each actor covers the case without sounds.
    for (size_t m = 0; m < a + 2; ++m) {
      actor.motions.push_back(MakeMotion(d, m + 1, m));
      pictures.motionPictures.push_back(MakeMotionPicture(d, m));
    }
    file.actors.push_back(actor);
    file.pictures.push_back(pictures);
  }
  return file;
}

StageDef DistinctStage() {
  Distinct d;
  // Fill returns a whole new record, so this has to come before the lists are added, although
  // these values stand last in the file.
  StageDef stage = d.Fill(StageTrailingFields);
  for (TileLayer* layer : {&stage.mainLayer, &stage.frontLayer, &stage.backLayer}) {
    // Three columns of two rows: as the sides differ, swapped axes cannot go unnoticed.
    for (int column = 0; column < 3; ++column) layer->push_back(d.Ints(2));
  }
  for (int t = 0; t < 3; ++t) {
    TileCollisionEntry entry = d.Fill(TileRectangleFields);
    entry.slope = d.Double();
    stage.tileCollision.push_back(entry);
  }
  stage.appearancePoints = d.List(2, AppearancePointFields);
  stage.objectPlacements = d.List(2, ObjectPlacementFields);
  stage.checkpoints = d.List(2, CheckpointFields);
  stage.BossList = d.Ints(2);
  return stage;
}

GimmickFile DistinctGimmickFile() {
  Distinct d;
  GimmickFile file;
  for (int k = 0; k < 2; ++k) {
    GimmickDef kind = d.Fill(GimmickHeadFields);
    kind.obstacleBox = d.Fill(RectangleFields);
    kind.damageBox = d.Fill(RectangleFields);
    // Filling kind a second time would wipe its head values and boxes, so the tail goes through a
    // spare record. A field added to GimmickTailFields needs its own copy line below.
    GimmickDef tail = d.Fill(GimmickTailFields);
    kind.halfWidth = tail.halfWidth;
    kind.halfHeight = tail.halfHeight;
    file.kinds.push_back(kind);
    file.pictures.push_back({d.Name("graphic/gimmick/lift"), d.Name("sound/lift")});
  }
  return file;
}

GimmickMoveFile DistinctGimmickMoveFile() {
  Distinct d;
  GimmickMoveFile file;
  for (size_t p = 0; p < 2; ++p) {
    GimmickMoveDef pattern = d.Fill(GimmickMoveModeFields);
    // All three lists take p + 2 entries because the file holds a single step count for each
    // pattern.
    pattern.stepFrames = d.Ints(p + 2);
    pattern.stepMoves = d.List(p + 2, StepMoveFields);
    pattern.stepTypes = d.Ints(p + 2);
    file.patterns.push_back(pattern);
  }
  return file;
}

EffectFile DistinctEffectFile() {
  Distinct d;
  EffectFile file;
  for (int k = 0; k < 2; ++k) {
    file.kinds.push_back(d.Fill(EffectValueFields));
    EffectPictureDef picture = d.Fill(EffectGridFields);
    picture.picture = d.Name("graphic/effect/spark");
    picture.sound = d.Name("hit");
    picture.loopSound = d.Name("hum");
    file.pictures.push_back(picture);
  }
  return file;
}

EventFile DistinctEventFile() {
  Distinct d;
  EventFile file;
  for (size_t s = 0; s < 3; ++s) {
    file.stages.emplace_back();
    file.faceNames.emplace_back();
    // Stages get 0, 1 and 2 events, and event e gets e lines, so the only line of the fixture is
    // in the second event of the last stage.
    for (size_t e = 0; e < s; ++e) {
      EventDef event = d.Fill(EventValueFields);
      EventLineFaces faces;
      // The first event of a stage has no lines.
      for (size_t line = 0; line < e; ++line) {
        event.texts.push_back(d.Name("line "));
        faces.push_back(d.Name("face"));
      }
      file.stages.back().push_back(event);
      // Pushed even when empty, so that faceNames and stages share their stage and event indexes.
      file.faceNames.back().push_back(faces);
    }
  }
  return file;
}

ScenarioDef DistinctScenario() {
  Distinct d;
  ScenarioDef scenario;
  for (size_t p = 0; p < 2; ++p) {
    // Braces are evaluated from left to right, so page 0 becomes bg4, face11, music18, sound25 and
    // "text 32". The empty braces are the stand list, filled below.
    ScenarioPage page{d.Name("bg"), d.Name("face"), d.Name("music"), d.Name("sound"), {}, d.Name("text ")};
    for (size_t s = 0; s < p + 1; ++s) {
      StandEntry stand = d.Fill(StandPlaceFields);
      stand.name = d.Name("stand");
      page.stands.push_back(stand);
    }
    scenario.pages.push_back(page);
  }
  return scenario;
}
