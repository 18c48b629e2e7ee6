// Toggles, sliders, input fields and dropdowns, touched and set from code.
#include "tests/engine/ui_fixture.h"

namespace uitest {
namespace {

// Operates toggles, a slider, an input field and a dropdown through simulated touches and keys,
// and through their setters. Build makes the controls and connects handlers that collect events in
// local lists; each test then compares those lists with the control's value and its visible parts.
// Touches aim at positions taken from the current layout, so a frame must run after a change that
// moves or creates items before they can be tapped. Values set from code without notice must
// update the visuals and leave the lists alone.
TEST_F(UiTest, TogglesInAGroupAreExclusive) {
  Toggle *a = nullptr, *b = nullptr;
  ToggleGroup* group = nullptr;
  std::vector<std::string> changes;
  Build([&] {
    Canvas& canvas = MakeCanvas();
    group = &canvas.Object().Add<ToggleGroup>();
    a = &MakeToggle(canvas.Object(), "A", {}, {}, "Music");
    b = &MakeToggle(canvas.Object(), "B", {}, {});
    // Moved away from the first toggle, so a tap at its centre reaches this one.
    RectOf(b->Object()).anchoredPosition = {0, -300};
    a->SetGroup(group);
    b->SetGroup(group);
    a->onValueChanged.Connect([&](bool on) { changes.push_back(on ? "a on" : "a off"); });
    b->onValueChanged.Connect([&](bool on) { changes.push_back(on ? "b on" : "b off"); });
  });
  int sounds = 0;
  // The signal belongs to all buttons together, and taps on toggles raise it too.
  Button::anyClicked.Connect([&] { ++sounds; });
  EXPECT_TRUE(a->IsOn());  // a group that cannot be all off starts with its first on
  EXPECT_TRUE(a->checkmark->ActiveSelf());
  Tap(CenterOf(b->Object()));
  // The old toggle reports off before the new one reports on. The group's own first choice of "A"
  // left no entry.
  EXPECT_EQ(changes, (std::vector<std::string>{"a off", "b on"}));
  EXPECT_FALSE(a->checkmark->ActiveSelf());
  EXPECT_TRUE(b->checkmark->ActiveSelf());
  Tap(CenterOf(b->Object()));  // the one that is on stays on
  EXPECT_TRUE(b->IsOn());
  EXPECT_EQ(changes.size(), 2u);
  EXPECT_EQ(sounds, 2);  // each tap is a click, changed or not

  a->SetIsOnWithoutNotify(true);
  EXPECT_EQ(changes.size(), 2u);
  // The group still keeps one toggle on: turning "A" on turned "B" off, and that was silent as
  // well.
  EXPECT_FALSE(b->IsOn());
  // Only with this flag may a tap turn off the toggle that is on and leave the group with none.
  group->allowSwitchOff = true;
  Tap(CenterOf(a->Object()));
  EXPECT_EQ(group->ActiveToggle(), nullptr);
}

TEST_F(UiTest, SliderFollowsPressAndDragInWholeNumbers) {
  Slider* slider = nullptr;
  std::vector<float> values;
  Build([&] {
    slider = &MakeSlider(MakeCanvas().Object(), "Volume", {}, {}, {}, {1000, 60});
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    slider->onValueChanged.Connect([&](float v) { values.push_back(v); });
  });
  Rect track = RectOf(slider->Object()).WorldRect();
  float y = track.Center().y;
  // The track is 1000 wide for the range 0 to 10, so 100 units of length make one step.
  Press({track.x + 120, y});  // 1.2 -> 1
  EXPECT_EQ(slider->Value(), 1);
  for (float t : {0.3f, 0.55f, 0.75f}) MoveTo({track.x + t * 1000, y});
  // Far outside the track the value is held at the maximum, 10. The release at the same place
  // changes nothing and adds no entry.
  MoveTo({track.x + 5000, y});  // past the end
  Release({track.x + 5000, y});
  EXPECT_EQ(values, (std::vector<float>{1, 3, 6, 8, 10}));  // 5.5 and 7.5 round half to even
  // The anchors carry the value as a share of the range, here 10 of 10.
  EXPECT_EQ(slider->fillRect->anchorMax.x, 1);
  EXPECT_EQ(slider->handleRect->anchorMin.x, 1);

  // Rounded to 4 like a touched value, but without an event.
  slider->SetValueWithoutNotify(4.4f);
  EXPECT_EQ(slider->Value(), 4);
  EXPECT_EQ(values.size(), 5u);
  // The layout has to run before the new width can be read: 4 of 10 on a track of 1000 is 400.
  Frame();
  ExpectRect(slider->fillRect->WorldRect(), track.x, track.y, 400, 60);

  // Grabbed off its middle, the handle keeps the offset instead of jumping.
  slider->wholeNumbers = false;
  Vec2 handle = slider->handleRect->WorldRect().Center();
  Press(handle + Vec2(40, 0));
  EXPECT_NEAR(slider->Value(), 4, 1e-4f);
  // A move of 200 adds 2 to the value, giving 6. Without the kept offset of 40 it would be 6.4.
  MoveTo(handle + Vec2(40 + 200, 0));
  Release(handle + Vec2(40 + 200, 0));
  EXPECT_NEAR(slider->Value(), 6, 1e-4f);
}

TEST_F(UiTest, InputFieldCountsWholeCharactersAgainstItsLimit) {
  InputField* field = nullptr;
  std::vector<std::string> changes, ended;
  Build([&] {
    field = &MakeInputField(MakeCanvas().Object(), "Name", {}, "Your name");
    field->characterLimit = 5;
    field->onValueChanged.Connect([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.Connect([&](const std::string& s) { ended.push_back(s); });
  });
  EXPECT_TRUE(field->placeholder->Object().ActiveSelf());
  // Text fed while nothing has the focus is dropped and not kept for later: it does not turn up
  // after the tap below.
  Input::FeedText("ignored");  // not focused yet
  Frame();
  EXPECT_EQ(field->GetText(), "");

  Tap(CenterOf(field->Object()));
  EXPECT_TRUE(field->IsFocused());
  // Ten characters arrive at once and the first five stay. They take ten bytes in UTF-8, so the
  // limit counts characters, not bytes.
  Input::FeedText("Привет мир");
  Frame();
  EXPECT_EQ(field->GetText(), "Приве");
  Input::FeedText("ё");  // full
  Frame();
  EXPECT_EQ(field->GetText(), "Приве");
  for (int i = 0; i < 2; ++i) {
    // Press and release go into separate frames, so the second round is a new press. Each press
    // removes one whole two-byte letter.
    Input::FeedKey(Key::Backspace, true);
    Frame();
    Input::FeedKey(Key::Backspace, false);
    Frame();
  }
  EXPECT_EQ(field->GetText(), "При");
  // One event for the whole fed text and one for each deletion; the letter refused by the full
  // field raised none.
  EXPECT_EQ(changes, (std::vector<std::string>{"Приве", "Прив", "При"}));

  Tap({50, 50});  // elsewhere: the edit ends
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"При"}));
  EXPECT_EQ(field->textComponent->GetText(), "При");  // no caret once unfocused

