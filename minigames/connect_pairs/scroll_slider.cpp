/*
 * Eases the content's x towards the offset of the current page and keeps buttons, dots and page
 * text in step with it. Page turns and the end of a drag change currentGroupIndex and then call
 * GoToCurrentGroup, which sets the target and isLerping; Update moves tempAnchoredPostion there
 * over the next frames. The dot has to be dimmed before the index changes, since both pointer
 * methods act on the page that is current. Init comes first, because Update does nothing until
 * isRunning is set.
 */
#include "minigames/connect_pairs/scroll_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/log.h"

namespace MiniGames_DrawLines {

void ScrollSlider::Init(int groups, float aspect) {
  isRunning = false;
  groups_ = std::max(0, groups);
  initialAspectRatio = aspect;
  if (groups_ == 0) engine::Log::Info("No groups found");
  groupsShown.assign(static_cast<std::size_t>(groups_), true);
  pointerAlpha.assign(static_cast<std::size_t>(groups_), 0.3f);
  // An index set before Init survives if it is in range. The inner max keeps the upper bound at 0
  // when there are no groups, as std::clamp needs bounds in order.
  currentGroupIndex = std::clamp(currentGroupIndex, 0, std::max(0, groups_ - 1));
  CalculateGridLayoutsValues();
  isLerping = true;
  SnapToGroup(0);
  GoToCurrentGroup();
  // Has to follow GoToCurrentGroup, which puts tempLerpSpeed back to lerpSpeed.
  tempLerpSpeed = 256;  // the first slide is quasi-instant
  isRunning = true;
}

void ScrollSlider::CalculateGridLayoutsValues() {
  // Division rounded up: 12 groups give 1 column, 13 give 2.
  pointerColumns = (groups_ + 11) / 12;
  cellWidth = width * groupWidthRatio;
  spacing = width * groupSpacingRatio;
}

void ScrollSlider::Update(float frameSeconds, float aspect, bool rightKey, bool leftKey) {
  if (!isRunning) return;
  if (std::abs(aspect - initialAspectRatio) > 1e-6f) {
    CalculateGridLayoutsValues();
    initialAspectRatio = aspect;
  }
  if (isLerping) SnapToGroup(frameSeconds);
  HandleInput(rightKey, leftKey);
}

void ScrollSlider::HandleInput(bool rightKey, bool leftKey) {
  if (rightKey)
    NextGroup();
  else if (leftKey)
    PreviousGroup();
}

float ScrollSlider::CalcualteGroupAnchoredPosition(int group) const {
  // Negative because later pages come into view by moving the content left: with cellWidth 900 and
  // spacing 270, group 2 is at -2340.
  return -static_cast<float>(group) * (cellWidth + spacing);
}

void ScrollSlider::GoToCurrentGroup() {
  if (groups_ == 0) return;
  tempLerpSpeed = lerpSpeed;
  DisableFarGroups(currentGroupIndex);
  if (groups_ <= 1) {
    nextButton = previousButton = false;
  } else {
    previousButton = currentGroupIndex > 0;
    nextButton = currentGroupIndex < groups_ - 1;
  }
  currentGroupText = std::to_string(currentGroupIndex + 1) + "/" + std::to_string(groups_);
  groupAnchoredPosition = CalcualteGroupAnchoredPosition(currentGroupIndex);
  EnableCurrentPointer();
  isLerping = true;
  changeGroupCallBack = currentGroupIndex;
}

void ScrollSlider::SnapToGroup(float frameSeconds) {
  if (groups_ == 0) return;
  // Covers a share of the remaining distance, so the slide slows as it nears the target. At speed
  // 8 a frame of 0.05 s covers 0.4 of it; the cap at 1 stops a long frame from overshooting.
  tempAnchoredPostion += (groupAnchoredPosition - tempAnchoredPostion) * std::min(1.0f, tempLerpSpeed * frameSeconds);
  if (std::abs(groupAnchoredPosition - tempAnchoredPostion) <= 5) isLerping = false;
}

void ScrollSlider::DisableFarGroups(int current) {
  for (int i = 0; i < groups_; ++i) groupsShown[static_cast<std::size_t>(i)] = std::abs(i - current) <= 1;
}

void ScrollSlider::EnableCurrentPointer() {
  if (currentGroupIndex < static_cast<int>(pointerAlpha.size()))
    pointerAlpha[static_cast<std::size_t>(currentGroupIndex)] = 1;
}

void ScrollSlider::DisableCurrentPointer() {
  if (currentGroupIndex < static_cast<int>(pointerAlpha.size()))
    pointerAlpha[static_cast<std::size_t>(currentGroupIndex)] = 0.3f;
}

void ScrollSlider::NextGroup() {
  if (currentGroupIndex + 1 < groups_) {
    DisableCurrentPointer();
    ++currentGroupIndex;
  } else if (loop) {
    DisableCurrentPointer();
    currentGroupIndex = 0;
  }
  GoToCurrentGroup();
}

void ScrollSlider::PreviousGroup() {
  if (currentGroupIndex >= 1) {
    DisableCurrentPointer();
    --currentGroupIndex;
  } else if (loop) {
    DisableCurrentPointer();
    currentGroupIndex = groups_ - 1;
  }
  GoToCurrentGroup();
}

void ScrollSlider::OnDragEnd(float velocityX) {
  if (groups_ == 0) return;
  if (velocityX < -350) return NextGroup();
  if (velocityX > 350) return PreviousGroup();
  int nearest = 0;
  float best = INFINITY;
  for (int i = 0; i < groups_; ++i) {
    const float d = std::abs(CalcualteGroupAnchoredPosition(i) - tempAnchoredPostion);
    // The strict comparison gives a tie to the lower index.
    if (d < best) best = d, nearest = i;
  }
  DisableCurrentPointer();
  currentGroupIndex = nearest;
  GoToCurrentGroup();
}

}  // namespace MiniGames_DrawLines
