#pragma once
// Types that input and physics hand to behaviours; defined by their modules.
namespace engine {
struct PointerEvent;
struct Collision2D;
class Collider2D;
}  // namespace engine
