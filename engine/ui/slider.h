#pragma once
#include "engine/ui/selectable.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A slider: a value between min and max that a press or a drag sets from the pointer's place along its
// slide area; the fill grows to the value and the handle sits on it. A handle grabbed off its middle
// keeps that offset rather than jumping under the finger.
class Slider : public Selectable, public DragHandler {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Handle<RectTransform> fillRect;    // its anchors span from the start to the value
  Handle<RectTransform> handleRect;  // its anchors sit on the value; its parent is the slide area
  Signal<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float NormalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(mathf::LerpUnclamped(minValue, maxValue, t)); }

  void OnEnable() override { ShowValue(); }
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

 private:
  void Set(float v, bool notify);
  void FollowPointer(Vec2 screen);
  RectTransform& SlideArea();
  void ShowValue();
  bool Vertical() const {
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  }
  bool Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  }
  float value_ = 0;
  float grab_ = 0;  // where on the handle it was grabbed, along the axis: the handle does not jump
};

}  // namespace engine::ui
