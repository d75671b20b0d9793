#pragma once
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Types.h"
#include "engine/reflect/Codec.h"

namespace eng {

// The materials our renderer draws sprites with, by the names scene data gives them.
namespace materials {
inline constexpr std::string_view kSprite = "Sprite";  // the picture modulated by the sprite's colour
inline constexpr std::string_view kWater = "Water";    // the same, tinted below a world height (WaterTint)
}  // namespace materials

// A per-sprite material property: a number or a colour/vector.
using MaterialValue = std::variant<float, glm::vec4>;
using MaterialProperties = std::map<std::string, MaterialValue>;

// What the water material does with its properties. While "_IfMask" > 0.5, the part of the sprite lying
// below the world height "_MaskThreshold" is drawn with its colour multiplied by "_MaskColor" and its
// opacity multiplied by "_AlphaFactor": an item sunk in water shows faded (and tinted) under the surface
// line, while the part above it stays as it is. The line is horizontal in the world, whatever the
// sprite's rotation. Defaults: off, white, 1, height 0.
struct WaterTint {
  bool on = false;
  Color maskColor{1};
  float alphaFactor = 1;
  float threshold = 0;

  static WaterTint from(const MaterialProperties& properties);
  // The colour of the part below the line, for a sprite colour.
  Color below(const Color& color) const {
    Color c = color * maskColor;
    c.w *= alphaFactor;
    return c;
  }
};

inline WaterTint WaterTint::from(const MaterialProperties& p) {
  auto number = [&](std::string_view name, float def) {
    auto it = p.find(std::string(name));
    if (it == p.end()) return def;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return std::get<glm::vec4>(it->second).x;
  };
  WaterTint t;
  t.on = number("_IfMask", 0) > 0.5f;
  t.alphaFactor = number("_AlphaFactor", 1);
  t.threshold = number("_MaskThreshold", 0);
  if (auto it = p.find("_MaskColor"); it != p.end()) {
    if (auto* c = std::get_if<glm::vec4>(&it->second)) t.maskColor = *c;
  }
  return t;
}

// Scene data: a number, or an array of 3 or 4 numbers (a colour; alpha 1 when left out).
template <>
struct FieldCodec<MaterialValue> {
  static void read(MaterialValue& v, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_number()) {
      v = j.get<float>();
      return;
    }
    if (!j.is_array() || j.size() < 3 || j.size() > 4) ctx.fail("expected a number or [r, g, b(, a)]");
    glm::vec4 c(1);
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) ctx.fail("expected numbers in the colour");
      c[int(i)] = j[i].get<float>();
    }
    v = c;
  }
  static nlohmann::json write(const MaterialValue& v, const DumpContext& d) {
    if (auto* f = std::get_if<float>(&v)) return FieldCodec<float>::write(*f, d);
    return FieldCodec<glm::vec4>::write(std::get<glm::vec4>(v), d);
  }
};

}  // namespace eng
