/*
 * Holds a chosen index into a list of strings and, on a click, builds a temporary list of buttons
 * under the canvas's root object, next to a blocker. Choosing an item runs the same clamping
 * setter that code uses, then tears the list down. The dropdown counts as open while its handle to
 * the list is set. Update closes it by what the event system recorded for touch 0, so a press must
 * be routed before Update sees it: an unrecorded one reads as outside.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/builders.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace engine::ui {

void Dropdown::Set(int index, bool notify) {
  // With 3 options, 7 becomes 2. An empty list is handled apart because clamp's upper bound would
  // be -1, below its lower one.
  index = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
  if (index == value_) return;
  value_ = index;
  RefreshShownValue();
  if (notify) onValueChanged(value_);
}

void Dropdown::RefreshShownValue() {
  if (Text* t = captionText.Get())
    t->SetText(value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_] : std::string());
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The list hangs from the canvas root, not from this object, so it must be closed here.
  Hide();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  Button::anyClicked();
  if (IsOpen())
    Hide();
  else
    Show();
}

void Dropdown::Show() {
  Canvas* canvas = CanvasOf(Object());
  if (IsOpen() || !canvas || options.empty()) return;
  GameObject& root = canvas->Object();
  // A clear full-screen blocker keeps touches off what lies under the open list.
  GameObject& blocker = root.AddChild(Object().Name() + " Blocker");
  RectOf(blocker).Stretch();
  blocker.Add<Image>().color = Color::Clear();
  blocker_ = blocker;

  // Below the dropdown if it fits there or there is more room there than above; scrolled if too long.
  Rect box = RectOf(Object()).WorldRect();
  float full = itemHeight * static_cast<float>(options.size());
  float roomBelow = box.y, roomAbove = Screen::Height() - (box.y + box.height);
  bool below = roomBelow >= full || roomBelow >= roomAbove;
  // Ten options of 96 make 960; with 300 below and 500 above, the list opens upwards, 500 high,
  // and scrolls. The outer max keeps one row's height even where there is less room.
  float height = std::max(itemHeight, std::min({full, maxListHeight, below ? roomBelow : roomAbove}));
  GameObject& list = root.AddChild(Object().Name() + " List");
  RectTransform& lrt = RectOf(list);
  lrt.anchorMin = lrt.anchorMax = {0, 0};
  lrt.pivot = {0, below ? 1.0f : 0.0f};
  lrt.sizeDelta = {box.width, height};
  lrt.anchoredPosition = {box.x, below ? box.y : box.y + box.height};
  Image& back = list.Add<Image>();
  back.color = listColor;
  if (!listSprite.empty()) {
    back.SetSprite(listSprite);
    back.type = ImageType::Sliced;
  }
  list_ = list;
  GameObject* holder = &list;
  bool scrolled = height < full;
  if (scrolled) {
    ScrollRect& scroll = MakeScrollView(list, "Scroll");
    holder = &scroll.content->Object();
    holder->Add<VerticalLayoutGroup>().controlWidth = true;
  }

  for (std::size_t i = 0; i < options.size(); ++i) {
    GameObject& item = holder->AddChild("Item " + std::to_string(i));
    if (scrolled)
      RectOf(item).sizeDelta = {0, itemHeight};  // the column places it
    else
      RectOf(item).SetAnchor({0.5f, 1}, {box.width, itemHeight}, {0, -itemHeight * static_cast<float>(i)});
    Image& bg = item.Add<Image>();
    bg.color = static_cast<int>(i) == value_ ? chosenColor : itemColor;
    if (!itemSprite.empty()) {
      bg.SetSprite(itemSprite);
      bg.type = ImageType::Sliced;
    }
    Button& button = item.Add<Button>();
    int index = static_cast<int>(i);
    // The handle is looked up when the click runs, so an item that outlives its dropdown does
    // nothing.
    Handle<Dropdown> self(this);
    button.onClick.Connect(this, [self, index] {
      if (Dropdown* d = self.Get()) {
        d->SetValue(index);
        d->Hide();
      }
    });
    GameObject& label = item.AddChild("Label");
    RectOf(label).Stretch(12);
    Text& text = label.Add<Text>();
    text.SetStyle(itemStyle);
    text.SetText(options[i]);
  }
}

GameObject* Dropdown::Item(int index) const {
  GameObject* list = list_.Get();
  if (!list) return nullptr;
  std::string name = "Item " + std::to_string(index);
  // Unscrolled items are direct children of the list; scrolled ones sit in the scroll view's
  // content. Names must match those given in Show.
  if (GameObject* item = list->Find(name)) return item;
  return list->Find("Scroll/Viewport/Content/" + name);
}

void Dropdown::Hide() {
  if (GameObject* l = list_.Get()) l->Destroy();
  if (GameObject* b = blocker_.Get()) b->Destroy();
  list_.Reset();
  blocker_.Reset();
}

void Dropdown::Update() {
  if (!IsOpen() || !Input::PointerDown()) return;
  GameObject* hit = EventSystem::HitAtPress(0);
  // A press on the dropdown itself is left to OnPointerClick: closing here would make that click
  // open the list again.
  if (!hit || (!hit->IsChildOf(*list_) && !hit->IsChildOf(Object()))) Hide();
}

}  // namespace engine::ui
