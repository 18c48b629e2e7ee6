#pragma once
// A page carousel over a horizontal scroll view: one page per picture, side by side; a slow drag glides
// to the nearest page, the centred page grows and the others shrink with their distance. Optionally a
// row of pins marks the current page, and in infinite mode copies of the last and first pages stand
// beyond the ends so that it seems to wrap. The music room chooses its instrument with it.
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/builders.h"

// Tells the carousel when a drag of its scroll view starts (true) and ends (false). It sits on the
// scroll view's object, beside the ScrollRect, and so gets the same drags.
class ScrollDragEvents : public engine::Behaviour, public engine::ui::DragHandler {
 public:
  engine::Signal<bool> dragging;

  void OnBeginDrag(const engine::PointerEvent&) override { dragging(true); }
  void OnEndDrag(const engine::PointerEvent&) override { dragging(false); }
};

// Sits on the scroll view's content. Every tuning value and template comes from the scene.
class SnapScrolling : public engine::Behaviour {
 public:
  std::vector<std::string> panSprites;  // "atlas/name", one per page
  int panOffset = 0;                    // gap between pages, canvas units; the scaling rule's unit
  float snapSpeed = 0;                  // easing rate of the snap glide, per second
  float scaleChange = 0;                // added to every page's scale
  float scaleOffset = 0;                // numerator of the scaling rule
  float scaleSpeed = 0;                 // easing rate of the page scaling, per second
  engine::Handle<engine::ui::ScrollRect> scrollRect;
  bool needPins = false;
  std::string activePin, unactivePin;  // sprites
  engine::Template pinPrefab;          // an image with a button
  engine::Handle<engine::GameObject> pinsPanel;
  engine::Template panPrefab;  // an image, maybe with a button; its width is the page width
  bool infinityScroll = false;
  int pansQuantetyToAdd = 0;  // copies beyond each end in infinite mode
  engine::Handle<engine::ui::Button> previousButton, nextButton;
  engine::Signal<int> OnSelect;  // the page announced

  void Start() override;
  void FixedUpdate() override;

  void Scrolling(bool scroll);
  void NextPan();
  void PreviousPan();
  void SetSelectedPanID(int id);
  void SetCurrentPin(int id);
  void Select() { OnSelect(currentPanID); }
  void SetContentPosition();
  void ResetScroll();

  int SelectedPanID() const { return selectedPanID; }
  int CurrentPanID() const { return currentPanID; }
  int CurrentPinID() const { return currentPinID; }
  int PageCount() const { return static_cast<int>(instPans.size()); }
  engine::GameObject& Page(int i) const { return *instPans.at(i); }
  engine::ui::Image& Pin(int i) const { return *pinsButtons.at(i); }
  // The content position that centres page i.
  engine::Vec2 PagePosition(int i) const { return pansPos.at(i); }
  float ContentX() const { return contentRect->anchoredPosition.x; }

 private:
  engine::GameObject& MakePan(int picture, const std::string& name);
  void PlaceContent(float x);
  // Eases a page's scale towards the rule's target for its distance from the content position.
  void ScalePan(engine::GameObject& pan, engine::Vec2 pos, engine::Vec2& scale, float d);
  void ApplyScale(engine::GameObject& pan, engine::Vec2 scale);

  std::vector<engine::Handle<engine::GameObject>> instPans;
  std::vector<engine::Handle<engine::ui::Image>> pinsButtons;
  std::vector<engine::Vec2> pansPos, pansScale;
  std::vector<engine::Handle<engine::GameObject>> instPansBefore, instPansAfter;
  std::vector<engine::Vec2> pansPosBefore, pansPosAfter, pansScaleBefore, pansScaleAfter;
  engine::Handle<engine::ui::RectTransform> contentRect;
  engine::Vec2 contentVector{0, 0};  // only x is written
  int selectedPanID = 0, currentPanID = 0, previousPanID = 0, currentPinID = 0;
  bool isScrolling = false, togglePressed = false, buttonPressed = false, changedPosition = false;
  float width = 0;
};

// Builds a carousel `viewSize` big, centred in `parent`: a masked horizontal scroll view whose content
// holds the pages, "Previous" and "Next" arrows at its sides (wired, with `arrowSprite` facing right,
// turned for the left one), and "Pins" below it. The caller sets the pages, pins and tuning values before
// the first frame.
SnapScrolling& MakeSnapCarousel(engine::GameObject& parent, std::string name, engine::Vec2 viewSize,
                                std::string_view arrowSprite = {}, engine::Vec2 arrowSize = {130, 130});
