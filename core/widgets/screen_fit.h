#pragma once
// Behaviours that fit a layout made for one screen to the phone's: a panel kept below a notch, objects
// pinned to a screen edge, UI items shifted up or down and back, a camera that keeps the designed
// width, and a world text drawn in a named sorting layer.
#include <map>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

// Moves its panel's top edge down on a phone with a notch, or on an old phone more than twice as tall
// as it is wide.
class iPhoneFix : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::RectTransform> thisPanel;  // taken when it is adjusted

  void OnEnable() override;

 private:
  static bool IsOldAndTall();
};

// Keeps its object's x on a screen edge as a camera sees it, when it starts and when the game comes back.
class ScreenEdgePin : public engine::Behaviour {
 public:
  float xPoz = 0;  // the last world x computed

  void Start() override { Pin(); }
  void OnApplicationFocus(bool focused) override {
    if (focused) Pin();
  }

 protected:
  virtual void Pin() = 0;
  void PinTo(const engine::Camera& camera, float screenX);
};

// Pins to the right edge ("stick right").
class zalepiDesno : public ScreenEdgePin {
 public:
  engine::Handle<engine::Camera> GlavnaKameran;  // "main camera"

 protected:
  void Pin() override { PinTo(*GlavnaKameran, engine::Screen::Width()); }
};

// Pins to the left edge ("stick left"); without a camera it stays where it is.
class zalepiLevo : public ScreenEdgePin {
 public:
  engine::Handle<engine::Camera> GlavnaKamera;  // "main camera"

 protected:
  void Pin() override {
    if (GlavnaKamera) PinTo(*GlavnaKamera, 0);
  }
};

// Shifts a group of UI items up or down by a height and back to where they were made.
class UIShiftingComponent : public engine::Behaviour {
 public:
  float heightOffset = 0;  // added to every shift
  std::vector<engine::Handle<engine::ui::RectTransform>> itemsToShift;

  void Awake() override;
  // Each item moves by haight / its world y scale (1 when that is below 0.5) + heightOffset.
  void ShiftItemsHeight(float haight, bool shiftDown);
  void ResetShiftEdItemsPosition();

 private:
  std::vector<engine::Vec3> itemsToShiftDefaultPos;  // anchored positions, z = 0
};

// Keeps the view as wide as the designed resolution shows it, on any aspect (or as high, or a blend).
class CameraConstantWidth : public engine::Behaviour {
 public:
  engine::Vec2 DefaultResolution{720, 1280};
  float WidthOrHeight = 0;  // 0 keeps the width, 1 the height

  void Start() override;
  void Update() override;
  // The vertical angle for a horizontal one at an aspect (width / height), in degrees; given a vertical
  // angle and the inverse aspect, the horizontal one.
  static float CalcVerticalFov(float hFovInDeg, float aspectRatio);

 private:
  engine::Handle<engine::Camera> componentCamera;
  float initialSize = 0;
  float targetAspect = 0;
  float initialFov = 0;
  float horizontalFov = 120;
};

// Draws its object's renderer (a world text, typically) in the sorting layer named NazivLayera.
class TextLayer : public engine::Behaviour {
 public:
  std::string NazivLayera = "Default";  // "layer name"
  int sortingOrder = 0;

  // The sorting layers by name; a scene adds the ones it uses.
  static inline std::map<std::string, int, std::less<>> sortingLayers{{"Default", 0}};

  void Start() override { RefreshText(); }
  void RefreshText();
};
