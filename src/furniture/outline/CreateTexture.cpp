/*
 * Shows an outline behind one piece of furniture, reusing the picture stored for its kind when
 * there is one. Otherwise it measures the union of the piece's sprites, composes them into one
 * texture, runs the outline pass and stores the result. The piece then counts as a user of that
 * kind and remembers the generation it joined, until DestroyBorder or onDestroy gives the count
 * back.
 */
#include "furniture/outline/CreateTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "furniture/Furniture.h"
#include "furniture/outline/FurnitureOutlines.h"
#include "furniture/outline/OutlinePicture.h"

namespace game {

ENG_REGISTER_COMPONENT(CreateTexture)

void CreateTexture::describe(eng::FieldTable<CreateTexture>& t) {
  t.field("sprs", &CreateTexture::sprs)
      .field("border", &CreateTexture::border)
      .field("furniture", &CreateTexture::furniture)
      .field("kind", &CreateTexture::kind);
}

void CreateTexture::onCreate() {
  Init();
  Furniture* f = furniture.get();
  if (!f) return;
  f->onShowBorder.add(*this, [this] {
    Furniture* owner = furniture.live();
    // A border that is still live is kept, so repeated events neither build a second one nor count
    // the piece twice.
    if (!owner || owner->border.live()) return;
    owner->border = CreateBorder();
    owner->SetBorderMat(owner->borderMat);
  });
}

void CreateTexture::onUpdate() {
  Furniture* f = furniture.get();
  eng::SpriteRenderer* b = border.get();
  if (f && b && f->borderMat == OutLineMatType::red)
    b->color = FurnitureOutlines::Instance(runtime()).ColorOf(OutLineMatType::red);
}

// Runs at creation and again from CreateBorder, so a type set on the furniture in between is
// picked up before the lookup. A list that is already filled is kept.
void CreateTexture::Init() {
  if (!furniture.get()) furniture = getComponent<Furniture>();
  if (Furniture* f = furniture.get()) kind = f->furnitureType;
  if (!sprs.empty()) return;
  // The child named "border" is skipped so that an outline never becomes a source for itself.
  for (eng::SpriteRenderer* r : node().getComponentsInChildren<eng::SpriteRenderer>(true))
    if (r->node().name() != "border") sprs.emplace_back(r);
}

eng::SpriteRenderer* CreateTexture::CreateBorder() {
  if (eng::SpriteRenderer* shown = border.live()) return shown;
  Init();
  eng::Runtime& rt = runtime();
  FurnitureOutlines& outlines = FurnitureOutlines::Instance(rt);
  FurnitureOutlines::Kind* made = outlines.Find(kind);
  if (!made) {
    // The pictures' world rectangles and their union, at the design's 100 pixels per unit.
    struct Placed {
      const eng::Sprite* sprite;
      glm::vec2 min, size;
    };
    std::vector<Placed> placed;
    glm::vec2 lo(0), hi(0);
    for (auto& ref : sprs) {
      eng::SpriteRenderer* r = ref.get();
      if (!r) continue;
      const auto& pic = r->picture();
      // Only pictures backed by a file can be used, since compose draws each layer from its path.
      if (!pic || !pic->isFile()) continue;
      const glm::vec2 size = r->drawSize();
      // The pivot is a fraction of the size: a sprite 2 units wide at x = 3 with pivot 0.5 has its
      // left edge at 3 - 0.5 * 2 = 2.
      const glm::vec2 min = glm::vec2(r->node().position()) - pic->pivot * size;
      // The first picture sets the box; growing it from the initial zeros would stretch the union
      // to the world origin.
      if (placed.empty()) {
        lo = min;
        hi = min + size;
      } else {
        lo = glm::min(lo, min);
        hi = glm::max(hi, min + size);
      }
      placed.push_back({pic.get(), min, size});
    }
    if (placed.empty()) return nullptr;
    const float ppu = eng::kPixelsPerUnit;
    // The margin is added on both sides: a union 2 units wide gives 2 * 100 + 2 * 20 = 240 pixels.
    const glm::ivec2 texSize(int((hi.x - lo.x) * ppu) + 2 * int(kMarginPixels),
                             int((hi.y - lo.y) * ppu) + 2 * int(kMarginPixels));
    std::vector<outline::Layer> layers;
    // Offsets count from the union's lower left corner: a picture 0.5 units to the right of it
    // starts at 0.5 * 100 + 20 = 70.
    for (const Placed& p : placed)
      layers.push_back({p.sprite->file, glm::ivec2(glm::round(p.size * ppu)),
                        glm::ivec2(int((p.min.x - lo.x) * ppu) + int(kMarginPixels),
                                   int((p.min.y - lo.y) * ppu) + int(kMarginPixels))});
    std::vector<std::string> errors;
    eng::Texture2D composed = outline::compose(texSize, layers, &errors);
    for (const std::string& e : errors)
      rt.log().warning("outline of " + std::string(eng::enumName(kind)) + ": " + e);
    auto picture = std::make_shared<eng::Texture2D>(
        outline::outlineOf(composed, FurnitureOutlines::kLineWidth, FurnitureOutlines::kSoftness));
    picture->name = std::string(eng::enumName(kind));
    // The texture's centre is the union's centre, but truncation to whole pixels shifts it slightly;
    // place it by the pixels actually made so the outline hugs the pictures.
    const glm::vec2 worldCenter = lo - glm::vec2(kMarginPixels / ppu) + glm::vec2(texSize) / (2 * ppu);
    // Stored in the node's local space, because later pieces of the kind apply the same offset to
    // their own node.
    glm::vec3 local = node().inverseTransformPoint(glm::vec3(worldCenter, node().position().z));
    local.z = 0;
    made = &outlines.Store(kind, eng::Sprite::ofTexture(picture), local);
  }
  // Behind every picture of the piece.
  int order = kSortingOrder;
  bool first = true;
  for (auto& ref : sprs)
    if (eng::SpriteRenderer* r = ref.get()) {
      // Ends one below the lowest order found: pictures at 3 and 5 put the outline at 2.
      order = first ? r->sortingOrder - 1 : std::min(order, r->sortingOrder - 1);
      first = false;
    }
  // The count and the generation are taken together; Release needs the generation to tell this
  // entry from one stored after a Clear.
  ++made->users;
  holdsKind_ = true;
  heldGeneration_ = made->generation;
  tmp = made->sprite->texture;

  eng::Node& b = node().addChild("border");
  b.setLocalPosition(made->localCenter);
  auto& r = b.addComponent<eng::SpriteRenderer>();
  r.sortingOrder = order;
  r.setPicture(made->sprite);
  border = &r;
  return &r;
}

void CreateTexture::DestroyBorder() {
  if (eng::SpriteRenderer* r = border.get()) runtime().destroy(r->node());
  border = {};
  tmp.reset();
  if (holdsKind_) {
    // Cleared before the release so that a later onDestroy does not give the same count back
    // twice.
    holdsKind_ = false;
    if (FurnitureOutlines* o = FurnitureOutlines::Existing(runtime())) o->Release(kind, heldGeneration_);
  }
}

void CreateTexture::onDestroy() {
  if (holdsKind_) {
    holdsKind_ = false;
    if (FurnitureOutlines* o = FurnitureOutlines::Existing(runtime())) o->Release(kind, heldGeneration_);
  }
}

}  // namespace game
