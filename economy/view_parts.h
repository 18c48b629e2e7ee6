#pragma once
// Small builders shared by the economy's screens.
#include <functional>
#include <string>
#include <string_view>

#include "core/widgets/kit.h"
#include "engine/scene/object.h"
#include "engine/ui/builders.h"

class BuyPopupUI;
class SelectingBotElementsUI;

namespace economy_view {

using kit::Centre;  // a piece placed by its centre from its parent's centre
// A translated text in a box.
engine::ui::Text& KeyText(engine::GameObject& parent, const char* name, std::string_view key,
                          const engine::TextStyle& style, engine::Vec2 box, float x, float y);
// A text the code writes, in a box.
engine::ui::Text& PlainText(engine::GameObject& parent, const char* name, const engine::TextStyle& style,
                            engine::Vec2 box, float x, float y);
// A price: the currency's icon and the amount, side by side in a box.
struct PriceParts {
  engine::ui::Image* icon = nullptr;
  engine::ui::Text* amount = nullptr;
};
PriceParts Price(engine::GameObject& parent, engine::Vec2 box, float x, float y, float textSize = 54);
// A red badge with a count, at the top right of its parent.
engine::GameObject& CountBadge(engine::GameObject& parent, engine::ui::Text*& count, float x, float y);
// A full-screen dimmed backdrop that takes every touch.
engine::ui::Image& Backdrop(engine::GameObject& parent);
// The close cross of a screen, at its top right; its back-key entry goes to the switcher.
engine::ui::Button& CloseCross(engine::GameObject& parent, std::function<void()> onClick, float x, float fromTop);

// The shared buy popup (on its own canvas over every screen).
BuyPopupUI& BuildBuyPopup(engine::GameObject& canvas);
// The item panel at the bottom of a wardrobe or room-settings screen.
SelectingBotElementsUI& BuildItemPanel(engine::GameObject& canvas, bool wardrobe);

}  // namespace economy_view
