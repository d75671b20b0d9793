#pragma once
#include <concepts>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "engine/reflect/Codec.h"

namespace eng {

// Something loaded from the resources that knows its resource path (a clip, a template, a sprite).
template <class R>
concept LoadedResource = requires(const R& r) {
  { r.path } -> std::convertible_to<std::string>;
};

// A loaded resource in the dump: its resource path, or null. Code loads them, so scene data can only
// leave the field empty.
template <class R>
struct FieldCodec<std::shared_ptr<const R>, std::enable_if_t<LoadedResource<R>>> {
  static void read(std::shared_ptr<const R>& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_null()) ctx.fail("a loaded resource cannot be set in data; expected null");
    v.reset();
  }
  static nlohmann::json write(const std::shared_ptr<const R>& v, const DumpContext&) {
    if (!v) return nullptr;
    return v->path;
  }
};

}  // namespace eng
