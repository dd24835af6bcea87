// Pixel-centre coverage for boxes, ellipses, polygons (even-odd rule) and lines.
#include "gen/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gen/canvas.h"

namespace gen {

// Answers which pixels a shape covers and which rectangle holds them. The builders fill in just
// the fields their kind uses, and Covers and Bounds then choose by kind, so a new kind has to be
// handled in both. Boxes, ellipses, stencils and unions carry their rectangle ready made; polygons
// and lines have it worked out from their points. A union gathers its box from its members when
// built, so changing a member afterwards leaves the box stale. CoveredBounds tests each pixel of
// the loose bounds to find the tight ones.
bool RectEmpty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

Rect RectUnion(const Rect& a, const Rect& b) {
  // UnionShape and CoveredBounds start from an empty Rect at the origin; without this test it
  // would stretch every result to (0, 0).
  if (RectEmpty(a)) return b;
  if (RectEmpty(b)) return a;
  return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

Rect RectIntersection(const Rect& a, const Rect& b) {
  Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  // Rectangles that do not meet give inverted sides; returning the zero Rect makes all such
  // results compare equal.
  return RectEmpty(r) ? Rect{} : r;
}

Rect RectFromSize(int x, int y, int w, int h) { return Rect{x, y, x + w, y + h}; }

Shape BoxShape(int x, int y, int w, int h) {
  Shape s;
  s.kind = ShapeKind::Box;
  s.box = RectFromSize(x, y, w, h);
  return s;
}

Shape EllipseShape(int x, int y, int w, int h) {
  Shape s = BoxShape(x, y, w, h);
  s.kind = ShapeKind::Ellipse;
  return s;
}

Shape PolygonShape(std::vector<Point> points) {
  Shape s;
  s.kind = ShapeKind::Polygon;
  s.points = std::move(points);
  return s;
}

Shape LineShape(Point from, Point to, int thickness) {
  Shape s;
  s.kind = ShapeKind::Line;
  s.points = {from, to};
  s.thickness = std::max(1, thickness);
  return s;
}

Shape StencilShape(std::shared_ptr<const Canvas> stencil, int x, int y) {
  Shape s;
  s.kind = ShapeKind::Stencil;
  // The size has to be read before the pointer is moved away below. A null stencil gives an empty
  // box.
  s.box = RectFromSize(x, y, stencil ? stencil->width : 0, stencil ? stencil->height : 0);
  s.stencil = std::move(stencil);
  return s;
}

Shape UnionShape(std::vector<Shape> members) {
  Shape s;
  s.kind = ShapeKind::Union;
  s.members = std::move(members);
  for (const Shape& m : s.members) s.box = RectUnion(s.box, Bounds(m));
  return s;
}

static bool EllipseCovers(const Rect& b, int x, int y) {
  double rx = (b.right - b.left) / 2.0;
  double ry = (b.bottom - b.top) / 2.0;
  if (rx <= 0 || ry <= 0) return false;
  // Distances are in units of the radius. In a 4x4 ellipse the corner pixel has dx = dy = -0.75, a
  // sum of 1.125, and is left out; its neighbour at 0.625 is in.
  double dx = (x + 0.5 - (b.left + rx)) / rx;
  double dy = (y + 0.5 - (b.top + ry)) / ry;
  return dx * dx + dy * dy <= 1.0;
}

static bool PolygonCovers(const std::vector<Point>& pts, int x, int y) {
  // Even-odd crossing test at the pixel centre; doubled coordinates keep it exact.
  long px = 2L * x + 1, py = 2L * y + 1;
  bool inside = false;
  // j trails i and starts at the last corner, so the closing edge is tested without repeating the
  // first point.
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    long xi = 2L * pts[i].x, yi = 2L * pts[i].y, xj = 2L * pts[j].x, yj = 2L * pts[j].y;
    // Doubled corners are even and py is odd, so a centre is never level with a corner. Horizontal
    // edges fail this test, which keeps yj - yi from being zero below.
    if ((yi > py) != (yj > py)) {
      // x of the edge at py, compared without division: px < xi + (py - yi) * (xj - xi) / (yj - yi)
      long lhs = (px - xi) * (yj - yi);
      long rhs = (py - yi) * (xj - xi);
      // Multiplying by a negative yj - yi turns the comparison round, hence the two forms. For the
      // edge (0,0) to (4,4) and pixel (1,2), 24 < 40, so the edge lies to the right and counts.
      if (yj - yi > 0 ? lhs < rhs : lhs > rhs) inside = !inside;
    }
  }
  return inside;
}

static bool LineCovers(const Shape& s, int x, int y) {
  Point a = s.points[0], b = s.points[1];
  int dx = b.x - a.x, dy = b.y - a.y;
  if (s.thickness <= 1) {
    // One pixel per step along the longer axis, like a classic DDA line.
    if (std::abs(dx) >= std::abs(dy)) {
      if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x)) return false;
      // dx is the longer axis here, so zero means both ends are the same point; this also avoids
      // dividing by zero.
      if (dx == 0) return y == a.y;
      // Halves round up: from (0,0) to (4,2), x = 1 gives 0.5 and lands on y = 1.
      return y == static_cast<int>(std::floor(a.y + static_cast<double>(dy) * (x - a.x) / dx + 0.5));
    }
    if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) return false;
    return x == static_cast<int>(std::floor(a.x + static_cast<double>(dx) * (y - a.y) / dy + 0.5));
  }
  double len2 = static_cast<double>(dx) * dx + static_cast<double>(dy) * dy;
  double t = len2 > 0 ? ((x - a.x) * static_cast<double>(dx) + (y - a.y) * static_cast<double>(dy)) / len2 : 0;
  // Holding the nearest point between the two ends gives a thick line rounded ends.
  t = std::clamp(t, 0.0, 1.0);
  double ex = x - (a.x + t * dx), ey = y - (a.y + t * dy);
  double r = s.thickness / 2.0;
  // Thickness 3 gives a limit of 2, so a horizontal line takes the rows at distance 0 and 1 but
  // not 2. The tiny extra term absorbs rounding when a distance falls exactly on the limit.
  return ex * ex + ey * ey <= r * r - 0.25 + 1e-9;
}

