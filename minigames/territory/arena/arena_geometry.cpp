#include "minigames/territory/arena/arena_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <set>

#include "engine/scene/log.h"

namespace MiniGames_Territory {

namespace {

struct P2 {
  double x, y;
};
P2 Flat(Vec3 p) { return {p.x, p.z}; }
bool SameSpot(Vec3 a, Vec3 b) { return a.x == b.x && a.z == b.z; }

double Orient(P2 a, P2 b, P2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }
// With p on the line through a and b: whether it lies on the closed segment.
bool Within(P2 a, P2 b, P2 p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

// Whether the closed segments ab and cd meet, and where.
bool Meet(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3& at) {
  const P2 A = Flat(a), B = Flat(b), C = Flat(c), D = Flat(d);
  const double o1 = Orient(A, B, C), o2 = Orient(A, B, D), o3 = Orient(C, D, A), o4 = Orient(C, D, B);
  if (((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0))) {
    const double t = o3 / (o3 - o4);
    at = Vec3(static_cast<float>(A.x + (B.x - A.x) * t), a.y + (b.y - a.y) * static_cast<float>(t),
              static_cast<float>(A.y + (B.y - A.y) * t));
    return true;
  }
  if (o1 == 0 && Within(A, B, C)) return at = c, true;
  if (o2 == 0 && Within(A, B, D)) return at = d, true;
  if (o3 == 0 && Within(C, D, A)) return at = a, true;
  if (o4 == 0 && Within(C, D, B)) return at = b, true;
  return false;
}

// Drops consecutive repeats and zero-width spikes (a point whose neighbours turn straight back).
bool DropRepeatsAndSpikes(Ring& ring) {
  bool changedAny = false;
  for (bool changed = true; changed && ring.size() >= 3;) {
    changed = false;
    Ring out;
    out.reserve(ring.size());
    for (const Vec3& p : ring) {
      if (!out.empty() && SameSpot(out.back(), p)) continue;
      out.push_back(p);
      while (out.size() >= 3) {
        const P2 a = Flat(out[out.size() - 3]), b = Flat(out[out.size() - 2]), c = Flat(out.back());
        if (Orient(a, b, c) != 0 || (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y) > 0) break;
        out.erase(out.end() - 2);
        changed = true;
      }
    }
    while (out.size() >= 2 && SameSpot(out.back(), out.front())) out.pop_back(), changed = true;
    // The wrap: the last and first points as the middle of a spike.
    for (int guard = 0; out.size() >= 3 && guard < 2; ++guard) {
      const std::size_t n = out.size();
      const P2 a = Flat(out[n - 2]), b = Flat(out[n - 1]), c = Flat(out[0]);
      if (Orient(a, b, c) == 0 && (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y) <= 0) {
        out.pop_back();
        changed = true;
        continue;
      }
      const P2 d = Flat(out[n - 1]), e = Flat(out[0]), f = Flat(out[1]);
      if (Orient(d, e, f) == 0 && (e.x - d.x) * (f.x - e.x) + (e.y - d.y) * (f.y - e.y) <= 0) {
        out.erase(out.begin());
        changed = true;
      }
    }
    ring.swap(out);
    changedAny = changedAny || changed;
  }
  return changedAny;
}

// Finds two non-adjacent edges that meet, through a uniform grid over the edges' bounds. Edge i runs
// from ring[i] to ring[i + 1], wrapping. The grid is one flat array of edge lists (counted, then
// filled), so that a ring of thousands of points costs a few allocations, not one per cell.
bool FindMeeting(const Ring& ring, int& iOut, int& jOut, Vec3& at) {
  const int n = static_cast<int>(ring.size());
  if (n < 4) return false;
  float minX = ring[0].x, maxX = minX, minZ = ring[0].z, maxZ = minZ;
  for (const Vec3& p : ring) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
  }
  const int side = std::clamp(static_cast<int>(std::sqrt(static_cast<float>(n))), 1, 96);
  const float cw = std::max(maxX - minX, 1e-6f) / side, ch = std::max(maxZ - minZ, 1e-6f) / side;
  auto cellX = [&](float x) { return std::clamp(static_cast<int>((x - minX) / cw), 0, side - 1); };
  auto cellZ = [&](float z) { return std::clamp(static_cast<int>((z - minZ) / ch), 0, side - 1); };
  std::vector<int> start(static_cast<std::size_t>(side * side + 1), 0);
  auto eachCell = [&](int i, auto&& f) {
    const Vec3 &a = ring[i], &b = ring[(i + 1) % n];
    const int x0 = cellX(std::min(a.x, b.x)), x1 = cellX(std::max(a.x, b.x));
    const int z0 = cellZ(std::min(a.z, b.z)), z1 = cellZ(std::max(a.z, b.z));
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) f(static_cast<std::size_t>(z * side + x));
  };
  for (int i = 0; i < n; ++i) eachCell(i, [&](std::size_t c) { ++start[c + 1]; });
  for (std::size_t c = 1; c < start.size(); ++c) start[c] += start[c - 1];
  std::vector<int> edges(static_cast<std::size_t>(start.back()));
  std::vector<int> fill(start.begin(), start.end() - 1);
  for (int i = 0; i < n; ++i) eachCell(i, [&](std::size_t c) { edges[static_cast<std::size_t>(fill[c]++)] = i; });
  // The meeting with the lowest pair of edges, so that the result does not depend on the grid. Each
  // cell's list is in rising order of edge.
  bool found = false;
  for (std::size_t c = 0; c + 1 < start.size(); ++c) {
    const int* cell = edges.data() + start[c];
    const int count = start[c + 1] - start[c];
    for (int a = 0; a < count; ++a) {
      const int i = cell[a];
      if (found && i > iOut) break;
      for (int b = a + 1; b < count; ++b) {
        const int j = cell[b];
        if (j == i + 1 || (i == 0 && j == n - 1)) continue;
        if (found && (i > iOut || (i == iOut && j >= jOut))) break;
        Vec3 p;
        if (Meet(ring[i], ring[(i + 1) % n], ring[j], ring[(j + 1) % n], p)) {
          found = true, iOut = i, jOut = j, at = p;
          break;
        }
      }
    }
  }
  return found;
}

// The ring's points after `at`, without repeats of `at` itself.
void PushLoop(Ring& loop, const Ring& ring, int from, int to, Vec3 at) {
  loop.push_back(at);
  const int n = static_cast<int>(ring.size());
  for (int k = from;; k = (k + 1) % n) {
    if (!SameSpot(ring[k], at)) loop.push_back(ring[k]);
    if (k == to) break;
  }
}

// A point's three coordinates as the splice compares them: exactly, with -0 and 0 alike.
struct Key {
  float x, y, z;
  bool operator==(const Key& o) const { return x == o.x && y == o.y && z == o.z; }
};
Key KeyOf(Vec3 p) { return {p.x + 0.0f, p.y + 0.0f, p.z + 0.0f}; }

// A set of keys by open addressing, sized once: rings reach thousands of points and every splice
// builds two of these.
class KeySet {
 public:
  explicit KeySet(std::size_t most) {
    std::size_t size = 16;
    while (size < 2 * most) size *= 2;
    slots_.resize(size);
    used_.assign(size, 0);
  }
  // True when the key was not in the set yet.
  bool Insert(const Key& k) {
    for (std::size_t i = Hash(k);; i = (i + 1) & (slots_.size() - 1)) {
      if (!used_[i]) return slots_[i] = k, used_[i] = 1, true;
      if (slots_[i] == k) return false;
    }
  }
  bool Has(const Key& k) const {
    for (std::size_t i = Hash(k);; i = (i + 1) & (slots_.size() - 1)) {
      if (!used_[i]) return false;
      if (slots_[i] == k) return true;
    }
  }

