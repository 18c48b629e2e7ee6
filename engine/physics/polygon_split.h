#pragma once
// Splitting a closed outline into convex pieces that a physics shape can hold.
#include <vector>

#include "engine/math/math.h"

namespace engine {

// Twice the signed area: positive when the outline runs counter-clockwise.
float SignedArea2(const std::vector<Vec2>& outline);
bool IsConvex(const std::vector<Vec2>& ccwOutline);
// Convex pieces (counter-clockwise, at most maxVertices corners each) covering a simple outline of
// either winding. Repeated points and straight corners are dropped; slivers thinner than `minArea`
// are left out. Ear clipping, then neighbouring pieces are merged while they stay convex.
std::vector<std::vector<Vec2>> SplitConvex(std::vector<Vec2> outline, int maxVertices = 8, float minArea = 1e-6f);

}  // namespace engine
