// Layout of a scenario file: the page count, then per page four counted
// strings (background, face, music, sound), the stands and the text.
#include "defs/scenario_def.h"

#include "defs/definition_file_impl.h"

namespace {

constexpr int64_t MinPageBytes = 4 * 4 + 4 + 4;  // four names, stand count, text
constexpr int64_t MinStandBytes = 4 + 12;        // name, x, y, mirror

template <class Io>
void VisitPage(Io& io, ScenarioPage& page) {
  for (std::string* name : {&page.background, &page.face, &page.music, &page.sound}) io.Text(*name);
  int32_t standCount = CountOf(page.stands);
  io.LenientCount(standCount, MinStandBytes);
  io.Size(page.stands, standCount, "stands");
  for (auto& stand : page.stands) {
    io.Text(stand.name);
    VisitIntFields(io, stand, StandPlaceFields);
  }
  io.Text(page.text);
}

}  // namespace

template <class Io>
void VisitDefinition(Io& io, ScenarioDef& scenario) {
  int32_t pageCount = CountOf(scenario.pages);
  io.LenientCount(pageCount, MinPageBytes);
  io.Size(scenario.pages, pageCount, "pages");
  for (auto& page : scenario.pages) {
    VisitPage(io, page);
    if (!io.ok()) return;
  }
}

DEFINE_DEFINITION_FILE(ScenarioDef);
