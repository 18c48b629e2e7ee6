#pragma once
// The renderer's own state, shared by its .cpp files only (it includes OpenGL).
#include <GLES3/gl3.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw.h"

namespace engine {
class Renderer;
void UpdateVisibility();  // renderer.cpp
}  // namespace engine

namespace engine::render {

// What a 3D item sees when it draws: the camera's matrices and the device-pixel area it draws into.
struct CameraView {
  const Camera* camera = nullptr;
  Mat4 viewProjection{1};
  Vec3 cameraPosition{0, 0, 0};
  Vec3 cameraForward{0, 0, 1};
  bool orthographic = true;
  Rect viewport;  // device pixels in the bound framebuffer
  unsigned framebuffer = 0;
};

// One queued piece of geometry.
struct Item {
  Space space = Space::World;
  SortKey key;
  std::uint32_t sequence = 0;
  int cameraMask = 1;
  Blend blend = Blend::Alpha;
  TexturePtr texture;
  std::optional<Rect> clip;  // logical pixels
  std::uint32_t firstIndex = 0, indexCount = 0;
  std::function<void(const CameraView&)> draw3d;  // set for meshes
};

// The sprite shader in one of its two forms: for premultiplied pictures, or for straight ones.
struct SpriteProgram {
  GLuint id = 0;
  GLint uMvp = -1, uTex = -1;
};

struct State {
  bool graphics = false;
  bool initialised = false;
  std::vector<Vertex2D> vertices;
  std::vector<std::uint32_t> indices;  // into vertices
  std::vector<Item> items;
  std::vector<Rect> clips;
  std::uint32_t sequence = 0;
  int lastDrawCalls = 0;
  int drawCalls = 0;
  bool drawnThisFrame = false;
  std::vector<Renderer*> renderers;
  std::vector<Camera*> cameras;
  std::vector<std::string> screenshotRequests;
  std::uint64_t unloadConnection = 0;
  // GL objects.
  SpriteProgram premultipliedProgram, straightProgram;
  GLuint vao = 0, vbo = 0, ibo = 0;
  TexturePtr white;
  // A batch whose every piece is drawn at one mip level's own size (or larger) samples that level alone;
  // off, every mipmapped picture is filtered trilinearly (tests compare the two).
  bool singleLevelSampling = true;
  int singleLevelBatches = 0, lastSingleLevelBatches = 0;  // batches that sampled one level, last frame
  // Pieces that opaque pictures drawn later hide are left out; off, everything is drawn (tests compare).
  bool occlusion = true;
  int hiddenItems = 0, lastHiddenItems = 0;  // left out, last frame
};

State& St();

// Compiles and links; logs and returns 0 on failure.
GLuint MakeProgram(const char* name, const char* vertex, const char* fragment);
// Queues a 3D item ordered with the 2D ones.
void QueueCustom(SortKey key, int cameraMask, std::function<void(const CameraView&)> draw);
// Draws the queued frame (cameras, then screen space) and clears the queue.
void FlushFrame();
void ClearQueue();
// Drawing of 3D items (mesh_draw.cpp).
void InitSpritePipeline();
void ShutdownSpritePipeline();
void InitMeshPipeline();
void ShutdownMeshPipeline();
// Sets the sprite shader's matrix in both its forms.
void SetSpriteMatrix(const Mat4& mvp);
// Binds a texture and the sprite shader's form for it.
void BindSpriteTexture(const Texture* t);
// Draws a textured rectangle in NDC-aligned device pixels of the current framebuffer (the 3D items'
// anti-aliased results).
void DrawTexturedQuad(const Texture& t, Rect deviceRect, Rect uv, Rect viewport);
void ApplyBlend(Blend b);

// What a pass need not draw or filter in full (frame_cull.cpp). The mip level that every pixel of a piece
// samples, when it is one: software rasterisers pay for a trilinear sample nearly half as much again as
// for a bilinear one.
constexpr int kTrilinear = -1;
int SingleLevel(const Item& it, const Mat4& mvp, Rect viewport);
// For each item: whether it is drawn, and the clip it is drawn with.
struct Culled {
  std::vector<char> hidden;
  std::vector<std::optional<Rect>> clips;
};
// Leaves out the items (sorted, back to front) that opaque pictures drawn after them hide; `levels` are
// their SingleLevel.
Culled CullCovered(const std::vector<const Item*>& items, const std::vector<int>& levels, const Mat4& mvp,
                   Rect viewport, Vec2 logicalSize);

}  // namespace engine::render
