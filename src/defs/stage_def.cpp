// Layout of a stage file: a 28-byte header of seven counts, the three layers
// column by column, the five lists, then the trailing values.
#include "defs/stage_def.h"

#include "defs/definition_file_impl.h"

namespace {

constexpr int64_t LayerCount = 3;

// Columns and rows of the layers as the file's header states them. Writing
// takes them from the main layer and insists the others match.
struct LayerShape {
  int32_t columns = 0;
  int32_t rows = 0;
};

// The row count comes from the first column alone; an empty layer gives 0 by 0, since front()
// needs a column to exist.
LayerShape ShapeOf(const TileLayer& layer) {
  return {CountOf(layer), layer.empty() ? 0 : CountOf(layer.front())};
}

template <class Io>
void SizeLayer(Io& io, TileLayer& layer, LayerShape shape, const char* what) {
  // Columns without rows take no tile bytes, so their stated number is dropped here rather than
  // used to size the layer. The shape is a copy, so the caller's header counts stay as they are.
  if (shape.rows == 0) shape.columns = 0;
  io.Size(layer, shape.columns, what);
  for (auto& column : layer) io.Size(column, shape.rows, what);
}

template <class Io>
void VisitLayer(Io& io, TileLayer& layer) {
  for (auto& column : layer) VisitIntList(io, column);
}

template <class Io>
void VisitCollision(Io& io, std::vector<TileCollisionEntry>& entries) {
  // The slope is a double and cannot sit in the int table, so each entry is four ints and then the
  // slope: 16 + 8 = 24 bytes.
  for (auto& entry : entries) {
    VisitIntFields(io, entry, TileRectangleFields);
    io.Double(entry.slope);
  }
}

}  // namespace

template <class Io>
void VisitDefinition(Io& io, StageDef& stage) {
  // These counts are what writing puts in the header; reading replaces them with the file's.
  LayerShape shape = ShapeOf(stage.mainLayer);
  int32_t collisionCount = CountOf(stage.tileCollision);
  int32_t pointCount = CountOf(stage.appearancePoints);
  int32_t placementCount = CountOf(stage.objectPlacements);
  int32_t checkpointCount = CountOf(stage.checkpoints);
  int32_t bossCount = CountOf(stage.BossList);
  io.HeaderCount(shape.columns, 0);
  // Needs the column count from the line above: with 100 columns, one row costs 3 * 4 * 100 = 1200
  // bytes across the layers. LayerCount makes the product 64-bit.
  io.HeaderCount(shape.rows, LayerCount * 4 * shape.columns);
  // The sizes from here on must match what is visited per entry below, such as seven ints, 28
  // bytes, for an appearance point.
  io.HeaderCount(collisionCount, 24);
  io.HeaderCount(pointCount, 28);
  io.HeaderCount(placementCount, 32);
  io.HeaderCount(checkpointCount, 8);
  io.HeaderCount(bossCount, 4);
  io.EndHeader();
  if (!io.ok()) return;
  SizeLayer(io, stage.mainLayer, shape, "mainLayer");
  SizeLayer(io, stage.frontLayer, shape, "frontLayer");
  SizeLayer(io, stage.backLayer, shape, "backLayer");
  io.Size(stage.tileCollision, collisionCount, "tileCollision");
  io.Size(stage.appearancePoints, pointCount, "appearancePoints");
  io.Size(stage.objectPlacements, placementCount, "objectPlacements");
  io.Size(stage.checkpoints, checkpointCount, "checkpoints");
  io.Size(stage.BossList, bossCount, "BossList");
  // The loops below do not check io themselves, so a size mismatch has to stop here.
  if (!io.ok()) return;
  VisitLayer(io, stage.mainLayer);
  VisitLayer(io, stage.frontLayer);
  VisitLayer(io, stage.backLayer);
  VisitCollision(io, stage.tileCollision);
  VisitRecordList(io, stage.appearancePoints, AppearancePointFields);
  VisitRecordList(io, stage.objectPlacements, ObjectPlacementFields);
  VisitRecordList(io, stage.checkpoints, CheckpointFields);
  VisitIntList(io, stage.BossList);
  VisitIntFields(io, stage, StageTrailingFields);
}

DEFINE_DEFINITION_FILE(StageDef);
