#pragma once
#include <nlohmann/json.hpp>

#include "engine/reflect/Codec.h"
#include "engine/tween/Tween.h"

namespace eng {

// A tween in the dump: true while it plays (or waits), else false. Tweens are made by code, so scene
// data can only leave the field empty (null, or false as the dump writes an idle one).
template <>
struct FieldCodec<TweenHandle> {
  static void read(TweenHandle& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_null() && j != false) ctx.fail("a tween cannot be set in data; expected null");
    v = {};
  }
  static nlohmann::json write(const TweenHandle& v, const DumpContext&) { return v.isActive(); }
};

}  // namespace eng
