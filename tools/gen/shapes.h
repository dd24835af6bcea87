// Geometric shapes as coverage tests: a shape says which pixels it covers (a pixel
// counts when its centre lies inside). Fills, shading, outlines and hit boxes all
// ask the same question, so what is drawn and what is measured never disagree.
#pragma once
#include <memory>
#include <vector>

namespace gen {

// Left and top inclusive, right and bottom exclusive; empty when right <= left or bottom <= top.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Rect&) const = default;
};

struct Point {
  int x = 0, y = 0;
};

struct Canvas;

// Stencil: the opaque pixels of a small canvas placed with its top-left at box's
// corner (how lettering becomes a shape that can be shaded and outlined).
// Union: every pixel any member covers, so a head and its jaw, or the puffs of a
// cloud, take one light and one outline instead of showing seams where they meet.
enum class ShapeKind { Box, Ellipse, Polygon, Line, Stencil, Union };

struct Shape {
  ShapeKind kind = ShapeKind::Box;
  Rect box;                   // Box and Ellipse: the bounding rectangle
  std::vector<Point> points;  // Polygon corners in order; Line: its two ends
  int thickness = 1;          // Line only
  std::shared_ptr<const Canvas> stencil;  // Stencil only
  std::vector<Shape> members;             // Union only
};

bool RectEmpty(const Rect& r);
Rect RectUnion(const Rect& a, const Rect& b);  // an empty side is ignored
Rect RectIntersection(const Rect& a, const Rect& b);
Rect RectFromSize(int x, int y, int w, int h);

Shape BoxShape(int x, int y, int w, int h);
Shape EllipseShape(int x, int y, int w, int h);
Shape PolygonShape(std::vector<Point> points);
Shape LineShape(Point from, Point to, int thickness);
Shape StencilShape(std::shared_ptr<const Canvas> stencil, int x, int y);
Shape UnionShape(std::vector<Shape> members);

bool Covers(const Shape& shape, int x, int y);
// A rectangle holding every covered pixel (it may be a little larger than the tightest one).
Rect Bounds(const Shape& shape);
// The tightest rectangle of covered pixels, found by scanning the bounds.
Rect CoveredBounds(const Shape& shape);

}  // namespace gen
