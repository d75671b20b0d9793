#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Codec.h"
#include "engine/resource/Resources.h"

namespace eng {

// A loaded clip or template in the dump: its resource path, or null. Code loads them, so scene data
// can only leave the field empty.
template <class R>
struct FieldCodec<std::shared_ptr<const R>,
                  std::enable_if_t<std::is_same_v<R, AudioClip> || std::is_same_v<R, Template>>> {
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
