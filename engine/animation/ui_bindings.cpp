// Animatable properties of the widget kit: a graphic's colour, an image's fill, a group's alpha and a
// rectangle's position and size ("Graphic.color.a", "Image.fillAmount", "CanvasGroup.alpha",
// "RectTransform.anchoredPosition.x", "RectTransform.sizeDelta.y").
#include "engine/animation/field_bindings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::detail {

void RegisterUIBindings() {
  RegisterColorField("Graphic.color", &ui::Graphic::color);
  RegisterFloatField("Image.fillAmount", &ui::Image::fillAmount);
  RegisterFloatField("CanvasGroup.alpha", &ui::CanvasGroup::alpha);
  RegisterVec2Field("RectTransform.anchoredPosition", &ui::RectTransform::anchoredPosition);
  RegisterVec2Field("RectTransform.sizeDelta", &ui::RectTransform::sizeDelta);
}

}  // namespace engine::detail