 private:
  std::size_t Hash(const Key& k) const {
    std::uint32_t b[3];
    std::memcpy(b, &k, sizeof b);
    std::uint64_t h = (b[0] * 0x9E3779B97F4A7C15ull) ^ (b[1] * 0xC2B2AE3D27D4EB4Full) ^ (b[2] * 0x165667B19E3779F9ull);
    h ^= h >> 29;
    return static_cast<std::size_t>(h) & (slots_.size() - 1);
  }
  std::vector<Key> slots_;
  std::vector<char> used_;
};

// Removes every point equal to one of `drop`, and repeats after their first occurrence.
Ring Without(const Ring& ring, const std::vector<Key>& drop) {
  KeySet dropped(drop.size()), seen(ring.size());
  for (const Key& k : drop) dropped.Insert(k);
  Ring out;
  out.reserve(ring.size());
  for (const Vec3& p : ring) {
    const Key k = KeyOf(p);
    if (seen.Insert(k) && !dropped.Has(k)) out.push_back(p);
  }
  return out;
}

}  // namespace

std::vector<Vec2> Vertices2D(const Ring& vertices) {
  std::vector<Vec2> out;
  out.reserve(vertices.size());
  for (const Vec3& p : vertices) out.emplace_back(p.x, p.z);
  return out;
}

