/*
 * Builds the pages in Start and then drives them from FixedUpdate, which finds the page nearest
 * the centre, scales the pages, swaps copies for real pages in infinite mode and finally eases the
 * content to the selected page. Positions are content positions: the negative of a page's local x,
 * so they fall as the index rises. currentPanID is the nearest page and selectedPanID the one
 * glided to; they may differ after an arrow or a pin is pressed. A drag clears that choice, and
 * the nearest page is selected again.
 */
#include "core/widgets/snap_scrolling.h"

#include <cmath>
#include <limits>

#include "engine/scene/time.h"

using namespace engine;
using namespace engine::ui;

GameObject& SnapScrolling::MakePan(int picture, const std::string& name) {
  GameObject& pan = Instantiate(panPrefab, &Object());
  if (auto* image = pan.Get<Image>()) image->SetSprite(panSprites[picture]);
  pan.SetName(pan.Name() + name);
  return pan;
}

void SnapScrolling::PlaceContent(float x) {
  contentVector.x = x;
  contentRect->anchoredPosition = contentVector;
  contentRect->Apply();
}

// Moves a page to a local position through its rectangle, which owns the local position of UI objects.
static void PlaceLocal(GameObject& pan, Vec2 local) {
  RectTransform& rt = RectOf(pan);
  // The first Apply brings the local position up to date with the rectangle, so that the
  // difference added below is measured from where the page really is.
  rt.Apply();
  rt.anchoredPosition += local - Vec2(pan.LocalPosition());
  rt.Apply();
}

void SnapScrolling::ApplyScale(GameObject& pan, Vec2 scale) { pan.SetLocalScale(Vec3(scale, 1)); }

void SnapScrolling::Start() {
  contentRect = RectOf(Object());
  if (scrollRect) {
    auto& drags = scrollRect->Object().GetOrAdd<ScrollDragEvents>();
    drags.dragging.Connect(this, &SnapScrolling::Scrolling);
  }
  const int count = static_cast<int>(panSprites.size());
  if (count == 0 || !panPrefab) return;
  // Page 0 is made first because its width sets the step. A width of 600 and a panOffset of 50
  // give a step of 650, so pages stand at 0, 650, 1300 and their content positions are 0, -650,
  // -1300.
  const float step = [&] {
    // The template's own width, read from a first page.
    GameObject& first = MakePan(0, " 0");
    instPans.emplace_back(first);
    width = RectOf(first).Size().x;
    return width + static_cast<float>(panOffset);
  }();
  for (int i = 1; i < count; ++i) instPans.emplace_back(MakePan(i, " " + std::to_string(i)));
  pansPos.assign(count, {0, 0});
  pansScale.assign(count, {1, 1});

  for (int i = 0; i < count; ++i) {
    GameObject& pan = *instPans[i];
    if (auto* button = pan.Get<Button>()) button->onClick.Connect(this, &SnapScrolling::Select);
    if (needPins && pinPrefab && pinsPanel) {
      GameObject& pin = Instantiate(pinPrefab, pinsPanel.Get());
      pin.SetName(pin.Name() + " " + std::to_string(i));
      pinsButtons.emplace_back(pin.Get<Image>());
      if (auto* button = pin.Get<Button>()) button->onClick.Connect(this, [this, i] { SetSelectedPanID(i); });
    }
    // The selected page keeps its own scale plus the change; the others start small.
    Vec3 own = pan.LocalScale();
    if (i == selectedPanID) {
      pansScale[i] = Vec2(own) + Vec2(scaleChange);
      pan.SetLocalScale(Vec3(pansScale[i], own.z));
      if (i < static_cast<int>(pinsButtons.size()) && pinsButtons[i]) pinsButtons[i]->SetSprite(activePin);
    } else {
      // 0.5 is also the lowest value of the rule in ScalePan, so a distant page starts at the size
      // it would settle at.
      pansScale[i] = Vec2(scaleChange + 0.5f);
      ApplyScale(pan, pansScale[i]);
      if (i < static_cast<int>(pinsButtons.size()) && pinsButtons[i]) pinsButtons[i]->SetSprite(unactivePin);
    }
    RectOf(pan).Apply();
    if (i > 0) {
      // Each page is placed from the one before it, so the pages must be handled in rising order.
      PlaceLocal(pan, {instPans[i - 1]->LocalPosition().x + step, pan.LocalPosition().y});
      pansPos[i] = -Vec2(pan.LocalPosition());
    }
  }
  currentPinID = selectedPanID;

  if (infinityScroll) {
    const Vec3 first = instPans.front()->LocalPosition(), last = instPans.back()->LocalPosition();
    for (int k = 0; k < pansQuantetyToAdd; ++k) {
      auto place = [&](GameObject& copy, float x) {
        PlaceLocal(copy, {x, first.y});
        ApplyScale(copy, Vec2(scaleChange + 0.5f));
      };
      // Going left from page 0 the copies show the last page, the one before it and so on. The
      // second modulo keeps the index from being negative: with 3 pages and k = 4, -2 % 3 is -2,
      // and (-2 + 3) % 3 gives page 1.
      GameObject& before = MakePan(((count - 1 - k) % count + count) % count, " -" + std::to_string(k) + " Before");
      place(before, first.x - step * static_cast<float>(k + 1));
      instPansBefore.emplace_back(before);
      pansPosBefore.push_back(-Vec2(before.LocalPosition()));
      pansScaleBefore.emplace_back(scaleChange + 0.5f);

      GameObject& after = MakePan(k % count, " -" + std::to_string(k) + " After");
      place(after, last.x + step * static_cast<float>(k + 1));
      instPansAfter.emplace_back(after);
      pansPosAfter.push_back(-Vec2(after.LocalPosition()));
      pansScaleAfter.emplace_back(scaleChange + 0.5f);
    }
  }
  PlaceContent(pansPos[selectedPanID].x);
}

