// Animatable properties of the widget kit: a graphic's colour, an image's fill, a group's alpha and a
// rectangle's position and size ("Graphic.color.a", "Image.fillAmount", "CanvasGroup.alpha",
// "RectTransform.anchoredPosition.x", "RectTransform.sizeDelta.y").
#include "engine/animation/property_binding.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::detail {
namespace {

using ui::CanvasGroup;
using ui::Graphic;
using ui::Image;
using ui::RectTransform;

// A float field of a component, read as 0 and left alone where the object lacks the component.
template <class C>
void Field(const char* name, float C::* field) {
  PropertyBindings::Register(
      name,
      [field](GameObject& o) {
        C* c = o.Get<C>();
        return c ? c->*field : 0.0f;
      },
      [field](GameObject& o, float v) {
        if (C* c = o.Get<C>()) c->*field = v;
      });
}

void RectAxis(const char* name, Vec2 RectTransform::* field, int axis) {
  PropertyBindings::Register(
      name,
      [field, axis](GameObject& o) {
        auto* r = o.Get<RectTransform>();
        return r ? (r->*field)[axis] : 0.0f;
      },
      [field, axis](GameObject& o, float v) {
        if (auto* r = o.Get<RectTransform>()) (r->*field)[axis] = v;
      });
}

}  // namespace

void RegisterUIBindings() {
  PropertyBindings::RegisterColor(
      "Graphic.color",
      [](GameObject& o) {
        auto* g = o.Get<Graphic>();
        return g ? g->color : Color::White();
      },
      [](GameObject& o, Color c) {
        if (auto* g = o.Get<Graphic>()) g->color = c;
      });
  Field<Image>("Image.fillAmount", &Image::fillAmount);
  Field<CanvasGroup>("CanvasGroup.alpha", &CanvasGroup::alpha);
  RectAxis("RectTransform.anchoredPosition.x", &RectTransform::anchoredPosition, 0);
  RectAxis("RectTransform.anchoredPosition.y", &RectTransform::anchoredPosition, 1);
  RectAxis("RectTransform.sizeDelta.x", &RectTransform::sizeDelta, 0);
  RectAxis("RectTransform.sizeDelta.y", &RectTransform::sizeDelta, 1);
}

}  // namespace engine::detail