bool IsPointInPolygon(Vec2 point, const std::vector<Vec2>& polygon) {
  if (polygon.empty()) {
    engine::Log::Info("polygonLength == 0");
    return false;
  }
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vec2 &pi = polygon[i], &pj = polygon[j];
    if ((pi.y > point.y) != (pj.y > point.y) && point.x - pi.x < (pj.x - pi.x) * (point.y - pi.y) / (pj.y - pi.y))
      inside = !inside;
  }
  return inside;
}

bool IsPointInRing(Vec3 point, const Ring& ring) {
  if (ring.empty()) {
    engine::Log::Info("polygonLength == 0");
    return false;
  }
  bool inside = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const Vec3 &pi = ring[i], &pj = ring[j];
    if ((pi.z > point.z) != (pj.z > point.z) && point.x - pi.x < (pj.x - pi.x) * (point.z - pi.z) / (pj.z - pi.z))
      inside = !inside;
  }
  return inside;
}

RingIndex::RingIndex(const Ring& ring) : ring_(&ring) {
  const int n = static_cast<int>(ring.size());
  if (n == 0) return;
  minZ_ = maxZ_ = ring[0].z;
  for (const Vec3& p : ring) minZ_ = std::min(minZ_, p.z), maxZ_ = std::max(maxZ_, p.z);
  rows_ = std::clamp(static_cast<int>(std::sqrt(static_cast<float>(n))), 1, 256);
  rowHeight_ = std::max(maxZ_ - minZ_, 1e-6f) / static_cast<float>(rows_);
  start_.assign(static_cast<std::size_t>(rows_ + 1), 0);
  // Edge k runs from point k - 1 to point k, as the crossing test walks them.
  auto span = [&](int k, int& r0, int& r1) {
    const float a = ring[static_cast<std::size_t>(k)].z, b = ring[static_cast<std::size_t>((k + n - 1) % n)].z;
    r0 = RowOf(std::min(a, b)), r1 = RowOf(std::max(a, b));
  };
  for (int k = 0; k < n; ++k) {
    int r0 = 0, r1 = 0;
    span(k, r0, r1);
    for (int r = r0; r <= r1; ++r) ++start_[static_cast<std::size_t>(r + 1)];
  }
  for (std::size_t r = 1; r < start_.size(); ++r) start_[r] += start_[r - 1];
  edges_.resize(static_cast<std::size_t>(start_.back()));
  std::vector<int> fill(start_.begin(), start_.end() - 1);
  for (int k = 0; k < n; ++k) {
    int r0 = 0, r1 = 0;
    span(k, r0, r1);
    for (int r = r0; r <= r1; ++r) edges_[static_cast<std::size_t>(fill[static_cast<std::size_t>(r)]++)] = k;
  }
}

int RingIndex::RowOf(float z) const { return std::clamp(static_cast<int>((z - minZ_) / rowHeight_), 0, rows_ - 1); }

bool RingIndex::Inside(Vec3 point) const {
  const Ring& ring = *ring_;
  if (ring.empty()) {
    engine::Log::Info("polygonLength == 0");
    return false;
  }
  // An edge flips the answer only when the point's z lies within the edge's z span, so it is filed in
  // the point's row; outside every span nothing flips.
  if (point.z < minZ_ || point.z >= maxZ_) return false;
  const int r = RowOf(point.z);
  const std::size_t n = ring.size();
  bool inside = false;
  for (int e = start_[static_cast<std::size_t>(r)]; e < start_[static_cast<std::size_t>(r + 1)]; ++e) {
    const std::size_t i = static_cast<std::size_t>(edges_[static_cast<std::size_t>(e)]), j = (i + n - 1) % n;
    const Vec3 &pi = ring[i], &pj = ring[j];
    if ((pi.z > point.z) != (pj.z > point.z) && point.x - pi.x < (pj.x - pi.x) * (point.z - pi.z) / (pj.z - pi.z))
      inside = !inside;
  }
  return inside;
}

float RingArea(const Ring& ring) {
  double sum = 0;
  for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
    const Vec3 &a = ring[i], &b = ring[(i + 1) % n];
    sum += (static_cast<double>(b.x) - a.x) * (static_cast<double>(a.z) + b.z);
  }
  return static_cast<float>(std::abs(sum * 0.5));
}

