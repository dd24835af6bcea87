// Layout of the stage-object kinds file: the kind count, then per kind two
// name fields and the 56-byte value block.
#include "defs/gimmick_defs.h"

#include "defs/definition_file_impl.h"

namespace {

constexpr int64_t KindBytes = 2 * NameFieldBytes + 56;

}  // namespace

template <class Io>
void VisitDefinition(Io& io, GimmickFile& file) {
  int32_t kindCount = CountOf(file.kinds);
  io.Count(kindCount, KindBytes);
  io.Size(file.kinds, kindCount, "kinds");
  io.Size(file.pictures, kindCount, "pictures");
  for (size_t k = 0; io.ok() && k < file.kinds.size(); ++k) {
    GimmickDef& kind = file.kinds[k];
    io.Name(file.pictures[k].picture);
    io.Name(file.pictures[k].sound);
    VisitIntFields(io, kind, GimmickHeadFields);
    VisitIntFields(io, kind.obstacleBox, RectangleFields);
    VisitIntFields(io, kind.damageBox, RectangleFields);
    VisitIntFields(io, kind, GimmickTailFields);
  }
}

DEFINE_DEFINITION_FILE(GimmickFile);
