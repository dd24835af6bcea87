// Layout of the effect file: the kind count, then per kind a 792-byte picture
// block (three name fields and the grid) and 40 bytes of values.
#include "defs/effect_defs.h"

#include "defs/definition_file_impl.h"

namespace {

constexpr int64_t KindBytes = 792 + 44;

}  // namespace

template <class Io>
void VisitDefinition(Io& io, EffectFile& file) {
  int32_t kindCount = CountOf(file.kinds);
  io.Count(kindCount, KindBytes);
  io.Size(file.kinds, kindCount, "kinds");
  io.Size(file.pictures, kindCount, "pictures");
  for (size_t k = 0; io.ok() && k < file.kinds.size(); ++k) {
    EffectPictureDef& picture = file.pictures[k];
    io.Name(picture.picture);
    io.Name(picture.sound);
    io.Name(picture.loopSound);
    VisitIntFields(io, picture, EffectGridFields);
    VisitIntFields(io, file.kinds[k], EffectValueFields);
  }
}

DEFINE_DEFINITION_FILE(EffectFile);
