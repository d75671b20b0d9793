#pragma once
#include <nlohmann/json.hpp>

#include "engine/reflect/Codec.h"
#include "engine/routine/RoutineHandle.h"

namespace eng {

// A pending routine in the dump: its handle number, or null. Routines are started by code, so scene
// data can only leave the field empty.
template <>
struct FieldCodec<RoutineHandle> {
  static void read(RoutineHandle& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_null()) ctx.fail("a routine handle cannot be set in data; expected null");
    v = {};
  }
  static nlohmann::json write(const RoutineHandle& v, const DumpContext&) {
    if (!v) return nullptr;
    return v.value;
  }
};

}  // namespace eng
