// Inside the drawing surfaces: an arc given by its box and two radial points, as the angles
// on the device (counter-clockwise positive, y down) where it starts and how far it turns;
// and the part of a segment inside a box (a styled stroke is cut to the page).
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/draw_surface.hpp"

namespace durno::platform {

struct DeviceArc {
  double cx = 0, cy = 0, rx = 0, ry = 0;
  double start = 0;  // radians, counter-clockwise from the x axis as seen on the device
  double sweep = 0;  // radians, counter-clockwise, in (0, 2 pi]: the same radial twice is a whole turn
};

inline DeviceArc deviceArcOf(const Rect& box, Point start, Point end) {
  constexpr double kTurn = 2.0 * 3.14159265358979323846;
  DeviceArc arc;
  arc.cx = (static_cast<double>(box.left) + box.right) / 2.0;
  arc.cy = (static_cast<double>(box.top) + box.bottom) / 2.0;
  arc.rx = (static_cast<double>(box.right) - box.left) / 2.0;
  arc.ry = (static_cast<double>(box.bottom) - box.top) / 2.0;
  double rx = arc.rx > 0 ? arc.rx : 1.0, ry = arc.ry > 0 ? arc.ry : 1.0;
  // The angles of the points where the radials cross the ellipse.
  double a0 = std::atan2(-(start.y - arc.cy) / ry, (start.x - arc.cx) / rx);
  double a1 = std::atan2(-(end.y - arc.cy) / ry, (end.x - arc.cx) / rx);
  double sweep = a1 - a0;
  if (sweep <= 0.0) sweep += kTurn;
  if (sweep <= 0.0) sweep = kTurn;
  arc.start = a0;
  arc.sweep = sweep;
  return arc;
}

// The part of the segment a-b inside the box [x0, x1] x [y0, y1]; false when none is.
inline bool clipSegment(double& ax, double& ay, double& bx, double& by, double x0, double y0, double x1, double y1) {
  double t0 = 0.0, t1 = 1.0, dx = bx - ax, dy = by - ay;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - x0, x1 - ax, ay - y0, y1 - ay};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    double t = q[i] / p[i];
    if (p[i] < 0.0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  double sx = ax, sy = ay;
  ax = sx + t0 * dx;
  ay = sy + t0 * dy;
  bx = sx + t1 * dx;
  by = sy + t1 * dy;
  return true;
}

}  // namespace durno::platform