  field->SetText("Anna-Maria");  // from code, cut to the limit too
  EXPECT_EQ(field->GetText(), "Anna-");
}

TEST_F(UiTest, DropdownChoosesFromItsListAndClosesOnATouchOutside) {
  Dropdown* dropdown = nullptr;
  std::vector<int> chosen;
  Build([&] {
    dropdown = &MakeDropdown(MakeCanvas().Object(), "Language", {}, {"English", "Русский", "Српски"});
    dropdown->onValueChanged.Connect([&](int v) { chosen.push_back(v); });
  });
  EXPECT_EQ(dropdown->captionText->GetText(), "English");
  Tap(CenterOf(dropdown->Object()));
  ASSERT_TRUE(dropdown->IsOpen());
  // The list has just been made; this frame lays out its items so that the tap can find the third
  // one, index 2.
  Frame();
  Tap(CenterOf(*dropdown->Item(2)));
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_EQ(chosen, std::vector<int>{2});
  EXPECT_EQ(dropdown->captionText->GetText(), "Српски");

  Tap(CenterOf(dropdown->Object()));
  ASSERT_TRUE(dropdown->IsOpen());
  Tap({20, 20});
  Frame();
  EXPECT_FALSE(dropdown->IsOpen());
  // Closing by a touch outside chooses nothing, so no event is added.
  EXPECT_EQ(chosen.size(), 1u);

  dropdown->SetValueWithoutNotify(1);
  EXPECT_EQ(dropdown->captionText->GetText(), "Русский");
  EXPECT_EQ(chosen.size(), 1u);

  // A long list scrolls within its height; a drag scrolls it, and a tap still chooses.
  for (int i = 0; i < 20; ++i) dropdown->options.push_back("Option " + std::to_string(i));
  Tap(CenterOf(dropdown->Object()));
  Frame();
  ASSERT_TRUE(dropdown->IsOpen());
  // With 23 options the list stops growing at its maximum height and the rest is reached by
  // scrolling.
  EXPECT_EQ(RectOf(*dropdown->List()).Size().y, dropdown->maxListHeight);
  Vec2 at = CenterOf(*dropdown->Item(2));
  // The drag starts on an item, yet neither chooses it nor closes the list.
  Drag(at, at + Vec2(0, 300));
  ASSERT_TRUE(dropdown->IsOpen());
  // Item 6 is aimed at after this frame, at its scrolled position.
  Frame();
  Tap(CenterOf(*dropdown->Item(6)));
  EXPECT_EQ(dropdown->Value(), 6);
  EXPECT_FALSE(dropdown->IsOpen());

  Tap(CenterOf(dropdown->Object()));  // left open: the scene ends with the list still up
  EXPECT_TRUE(dropdown->IsOpen());
}

}  // namespace
}  // namespace uitest
