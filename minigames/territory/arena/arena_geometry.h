#pragma once
// The arena's plane geometry: rings of points on the floor (x, z), the point-in-ring test, the start
// ring, the splice of a trail into a ring with its untangling, the ear-clipping triangulator and the
// measure of an area. A world point (x, y, z) is the plane point (x, z); y is carried along.
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace MiniGames_Territory {

using engine::Vec2;
using engine::Vec3;
using Ring = std::vector<Vec3>;

// The arena's floor disc and its measures.
struct Ground {
  float mapSize = 50;  // diameter in world units
  // The radius within which characters, trail points, coins and respawn points are held.
  float GetMaxRaius() const { return mapSize * 0.5f - 0.5f; }  // (sic)
  float GetArea() const { return (mapSize * 0.5f) * (mapSize * 0.5f) * 3.1415927f; }
};

// The plane points (x, z) of a ring, in order.
std::vector<Vec2> Vertices2D(const Ring& vertices);

// The even-odd crossing test; an empty polygon logs a diagnostic and counts as outside.
bool IsPointInPolygon(Vec2 point, const std::vector<Vec2>& polygon);
// The same test straight on a ring's (x, z), without a copy.
bool IsPointInRing(Vec3 point, const Ring& ring);

// A ring's edges filed by rows across z, for many point tests against one ring: each test looks only
// at the edges of its row and gives the answer of IsPointInRing. It reads the ring, which must outlive
// it unchanged.
class RingIndex {
 public:
  explicit RingIndex(const Ring& ring);
  bool Inside(Vec3 point) const;

 private:
  const Ring* ring_;
  float minZ_ = 0, maxZ_ = 0, rowHeight_ = 1;
  int rows_ = 0;
  std::vector<int> start_, edges_;  // edges_[start_[r] .. start_[r + 1]) cross row r; edge k ends at k
  int RowOf(float z) const;
};

// |signed area| of a ring by the shoelace formula over (x, z), closing edge included.
float RingArea(const Ring& ring);

// `points` points at `radius` around `position`: the first straight ahead (+z), then clockwise from above.
Ring GetStartArea(Vec3 position, int points, float radius);

// The index of the ring point nearest to `fromPos` (3D distance; the lowest of equals); -1 when empty.
int GetClosestAreaVertice(const Ring& ring, Vec3 fromPos);

// Pulls a point onto the circle of `maxRadius` when it lies beyond it (length of the whole vector).
Vec3 ClampToRadius(Vec3 p, float maxRadius);

// Makes a ring simple: consecutive repeats and zero-width spikes go, and wherever two edges cross or
// touch the ring is split there and the larger part kept, until no two edges meet.
Ring Untangle(Ring ring);

// True when no two edges of the ring cross or touch and no point occurs twice.
bool IsSimpleRing(const Ring& ring);

// What a splice is for: a closing may only keep or grow the ring, a cut may only keep or shrink it.
enum class SpliceGoal { Grow, Shrink };

// Splices `trail` into `ring`: its ends are joined to their nearest ring points, the two candidate rings
// (the trail walked forwards and backwards) are untangled and the larger kept, counter-clockwise on a
// tie. When the result would break `goal` the ring stays as it was. Trail points are first clamped to
// `maxRadius`.
Ring SpliceRing(const Ring& ring, const Ring& trail, float maxRadius, SpliceGoal goal);

// The ring's outline for a trigger along it: points that stray less than `tolerance` from the line
// through their kept neighbours are left out (straight runs of a trail hold many). The ring itself is
// never thinned.
std::vector<Vec2> OutlineWithin(const Ring& ring, float tolerance);

// Ear clipping over a simple polygon.
class Triangulator {
 public:
  explicit Triangulator(std::vector<Vec2> points) : m_points(std::move(points)) {}
  // Three ring indices per triangle; `reverse` flips each triangle's winding. Gives up after 2 x n
  // fruitless tries and returns what it found.
  std::vector<int> Triangulate(bool reverse) const;
  float Area() const;
  bool Snip(int u, int v, int w, int n, const std::vector<int>& V) const;
  static bool InsideTriangle(Vec2 A, Vec2 B, Vec2 C, Vec2 P);

 private:
  std::vector<Vec2> m_points;
};

// An area's mesh: the ring's points and the triangles over them, facing up.
struct AreaMesh {
  std::string name;
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
};
AreaMesh GenerateMesh(const Ring& vertices, const std::string& meshName);
// The sum of the triangles' areas.
float AreaOfMesh(const AreaMesh& mesh);

}  // namespace MiniGames_Territory
