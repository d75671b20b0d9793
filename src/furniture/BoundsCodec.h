/*
 * Converts boxes between memory, which holds the centre and half the size, and JSON, which holds
 * the centre and the full size; a key left out keeps the value the box already had.
 */
#pragma once
#include "engine/core/Types.h"
#include "engine/reflect/Codec.h"

// A box in scene files and dumps: {"center": [x, y, z], "size": [x, y, z]}.
template <>
struct eng::FieldCodec<eng::Bounds> {
  static void read(eng::Bounds& v, const nlohmann::json& j, LoadContext& ctx) {
    glm::vec3 center = v.center, size = v.size();
    if (!j.is_object()) ctx.fail("expected an object with center and size");
    if (auto it = j.find("center"); it != j.end()) FieldCodec<glm::vec3>::read(center, *it, ctx);
    if (auto it = j.find("size"); it != j.end()) FieldCodec<glm::vec3>::read(size, *it, ctx);
    // A size of 4 in the file becomes an extent of 2.
    v = {center, size * 0.5f};
  }
  static nlohmann::json write(const eng::Bounds& v, const DumpContext& d) {
    return {{"center", FieldCodec<glm::vec3>::write(v.center, d)},
            {"size", FieldCodec<glm::vec3>::write(v.size(), d)}};
  }
};
