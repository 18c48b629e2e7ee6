#pragma once
#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine::ui {

// A canvas is a screen overlay: its rectangle is the logical screen, and its tree is drawn each frame
// over the world, children over parents, in child order. Canvases stack by sortOrder.
class Canvas : public Behaviour {
 public:
  int sortOrder = 0;  // higher is in front
  // Paints the whole screen opaquely while it is fully shown: the canvases behind it are not drawn.
  bool coversScreen = false;

  // Shown canvases, back to front (by sortOrder, then by when they were shown).
  static std::vector<Canvas*> Shown();

  void Awake() override { RectOf(Object()); }
  void OnEnable() override;
  void OnDisable() override;

  // At rest: its own group has faded it out and lets touches through, so nothing draws or hits it.
  bool Resting() const;
  // The screen size it was last laid out for (negative before the first layout).
  Vec2 laidOutFor{-1, -1};
};

// A canvas group fades and locks a subtree: nested groups multiply their alpha, and at alpha 0 the
// subtree draws nothing yet goes on updating (and, unless blocksRaycasts is off, still takes touches).
class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;    // controls below take no input when false
  bool blocksRaycasts = true;  // false: touches pass through everything below
};

// Product of the groups' alpha from the object up to its canvas.
float GroupAlpha(const GameObject& object);
// False when a group above (or on) the object is not interactable.
bool GroupInteractable(const GameObject& object);
// The canvas the object is drawn on, or null.
Canvas* CanvasOf(const GameObject& object);

}  // namespace engine::ui
