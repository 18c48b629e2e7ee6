#pragma once
#include "engine/scene/object.h"

namespace engine::ui {

// Clips what its children draw to its own rectangle (nested masks intersect); touches outside it do not
// reach them either. The rectangle is the one of its object; its image, if any, is the shape shown.
class Mask : public Behaviour {
 public:
  bool showMaskGraphic = true;  // false: the mask's own image is not drawn
};

}  // namespace engine::ui
