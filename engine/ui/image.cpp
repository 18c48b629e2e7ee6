/*
 * Builds an image's mesh in one of four ways, chosen by Populate from the type and from whether
 * there is a sprite. Rects and uvs are cut by matching fractions, so a partly shown picture is
 * cropped, not squeezed. Without a sprite the same path draws the tint over the renderer's white
 * texture. RadialFill stands apart from the class and appends to any mesh.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/log.h"

namespace engine::ui {

namespace {
// The part of `r` between two pairs of fractions: for x 10 and width 200, x0 = 0.25 and x1 = 1
// give x 60 and width 150.
Rect Lerp(Rect r, float x0, float y0, float x1, float y1) {
  return {r.x + r.width * x0, r.y + r.height * y0, r.width * (x1 - x0), r.height * (y1 - y0)};
}
Vec2 At(Rect r, Vec2 unit) { return {r.x + r.width * unit.x, r.y + r.height * unit.y}; }
}  // namespace

void Image::SetSprite(std::string_view name) {
  SetSprite(name.empty() ? nullptr : UiRenderer::Current().FindSprite(name));
}

void Image::SetNativeSize() {
  if (sprite_) Rect().sizeDelta = sprite_->size;
}

TexturePtr Image::MeshTexture() {
  return sprite_ && sprite_->texture ? sprite_->texture : UiRenderer::Current().White();
}

engine::Rect Image::Fitted(engine::Rect r) const {
  // The height checks also keep the two ratios below from dividing by zero.
  if (!preserveAspect || !sprite_ || sprite_->size.y <= 0 || r.height <= 0) return r;
  // A square sprite in a 300 x 100 rect wants 1 and has 3, so it is drawn 100 wide with 100 left
  // free on either side.
  float want = sprite_->size.x / sprite_->size.y, have = r.width / r.height;
  if (have > want) {
    float w = r.height * want;
    return {r.x + (r.width - w) / 2, r.y, w, r.height};
  }
  float h = r.width / want;
  return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

void Image::Populate(UiMesh& mesh, engine::Rect local, Color tint) {
  engine::Rect uv = sprite_ ? sprite_->uv : engine::Rect{0, 0, 1, 1};
  // Slicing and tiling need a sprite's border or size, so without one they fall back to a plain
  // quad. Filling works on a bare colour too.
  switch (sprite_ ? type : (type == ImageType::Filled ? type : ImageType::Simple)) {
    case ImageType::Simple:
      mesh.Quad(Fitted(local), uv, tint);
      break;
    case ImageType::Sliced:
      Sliced(mesh, local, tint);
      break;
    case ImageType::Tiled:
      Tiled(mesh, local, tint);
      break;
    case ImageType::Filled:
      Filled(mesh, Fitted(local), tint);
      break;
  }
}

void Image::Sliced(UiMesh& mesh, engine::Rect r, Color tint) const {
  if (!sprite_) return;      // Populate comes here only with a sprite
  Vec4 b = sprite_->border;  // left, bottom, right, top
  // Borders wider than the rect shrink together so that the corners meet.
  float kx = b.x + b.z > r.width && b.x + b.z > 0 ? r.width / (b.x + b.z) : 1;
  float ky = b.y + b.w > r.height && b.y + b.w > 0 ? r.height / (b.y + b.w) : 1;
  // Borders of 30 and 30 on a rect 40 wide give kx = 2/3 and edges at about 0, 20, 20 and 40, so
  // the middle column closes up.
  float xs[4] = {r.x, r.x + b.x * kx, r.x + r.width - b.z * kx, r.x + r.width};
  float ys[4] = {r.y, r.y + b.y * ky, r.y + r.height - b.w * ky, r.y + r.height};
  engine::Rect uv = sprite_->uv;
  Vec2 size = glm::max(sprite_->size, Vec2(1e-6f));
  // The uvs use the unshrunk borders: a squeezed corner still shows its whole artwork, only
  // smaller.
  float us[4] = {uv.x, uv.x + uv.width * b.x / size.x, uv.x + uv.width * (1 - b.z / size.x), uv.x + uv.width};
  float vs[4] = {uv.y, uv.y + uv.height * b.y / size.y, uv.y + uv.height * (1 - b.w / size.y), uv.y + uv.height};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      // A zero border leaves an empty row or column; a sprite with no borders at all comes out as
      // the middle quad alone.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      mesh.Quad(engine::Rect{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                engine::Rect{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, tint);
    }
}

void Image::Tiled(UiMesh& mesh, engine::Rect r, Color tint) const {
  if (!sprite_) return;  // Populate comes here only with a sprite
  Vec2 tile = sprite_->size;
  // A tile without size would divide by zero below, so the sprite is stretched once instead.
  if (tile.x <= 0 || tile.y <= 0) return mesh.Quad(r, sprite_->uv, tint);
  // The last row and column are cut, uvs with them; at most 64 x 64 tiles.
  int nx = std::min(64, static_cast<int>(std::ceil(r.width / tile.x)));
  // Tiles start at the bottom left. A rect 250 wide with tiles of 100 gets three columns, the last
  // 50 wide with half the uv width. Past 64 tiles the rest of the rect stays undrawn.
  int ny = std::min(64, static_cast<int>(std::ceil(r.height / tile.y)));
  engine::Rect uv = sprite_->uv;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      float w = std::min(tile.x, r.width - i * tile.x), h = std::min(tile.y, r.height - j * tile.y);
      mesh.Quad(engine::Rect{r.x + i * tile.x, r.y + j * tile.y, w, h},
                engine::Rect{uv.x, uv.y, uv.width * w / tile.x, uv.height * h / tile.y}, tint);
    }
}

void Image::Filled(UiMesh& mesh, engine::Rect r, Color tint) const {
  float a = mathf::Clamp01(fillAmount);
  if (a <= 0) return;
  engine::Rect uv = sprite_ ? sprite_->uv : engine::Rect{0, 0, 1, 1};
  if (fillMethod == FillMethod::Horizontal) {
    // Any origin but Right fills from the left, the default Bottom included. From the right, an
    // amount of 0.25 covers 0.75 to 1.
    bool fromRight = fillOrigin == FillOrigin::Right;
    float x0 = fromRight ? 1 - a : 0, x1 = fromRight ? 1 : a;
    mesh.Quad(Lerp(r, x0, 0, x1, 1), Lerp(uv, x0, 0, x1, 1), tint);
  } else if (fillMethod == FillMethod::Vertical) {
    // Likewise, any origin but Top fills from the bottom.
    bool fromTop = fillOrigin == FillOrigin::Top;
    float y0 = fromTop ? 1 - a : 0, y1 = fromTop ? 1 : a;
    mesh.Quad(Lerp(r, 0, y0, 1, y1), Lerp(uv, 0, y0, 1, y1), tint);
  } else {
    RadialFill(mesh, r, uv, a, fillOrigin, fillClockwise, tint);
  }
}

void RadialFill(UiMesh& mesh, engine::Rect r, engine::Rect uv, float amount, FillOrigin origin, bool clockwise,
                Color tint) {
  amount = mathf::Clamp01(amount);
  if (amount <= 0) return;
  // Indexed by FillOrigin, so the order must follow that enum. Angles are in degrees,
  // anticlockwise from the right.
  static constexpr float kStart[4] = {270, 0, 90, 180};  // bottom, right, top, left
  float start = kStart[static_cast<int>(origin)];
  float sweep = amount * 360 * (clockwise ? -1.0f : 1.0f);
  float end = start + sweep;
  // Angles of the boundary points: the start, every corner passed, the end.
  std::vector<float> angles{start};
  float lo = std::min(start, end), hi = std::max(start, end);
  std::vector<float> corners;
  // Corners lie at 45 degrees plus multiples of 90. From the top, clockwise, a quarter runs from
  // 90 to 0 and passes the one at 45, giving 90, 45, 0. The strict bounds keep a corner equal to
  // the start or end from being added twice.
  for (float c = std::floor((lo - 45) / 90) * 90 + 45; c < hi; c += 90)
    if (c > lo) corners.push_back(c);
  // Corners were collected in rising order, but a clockwise fan needs them falling.
  if (clockwise) std::reverse(corners.begin(), corners.end());
  angles.insert(angles.end(), corners.begin(), corners.end());
  angles.push_back(end);
  auto onSquare = [](float degrees) {
    Vec2 d(std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad));
    // Stretches the direction until its longer component is 0.5, which puts 45 degrees on the
    // corner (1, 1).
    float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return Vec2(0.5f) + d * t;
  };
  // Indices start from what the mesh already holds. They are 16-bit, so the whole mesh must stay
  // within 65,536 vertices.
  auto base = static_cast<std::uint16_t>(mesh.vertices.size());
  std::uint32_t packed = tint.Packed();
  mesh.vertices.push_back({Vec3(At(r, Vec2(0.5f)), 0), At(uv, Vec2(0.5f)), packed});
  for (float deg : angles) {
    Vec2 u = onSquare(deg);
    mesh.vertices.push_back({Vec3(At(r, u), 0), At(uv, u), packed});
  }
  // One triangle per neighbouring pair of angles: a full turn has six angles, its start and end
  // coinciding, and so five triangles.
  for (std::size_t i = 1; i + 1 < angles.size() + 1; ++i) {
    mesh.indices.push_back(base);
    mesh.indices.push_back(static_cast<std::uint16_t>(base + i));
    mesh.indices.push_back(static_cast<std::uint16_t>(base + i + 1));
  }
}

}  // namespace engine::ui