Ring GetStartArea(Vec3 position, int points, float radius) {
  Ring ring;
  for (int i = 0; i < points; ++i) {
    const float theta = 360.0f / static_cast<float>(points) * static_cast<float>(i) * engine::kDeg2Rad;
    ring.push_back(position + radius * Vec3(std::sin(theta), 0, std::cos(theta)));
  }
  return ring;
}

int GetClosestAreaVertice(const Ring& ring, Vec3 fromPos) {
  int best = -1;
  float bestDist = 0;
  for (int i = 0; i < static_cast<int>(ring.size()); ++i) {
    const Vec3 d = ring[static_cast<std::size_t>(i)] - fromPos;
    const float dist = glm::dot(d, d);
    if (best < 0 || dist < bestDist) best = i, bestDist = dist;
  }
  return best;
}

Vec3 ClampToRadius(Vec3 p, float maxRadius) {
  const float len = glm::length(p);
  return len > maxRadius && len > 0 ? p * (maxRadius / len) : p;
}

Ring Untangle(Ring ring) {
  for (;;) {
    DropRepeatsAndSpikes(ring);
    int i = 0, j = 0;
    Vec3 at;
    if (ring.size() < 4 || !FindMeeting(ring, i, j, at)) return ring;
    const int n = static_cast<int>(ring.size());
    // Each part is shorter than the ring, so this ends.
    Ring a, b;
    PushLoop(a, ring, i + 1, j, at);
    PushLoop(b, ring, (j + 1) % n, i, at);
    const float areaA = a.size() >= 3 ? RingArea(a) : 0, areaB = b.size() >= 3 ? RingArea(b) : 0;
    ring = areaA >= areaB ? std::move(a) : std::move(b);
  }
}

bool IsSimpleRing(const Ring& ring) {
  if (ring.size() < 3) return false;
  std::set<std::pair<float, float>> seen;
  for (const Vec3& p : ring)
    if (!seen.insert({p.x, p.z}).second) return false;
  int i = 0, j = 0;
  Vec3 at;
  if (FindMeeting(ring, i, j, at)) return false;
  // Adjacent edges may only share their common point.
  const std::size_t n = ring.size();
  for (std::size_t k = 0; k < n; ++k) {
    const P2 a = Flat(ring[k]), b = Flat(ring[(k + 1) % n]), c = Flat(ring[(k + 2) % n]);
    if (Orient(a, b, c) == 0 && (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y) <= 0) return false;
  }
  return true;
}

Ring SpliceRing(const Ring& ring, const Ring& trail, float maxRadius, SpliceGoal goal) {
  if (trail.empty() || ring.empty()) return ring;
  const int n = static_cast<int>(ring.size());
  const int s = GetClosestAreaVertice(ring, trail.front()), e = GetClosestAreaVertice(ring, trail.back());
  Ring t;
  t.reserve(trail.size());
  for (const Vec3& p : trail) t.push_back(ClampToRadius(p, maxRadius));

  std::vector<Key> forward, backward;
  for (int k = s;; k = (k + 1) % n) {
    forward.push_back(KeyOf(ring[k]));
    if (k == e) break;
  }
  for (int k = s;; k = (k + n - 1) % n) {
    backward.push_back(KeyOf(ring[k]));
    if (k == e) break;
  }
  Ring tempAreaClockwise(ring.begin(), ring.begin() + s), tempAreaCounterclockwise(ring.begin(), ring.begin() + s);
  tempAreaClockwise.insert(tempAreaClockwise.end(), t.begin(), t.end());
  tempAreaCounterclockwise.insert(tempAreaCounterclockwise.end(), t.rbegin(), t.rend());
  tempAreaClockwise.insert(tempAreaClockwise.end(), ring.begin() + s, ring.end());
  tempAreaCounterclockwise.insert(tempAreaCounterclockwise.end(), ring.begin() + s, ring.end());
  tempAreaClockwise = Untangle(Without(tempAreaClockwise, forward));
  tempAreaCounterclockwise = Untangle(Without(tempAreaCounterclockwise, backward));

  const float areaCw = tempAreaClockwise.size() >= 3 ? RingArea(tempAreaClockwise) : 0;
  const float areaCcw = tempAreaCounterclockwise.size() >= 3 ? RingArea(tempAreaCounterclockwise) : 0;
  Ring& chosen = areaCw > areaCcw ? tempAreaClockwise : tempAreaCounterclockwise;
  const float chosenArea = std::max(areaCw, areaCcw), before = RingArea(ring);
  if (chosen.size() < 3) return ring;
  if (goal == SpliceGoal::Grow && chosenArea < before) return ring;
  if (goal == SpliceGoal::Shrink && chosenArea > before) return ring;
  return std::move(chosen);
}

