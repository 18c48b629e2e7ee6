#pragma once
// Slides a piece of a screen in and out of view, as an animator with the triggers "hide" and "show":
// the item panel and the slot strip of a room panel, the wardrobe's tabs, the shop's stall. A piece that
// is moving still takes touches where it is.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/object.h"

namespace engine::ui {
class RectTransform;
}

class PanelAnimator : public engine::Behaviour {
 public:
  engine::Vec2 hiddenOffset{0, -500};  // where the piece rests when hidden, from its own place
  // Where it slides in from when its screen opens; none: from hidden. Kept short, so that a piece pressed
  // at once is still on the screen.
  std::optional<engine::Vec2> openOffset;
  float seconds = 0.22f;

  // "hide" slides the piece out, "show" back to its place.
  void SetTrigger(const std::string& trigger);
  // Slides the piece in from hidden, as when its screen opens.
  void PlayIn();
  // Back to the start state at once: in its place, shown.
  void Rebind();
  bool IsHidden() const { return hidden_; }
  // Where the piece is meant to be now (its place, or hidden), whatever the slide has reached.
  engine::Vec2 Target() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ui::RectTransform* Rect();
  void SlideTo(engine::Vec2 from, engine::Vec2 to);
  engine::Sequence Slide(engine::Vec2 from, engine::Vec2 to);
  engine::Vec2 home_{0, 0};
  bool homeKnown_ = false, hidden_ = false, pending_ = false;
  engine::Vec2 pendingFrom_{0, 0};
  engine::SequenceHandle slide_;
};

// Slides its pieces in together, each time its screen opens.
class SlideInGroup : public engine::Behaviour {
 public:
  std::vector<engine::Handle<PanelAnimator>> pieces;
  void PlayIn() {
    for (auto& piece : pieces)
      if (piece) piece->PlayIn();
  }
  // A piece of the group, sliding in from this offset.
  PanelAnimator& Add(engine::GameObject& piece, engine::Vec2 from) {
    auto& slide = piece.Add<PanelAnimator>();
    slide.hiddenOffset = from;
    pieces.emplace_back(slide);
    return slide;
  }
};