// Called at both ends of a drag. Clearing the two flags lets FixedUpdate select the nearest page
// again, and inertia, switched off while snapping, comes back when a drag begins.
void SnapScrolling::Scrolling(bool scroll) {
  togglePressed = false;
  buttonPressed = false;
  isScrolling = scroll;
  if (scroll && scrollRect) scrollRect->inertia = true;
}

void SnapScrolling::NextPan() {
  const int count = PageCount();
  if (count == 0) return;
  if (selectedPanID >= count - 1) {
    // Only the infinite carousel has a page beyond the last: the copy of the last page left of page 0.
    if (!infinityScroll || pansPosBefore.empty()) return;
    // Jumping to the copy of the last page lets the glide to page 0 go on in the same direction
    // instead of running back across all the pages. changedPosition holds off the copy swap in
    // FixedUpdate meanwhile.
    PlaceContent(pansPosBefore[0].x);
    pansScaleBefore[0].x = scaleChange + 1;
    ApplyScale(*instPansBefore[0], pansScaleBefore[0]);
    changedPosition = true;
    selectedPanID = 0;
  } else {
    ++selectedPanID;
  }
  togglePressed = false;
  // While this is set, FixedUpdate leaves selectedPanID alone; otherwise the nearest page, still
  // the old one, would cancel the step.
  buttonPressed = true;
}

void SnapScrolling::PreviousPan() {
  const int count = PageCount();
  if (count == 0) return;
  if (selectedPanID <= 0) {
    if (!infinityScroll || pansPosAfter.empty()) return;
    // The mirror of NextPan: the content jumps to the copy of page 0 beyond the last page and
    // glides back to the last page.
    PlaceContent(pansPosAfter[0].x);
    pansScaleAfter[0].x = scaleChange + 1;
    ApplyScale(*instPansAfter[0], pansScaleAfter[0]);
    changedPosition = true;
    selectedPanID = count - 1;
  } else {
    --selectedPanID;
  }
  togglePressed = false;
  buttonPressed = true;
}