float Triangulator::Area() const {
  const int n = static_cast<int>(m_points.size());
  float a = 0;
  for (int p = n - 1, q = 0; q < n; p = q++)
    a += m_points[static_cast<std::size_t>(p)].x * m_points[static_cast<std::size_t>(q)].y -
         m_points[static_cast<std::size_t>(q)].x * m_points[static_cast<std::size_t>(p)].y;
  return a * 0.5f;
}

bool Triangulator::InsideTriangle(Vec2 A, Vec2 B, Vec2 C, Vec2 P) {
  auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  if (cross(C - B, P - B) < 0) return false;
  if (cross(A - C, P - C) < 0) return false;
  return cross(B - A, P - A) >= 0;
}

bool Triangulator::Snip(int u, int v, int w, int n, const std::vector<int>& V) const {
  const Vec2 A = m_points[static_cast<std::size_t>(V[u])], B = m_points[static_cast<std::size_t>(V[v])],
             C = m_points[static_cast<std::size_t>(V[w])];
  if ((B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x) < std::numeric_limits<float>::min()) return false;
  for (int p = 0; p < n; ++p) {
    if (p == u || p == v || p == w) continue;
    if (InsideTriangle(A, B, C, m_points[static_cast<std::size_t>(V[p])])) return false;
  }
  return true;
}

std::vector<int> Triangulator::Triangulate(bool reverse) const {
  const int n = static_cast<int>(m_points.size());
  std::vector<int> result;
  if (n < 3) return result;
  result.reserve(static_cast<std::size_t>(3 * (n - 2)));
  const bool ccw = Area() > 0;
  // The polygon left to clip, as a circle of point indices in the order of the index list V of the
  // classic form (0 .. n-1, or reversed when clockwise): clipping unlinks a point in constant time
  // where V would shift every later entry.
  std::vector<int> next(static_cast<std::size_t>(n)), prev(static_cast<std::size_t>(n));
  auto order = [&](int k) { return ccw ? k : n - 1 - k; };
  for (int k = 0; k < n; ++k) {
    next[static_cast<std::size_t>(order(k))] = order((k + 1) % n);
    prev[static_cast<std::size_t>(order(k))] = order((k + n - 1) % n);
  }

  // Only a point that is not a strict convex corner can lie inside an ear of a simple polygon, so the
  // ear test looks at those alone (the same answer as Snip, at a fraction of the cost).
  auto pt = [&](int p) { return m_points[static_cast<std::size_t>(p)]; };
  auto turn = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  // Those points are kept in a grid of cells, so that an ear looks only at the cells under it.
  float minX = m_points[0].x, maxX = minX, minY = m_points[0].y, maxY = minY;
  for (const Vec2& p : m_points) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  const int side = std::clamp(static_cast<int>(std::sqrt(static_cast<float>(n) / 2)), 1, 64);
  const float cw = std::max(maxX - minX, 1e-6f) / static_cast<float>(side),
              ch = std::max(maxY - minY, 1e-6f) / static_cast<float>(side);
  auto cellX = [&](float x) { return std::clamp(static_cast<int>((x - minX) / cw), 0, side - 1); };
  auto cellY = [&](float y) { return std::clamp(static_cast<int>((y - minY) / ch), 0, side - 1); };
  std::vector<std::vector<int>> cells(static_cast<std::size_t>(side * side));
  std::vector<char> concave(static_cast<std::size_t>(n), 0), filed(static_cast<std::size_t>(n), 0);
  auto file = [&](int p) {
    concave[static_cast<std::size_t>(p)] = 1;
    if (filed[static_cast<std::size_t>(p)]) return;
    filed[static_cast<std::size_t>(p)] = 1;
    const Vec2 q = pt(p);
    cells[static_cast<std::size_t>(cellY(q.y) * side + cellX(q.x))].push_back(p);
  };
  auto reflex = [&](int p) {
    return turn(pt(prev[static_cast<std::size_t>(p)]), pt(p), pt(next[static_cast<std::size_t>(p)])) <
           std::numeric_limits<float>::min();
  };
  for (int k = 0; k < n; ++k)
    if (reflex(order(k))) file(order(k));

  // `cur` walks the circle as the index v of the classic form does: a failed ear moves on by one, a
  // clipped one goes on from the corner after it.
  int nv = n, count = 2 * nv, cur = order(n - 1);
  while (nv > 2) {
    if (count-- <= 0) return result;
    const int a = cur, b = next[static_cast<std::size_t>(a)], c = next[static_cast<std::size_t>(b)];
    const Vec2 A = pt(a), B = pt(b), C = pt(c);
    bool ear = turn(A, B, C) >= std::numeric_limits<float>::min();
    const int x0 = cellX(std::min({A.x, B.x, C.x})), x1 = cellX(std::max({A.x, B.x, C.x}));
    const int y0 = cellY(std::min({A.y, B.y, C.y})), y1 = cellY(std::max({A.y, B.y, C.y}));
    for (int cy = y0; ear && cy <= y1; ++cy)
      for (int cx = x0; ear && cx <= x1; ++cx)
        for (int p : cells[static_cast<std::size_t>(cy * side + cx)]) {
          if (p == a || p == b || p == c || !concave[static_cast<std::size_t>(p)]) continue;
          if (InsideTriangle(A, B, C, pt(p))) {
            ear = false;
            break;
          }
        }
    if (!ear) {
      cur = b;
      continue;
    }
    if (reverse)
      result.insert(result.end(), {c, b, a});
    else
      result.insert(result.end(), {a, b, c});
    concave[static_cast<std::size_t>(b)] = 0;  // gone from the polygon
    next[static_cast<std::size_t>(a)] = c;
    prev[static_cast<std::size_t>(c)] = a;
    cur = c;
    --nv;
    count = 2 * nv;
    if (nv < 3) break;
    // The neighbours of the clipped corner may have turned convex.
    for (int p : {a, c}) {
      if (reflex(p))
        file(p);
      else
        concave[static_cast<std::size_t>(p)] = 0;
    }
  }
  std::reverse(result.begin(), result.end());
  return result;
}