bool Covers(const Shape& shape, int x, int y) {
  switch (shape.kind) {
    case ShapeKind::Box:
      return x >= shape.box.left && x < shape.box.right && y >= shape.box.top && y < shape.box.bottom;
    case ShapeKind::Ellipse:
      return EllipseCovers(shape.box, x, y);
    case ShapeKind::Polygon:
      return shape.points.size() >= 3 && PolygonCovers(shape.points, x, y);
    case ShapeKind::Line:
      return shape.points.size() == 2 && LineCovers(shape, x, y);
    case ShapeKind::Stencil:
      // Any alpha above zero counts, so a faint stencil pixel is covered as fully as a solid one.
      return shape.stencil && GetPixel(*shape.stencil, x - shape.box.left, y - shape.box.top).a != 0;
    case ShapeKind::Union:
      return std::any_of(shape.members.begin(), shape.members.end(),
                         [&](const Shape& m) { return Covers(m, x, y); });
  }
  return false;
}

Rect Bounds(const Shape& shape) {
  if (shape.kind == ShapeKind::Box || shape.kind == ShapeKind::Ellipse || shape.kind == ShapeKind::Stencil ||
      shape.kind == ShapeKind::Union)
    return shape.box;
  if (shape.points.empty()) return Rect{};
  // A line reaches past its end points by up to half its thickness; a polygon stays within its
  // corners.
  int pad = shape.kind == ShapeKind::Line ? shape.thickness / 2 + 1 : 0;
  Rect r{shape.points[0].x, shape.points[0].y, shape.points[0].x, shape.points[0].y};
  for (const Point& p : shape.points) {
    r.left = std::min(r.left, p.x);
    r.top = std::min(r.top, p.y);
    r.right = std::max(r.right, p.x);
    r.bottom = std::max(r.bottom, p.y);
  }
  // The extra 1 turns the largest coordinate, which is inclusive, into an exclusive edge.
  return Rect{r.left - pad, r.top - pad, r.right + pad + 1, r.bottom + pad + 1};
}

Rect CoveredBounds(const Shape& shape) {
  Rect outer = Bounds(shape);
  Rect found;
  for (int y = outer.top; y < outer.bottom; ++y)
    for (int x = outer.left; x < outer.right; ++x)
      if (Covers(shape, x, y)) found = RectUnion(found, Rect{x, y, x + 1, y + 1});
  return found;
}

}  // namespace gen
