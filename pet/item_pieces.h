#pragma once
// The shapes of the pet's items, built per size in the space of the bone that carries them.
#include "core/data/types.h"
#include "engine/render/mesh.h"
#include "pet/customization_items.h"

namespace pet {

enum class ItemPart {
  Overlay,     // outfit pattern, on the body
  Vest,        // on the body
  Pants,       // on the body
  Hat,         // on the head
  Glasses,     // on the head
  FootLeft,    // on the left leg
  FootRight,   // on the right leg
  HairNormal,  // template mane, on the head
  HairCut,     // the same under a hat
  Iris,        // on each eye
};

// Whether the item can be drawn at that size (items without a shape of their own always can).
bool HasItemShape(const PetItem& item, PetSizeType size);
// The item's mesh for a part at a size; shared by every model that shows it. Null when it has none.
engine::MeshPtr ItemMesh(const PetItem& item, PetSizeType size, ItemPart part);

}  // namespace pet