void SnapScrolling::SetSelectedPanID(int id) {
  if (id < 0 || id >= PageCount()) return;
  if (needPins && id == currentPinID) return;
  // The pin is changed here because FixedUpdate leaves the pins alone while togglePressed is set.
  SetCurrentPin(id);
  selectedPanID = id;
  togglePressed = true;
  buttonPressed = false;
}

void SnapScrolling::SetCurrentPin(int id) {
  if (!needPins || id == currentPinID || id < 0 || id >= static_cast<int>(pinsButtons.size())) return;
  if (pinsButtons[currentPinID]) pinsButtons[currentPinID]->SetSprite(unactivePin);
  if (pinsButtons[id]) pinsButtons[id]->SetSprite(activePin);
  currentPinID = id;
}

void SnapScrolling::ScalePan(GameObject& pan, Vec2 pos, Vec2& scale, float d) {
  float b = std::fabs(ContentX() - pos.x);
  // A page at the centre is at full size; the rule's quotient would be infinite or undefined there.
  float rule = b == 0 ? 1 : mathf::Clamp(scaleOffset * static_cast<float>(panOffset) / b, 0.5f, 1.0f);
  float target = rule + scaleChange;
  // The scale is the caller's stored value, so each step eases on from the size reached in the
  // last one.
  scale.x = mathf::SmoothStep(scale.x, target, scaleSpeed * d);
  scale.y = mathf::SmoothStep(scale.y, target, scaleSpeed * d);
  ApplyScale(pan, scale);
}

void SnapScrolling::FixedUpdate() {
  const int count = PageCount();
  if (count == 0 || !contentRect) return;
  const float d = Time::FixedDelta();
  const float x = ContentX();
  // Content positions fall to the right, so front is the highest and back the lowest: this is true
  // at or past either end.
  if (scrollRect && !isScrolling && (x >= pansPos.front().x || x <= pansPos.back().x)) scrollRect->inertia = false;

  float nearest = std::numeric_limits<float>::max();
  for (int i = 0; i < count; ++i) {
    float b = std::fabs(x - pansPos[i].x);
    // The strict comparison gives a tie to the lower index.
    if (b < nearest) {
      nearest = b;
      currentPanID = i;
      if (!togglePressed && !buttonPressed) selectedPanID = i;
    }
    if (instPans[i]) ScalePan(*instPans[i], pansPos[i], pansScale[i], d);
    if (!togglePressed && i == selectedPanID) SetCurrentPin(i);
  }
  if (nearest < width) changedPosition = false;

  if (infinityScroll) {
    // Start adds the copies in pairs, so one index fits both lists.
    for (std::size_t k = 0; k < instPansBefore.size(); ++k) {
      if (instPansBefore[k]) ScalePan(*instPansBefore[k], pansPosBefore[k], pansScaleBefore[k], d);
      if (instPansAfter[k]) ScalePan(*instPansAfter[k], pansPosAfter[k], pansScaleAfter[k], d);
    }
    const bool atAnEnd = currentPanID == 0 || currentPanID == count - 1;
    if (!isScrolling && !changedPosition && atAnEnd && nearest > width && width > 0 && pansQuantetyToAdd > 0) {
      // Resting on the copies: move to the real page that they show, keeping the glide's remainder.
      const int c = mathf::Clamp(mathf::FloorToInt(nearest / width), 1, pansQuantetyToAdd);
      const bool beyondLast = x < pansPos[currentPanID].x;
      Vec2 scale;
      if (beyondLast) {
        selectedPanID = c - 1;
        scale = pansScaleAfter[c - 1];
      } else {
        selectedPanID = count - c;
        scale = pansScaleBefore[c - 1];
      }
      selectedPanID = mathf::Clamp(selectedPanID, 0, count - 1);
      // The real page takes over the copy's scale, so its size does not jump at the swap.
      pansScale[selectedPanID] = scale;
      ApplyScale(*instPans[selectedPanID], scale);
      const float rest = std::fmod(x - pansPos[currentPanID].x, width * static_cast<float>(c));
      PlaceContent(pansPos[selectedPanID].x + rest * 0.5f);
      changedPosition = true;
    }
  } else {
    if (previousButton) previousButton->interactable = currentPanID > 0;
    if (nextButton) nextButton->interactable = currentPanID < count - 1;
  }

  const float v = scrollRect ? std::fabs(scrollRect->Velocity().x) : 0;
  // Inertia is off during the snap, so that the scroll view's own motion does not compete with the
  // easing. A faster flick coasts on first.
  if (v < 600 && !isScrolling && scrollRect) scrollRect->inertia = false;
  if (v <= 600 && !isScrolling) SetContentPosition();
}

