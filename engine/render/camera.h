#pragma once
// Cameras. A camera looks along its +z with y up; an orthographic size is half the view's height in
// world units. Cameras draw in order of depth, each over the last, the ones with a render target first.
#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace engine {

enum class ClearMode { Color, Nothing };

// Draws the objects on the layers in its culling mask, onto the screen or into a render target.
class Camera : public Behaviour {
 public:
  bool orthographic = true;
  float orthographicSize = 9.6f;  // world units, half the height
  float fieldOfView = 60;         // degrees, vertical
  float nearClip = 0.3f, farClip = 1000;
  Color clearColor = Color::Hex("#DCC6FA");
  ClearMode clearMode = ClearMode::Color;
  float depth = 0;                        // order among cameras: lower draws first
  int cullingMask = ~0;                   // bit per object layer
  std::shared_ptr<RenderTexture> target;  // null: the screen

  // The enabled camera tagged "MainCamera", else the first enabled one that draws to the screen.
  static Camera* Main();
  // Enabled cameras in drawing order.
  static std::vector<Camera*> All();

  // Size of what it draws into, in logical pixels (the screen) or target pixels.
  Vec2 ViewSize() const;
  float Aspect() const;
  Mat4 View() const;
  Mat4 Projection() const;
  Mat4 ViewProjection() const { return Projection() * View(); }
  // Logical pixels (origin bottom left) to world and back; `p.z` of ScreenToWorld is the distance
  // from the camera along its view.
  Vec3 ScreenToWorld(Vec3 screen) const;
  Vec3 ScreenToWorld(Vec2 screen) const { return ScreenToWorld(Vec3(screen, -Object().Position().z)); }
  Vec3 WorldToScreen(Vec3 world) const;
  bool Sees(int layer) const { return (cullingMask >> layer) & 1; }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
