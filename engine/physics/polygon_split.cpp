#include "engine/physics/polygon_split.h"

#include <algorithm>

namespace engine {
namespace {

float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // On the edge counts as inside, so that an ear never swallows a touching corner.
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Drops repeated points and corners on a straight line.
std::vector<Vec2> Clean(std::vector<Vec2> pts) {
  const float eps = 1e-6f;
  bool changed = true;
  while (changed && pts.size() >= 3) {
    changed = false;
    for (std::size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
      Vec2 prev = pts[(i + pts.size() - 1) % pts.size()], cur = pts[i], next = pts[(i + 1) % pts.size()];
      float scale = std::max(glm::length(cur - prev) * glm::length(next - cur), eps);
      if (glm::length(cur - prev) < eps || std::fabs(Cross(prev, cur, next)) / scale < eps) {
        pts.erase(pts.begin() + static_cast<long>(i));
        changed = true;
        break;
      }
    }
  }
  return pts;
}

// Merges piece b into a across their shared edge when the result is convex and small enough.
bool TryMerge(std::vector<Vec2>& a, const std::vector<Vec2>& b, int maxVertices) {
  const std::size_t na = a.size(), nb = b.size();
  for (std::size_t i = 0; i < na; ++i) {
    Vec2 p = a[i], q = a[(i + 1) % na];
    for (std::size_t j = 0; j < nb; ++j) {
      if (b[j] != q || b[(j + 1) % nb] != p) continue;
      // a runs ... p q ..., b runs ... q p ...: splice b's other corners between p and q.
      std::vector<Vec2> merged;
      for (std::size_t k = 0; k <= i; ++k) merged.push_back(a[k]);
      for (std::size_t k = 2; k < nb; ++k) merged.push_back(b[(j + k) % nb]);
      for (std::size_t k = i + 1; k < na; ++k) merged.push_back(a[k]);
      merged = Clean(merged);
      if (static_cast<int>(merged.size()) > maxVertices || !IsConvex(merged)) return false;
      a = std::move(merged);
      return true;
    }
  }
  return false;
}

}  // namespace

float SignedArea2(const std::vector<Vec2>& outline) {
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area;
}

bool IsConvex(const std::vector<Vec2>& ccw) {
  if (ccw.size() < 3) return false;
  for (std::size_t i = 0; i < ccw.size(); ++i)
    if (Cross(ccw[i], ccw[(i + 1) % ccw.size()], ccw[(i + 2) % ccw.size()]) < 0) return false;
  return true;
}

std::vector<std::vector<Vec2>> SplitConvex(std::vector<Vec2> outline, int maxVertices, float minArea) {
  std::vector<std::vector<Vec2>> pieces;
  outline = Clean(std::move(outline));
  if (outline.size() < 3) return pieces;
  if (SignedArea2(outline) < 0) std::reverse(outline.begin(), outline.end());
  if (IsConvex(outline) && static_cast<int>(outline.size()) <= maxVertices) {
    if (SignedArea2(outline) * 0.5f >= minArea) pieces.push_back(outline);
    return pieces;
  }

  // Ear clipping: cut off a convex corner whose triangle holds no other corner, until three remain.
  std::vector<Vec2> ring = outline;
  std::vector<std::vector<Vec2>> triangles;
  while (ring.size() > 3) {
    const std::size_t n = ring.size();
    bool cut = false;
    for (std::size_t i = 0; i < n && !cut; ++i) {
      Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
      if (Cross(a, b, c) <= 0) continue;
      bool empty = true;
      for (std::size_t k = 0; k < n && empty; ++k) {
        Vec2 p = ring[k];
        if (p == a || p == b || p == c) continue;
        if (InTriangle(p, a, b, c)) empty = false;
      }
      if (!empty) continue;
      triangles.push_back({a, b, c});
      ring.erase(ring.begin() + static_cast<long>(i));
      cut = true;
    }
    if (!cut) break;  // not a simple outline: keep what was cut
  }
  if (ring.size() == 3 && Cross(ring[0], ring[1], ring[2]) > 0) triangles.push_back(ring);

  // Greedy merging of neighbours (Hertel-Mehlhorn without the optimality): fewer, larger pieces.
  for (auto& t : triangles) {
    bool merged = false;
    for (auto& p : pieces)
      if (TryMerge(p, t, maxVertices)) {
        merged = true;
        break;
      }
    if (!merged) pieces.push_back(t);
  }
  for (bool again = true; again;) {
    again = false;
    for (std::size_t i = 0; i < pieces.size() && !again; ++i)
      for (std::size_t j = i + 1; j < pieces.size() && !again; ++j)
        if (TryMerge(pieces[i], pieces[j], maxVertices)) {
          pieces.erase(pieces.begin() + static_cast<long>(j));
          again = true;
        }
  }
  std::erase_if(pieces, [&](const std::vector<Vec2>& p) { return SignedArea2(p) * 0.5f < minArea; });
  return pieces;
}

}  // namespace engine