void SnapScrolling::SetContentPosition() {
  if (PageCount() == 0) return;
  const float target = pansPos[selectedPanID].x;
  // Close enough counts as arrived, which ends the easing.
  if (std::fabs(ContentX() - target) < 0.1f) return;
  PlaceContent(mathf::SmoothStep(ContentX(), target, snapSpeed * Time::FixedDelta()));
  // A page is announced once when it becomes the nearest during a glide, so pages passed on the
  // way are announced too.
  if (currentPanID != previousPanID) {
    Select();
    previousPanID = currentPanID;
  }
}

void SnapScrolling::ResetScroll() {
  if (PageCount() == 0) return;
  // previousPanID is reset with the others, so going back to page 0 is not taken for a change to
  // announce.
  selectedPanID = currentPanID = previousPanID = 0;
  // Only the first pin is lit, whichever was before.
  for (std::size_t i = 0; i < pinsButtons.size(); ++i)
    if (pinsButtons[i]) pinsButtons[i]->SetSprite(i == 0 ? activePin : unactivePin);
  currentPinID = 0;
  PlaceContent(pansPos[0].x);
}

SnapScrolling& MakeSnapCarousel(GameObject& parent, std::string name, Vec2 viewSize, std::string_view arrowSprite,
                                Vec2 arrowSize) {
  GameObject& root = parent.AddChild(std::move(name));
  RectOf(root).SetAnchor({0.5f, 0.5f}, viewSize);
  ScrollRect& scroll = root.Add<ScrollRect>();
  scroll.horizontal = true;
  scroll.vertical = false;
  // The carousel itself brings the content back to a page, past the ends too.
  scroll.movementType = MovementType::Unrestricted;
  Image& view = MakePanel(root, "Viewport", {}, Color::Clear());
  view.Object().Add<Mask>();
  scroll.viewport = view.Rect();
  GameObject& content = view.Object().AddChild("Content");
  RectOf(content).SetAnchor({0.5f, 0.5f}, viewSize);
  scroll.content = RectOf(content);
  SnapScrolling& snap = content.Add<SnapScrolling>();
  // Must be set before Start runs, which attaches the drag events to this scroll view's object.
  snap.scrollRect = scroll;

  auto arrow = [&](const char* label, float side, void (SnapScrolling::*step)()) -> Button& {
    Button& b = MakeButton(root, label, arrowSprite, [&snap, step] { (snap.*step)(); }, arrowSize);
    b.Object().Require("Label").Get<Text>()->SetText("");
    RectOf(b.Object()).SetAnchor({side, 0.5f}, arrowSize);
    if (side < 0.5f) b.Object().SetLocalEuler({0, 0, 180});
    return b;
  };
  snap.previousButton = arrow("Previous", 0, &SnapScrolling::PreviousPan);
  snap.nextButton = arrow("Next", 1, &SnapScrolling::NextPan);

  GameObject& pins = root.AddChild("Pins");
  // The row hangs from the bottom edge, lowered by 0.6 of the arrow's height: 78 units for the
  // default 130.
  RectOf(pins).SetAnchor({0.5f, 0}, {viewSize.x, arrowSize.y}, {0, -arrowSize.y * 0.6f});
  auto& row = pins.Add<HorizontalLayoutGroup>();
  row.hAlign = HAlign::Center;
  row.vAlign = VAlign::Middle;
  row.spacing = 12;
  snap.pinsPanel = pins;
  return snap;
}