AreaMesh GenerateMesh(const Ring& vertices, const std::string& meshName) {
  AreaMesh mesh;
  mesh.name = meshName + "Mesh";
  mesh.vertices = vertices;
  const Triangulator triangulator(Vertices2D(vertices));
  mesh.triangles = triangulator.Triangulate(false);
  if (mesh.triangles.size() >= 3) {
    const Vec3 a = vertices[static_cast<std::size_t>(mesh.triangles[0])],
               b = vertices[static_cast<std::size_t>(mesh.triangles[1])],
               c = vertices[static_cast<std::size_t>(mesh.triangles[2])];
    // Triangulate(true) finds the same ears and only turns each triangle over.
    if (glm::cross(b - a, c - a).y < 0)
      for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3)
        std::swap(mesh.triangles[t], mesh.triangles[t + 2]);
  }
  return mesh;
}

float AreaOfMesh(const AreaMesh& mesh) {
  double sum = 0;
  for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    const Vec3 a = mesh.vertices[static_cast<std::size_t>(mesh.triangles[t])],
               b = mesh.vertices[static_cast<std::size_t>(mesh.triangles[t + 1])],
               c = mesh.vertices[static_cast<std::size_t>(mesh.triangles[t + 2])];
    sum += glm::length(glm::cross(b - a, c - a)) * 0.5;
  }
  return static_cast<float>(sum);
}

std::vector<Vec2> OutlineWithin(const Ring& ring, float tolerance) {
  std::vector<Vec2> p = Vertices2D(ring);
  if (p.size() < 4) return p;
  std::vector<Vec2> out;
  out.reserve(p.size());
  // Greedy: from each kept point, the chord reaches as far as every point it skips stays within
  // `tolerance` of it (at most 64 points, which bounds the cost on long straight runs).
  auto within = [&](std::size_t from, std::size_t to) {
    const Vec2 a = p[from], d = p[to % p.size()] - a;
    const float dd = glm::dot(d, d);
    for (std::size_t k = from + 1; k < to; ++k) {
      const float t = dd > 0 ? std::clamp(glm::dot(p[k] - a, d) / dd, 0.0f, 1.0f) : 0.0f;
      if (glm::length(p[k] - (a + d * t)) > tolerance) return false;
    }
    return true;
  };
  std::size_t from = 0;
  while (from < p.size()) {
    out.push_back(p[from]);
    std::size_t to = from + 1;
    while (to + 1 <= p.size() && to - from < 64 && within(from, to + 1)) ++to;
    from = to;
  }
  return out;
}

}  // namespace MiniGames_Territory
