#pragma once
// The paged slider of the mission list and the level table: pages side by side, one current page that
// the content slides to, page buttons, pointer dots and a page count. The level screens it serves are
// not shown in the timed run.
#include <string>
#include <vector>

namespace MiniGames_DrawLines {

class ScrollSlider {
 public:
  float lerpSpeed = 8;
  float groupWidthRatio = 1, groupHeightRatio = 1, groupSpacingRatio = 0.3f;
  bool loop = true;
  int currentGroupIndex = 0;
  bool isLerping = false, isRunning = false;
  float tempLerpSpeed = 8;
  float width = 900, height = 960;  // the slider's own rectangle
  float tempAnchoredPostion = 0;    // the content's x now
  float groupAnchoredPosition = 0;  // and where it slides to
  float initialAspectRatio = 0;     // the camera's aspect seen last
  int pointerColumns = 1;           // columns of the dots' layout: a row of up to 12 dots per column

  // What the slider shows.
  bool nextButton = false, previousButton = false;
  std::string currentGroupText;
  std::vector<bool> groupsShown;    // pages whose children are shown: the current one and its neighbours
  std::vector<float> pointerAlpha;  // 1 for the current page's dot, 0.3 for the others
  int changeGroupCallBack = -1;     // the page last announced

  void Init(int groups, float aspect = 0);
  // Each frame while set up: a changed camera aspect lays the pages out again, the content slides
  // towards the current page, and the arrow keys turn it.
  void Update(float frameSeconds, float aspect, bool rightKey, bool leftKey);
  // The right arrow goes to the next page, the left arrow to the previous one.
  void HandleInput(bool rightKey, bool leftKey);
  int Groups() const { return groups_; }
  void NextGroup();
  void PreviousGroup();
  void GoToCurrentGroup();
  // Slides towards the current page; stops within 5 of it.
  void SnapToGroup(float frameSeconds);
  // A page's x in the content, from the slider's size and spacing.
  float CalcualteGroupAnchoredPosition(int group) const;
  void CalculateGridLayoutsValues();
  void DisableFarGroups(int current);
  void EnableCurrentPointer();
  void DisableCurrentPointer();
  void OnDragBegin() { isLerping = false; }
  void DisableLerping() { isLerping = false; }
  void EnableLerping() { isLerping = true; }
  // A fling faster than 350 turns the page; a slower drag settles on the nearest page.
  void OnDragEnd(float velocityX);
  float cellWidth = 900, spacing = 270;

 private:
  int groups_ = 0;
};

}  // namespace MiniGames_DrawLines
