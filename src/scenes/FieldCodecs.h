#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Codec.h"
#include "engine/resource/Resources.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"

// How the sound and scene keepers' own kinds of field appear in scene data and in the dump. Loaded
// things (clips, templates), running tweens and routines are made by the game, never by data: data can
// only leave them empty, and the dump shows what they hold.

// A map keyed by a named enumeration: a JSON object keyed by the value names ("Floor1": 4.0).
template <class K, class T>
struct eng::FieldCodec<std::map<K, T>, std::enable_if_t<std::is_enum_v<K>>> {
  static void read(std::map<K, T>& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object()) ctx.fail("expected an object");
    v.clear();
    for (auto& [name, x] : j.items()) {
      LoadScope scope(ctx, name);
      std::optional<K> key;
      if constexpr (NamedEnum<K>) key = enumFromName<K>(name);
      if (!key) ctx.fail("unknown value \"" + name + "\"");
      FieldCodec<T>::read(v[*key], x, ctx);
    }
  }
  static nlohmann::json write(const std::map<K, T>& v, const DumpContext& d) {
    nlohmann::json o = nlohmann::json::object();
    for (auto& [k, x] : v) {
      std::string name;
      if constexpr (NamedEnum<K>) name = std::string(enumName(k));
      if (name.empty()) name = std::to_string(static_cast<int>(k));
      o[name] = FieldCodec<T>::write(x, d);
    }
    return o;
  }
};

// A pending routine in the dump: its handle number, or null. Scene data can only leave it empty.
template <>
struct eng::FieldCodec<eng::RoutineHandle> {
  static void read(RoutineHandle& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_null()) ctx.fail("a routine handle cannot be set in data; expected null");
    v = {};
  }
  static nlohmann::json write(const RoutineHandle& v, const DumpContext&) {
    if (!v) return nullptr;
    return v.value;
  }
};

// A running tween in the dump: true while it plays (or waits), else false.
template <>
struct eng::FieldCodec<eng::TweenHandle> {
  static void read(TweenHandle& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_null() && j != false) ctx.fail("a tween cannot be set in data; expected null");
    v = {};
  }
  static nlohmann::json write(const TweenHandle& v, const DumpContext&) { return v.isActive(); }
};

// A loaded clip or template in the dump: its resource path, or null.
template <class R>
struct eng::FieldCodec<std::shared_ptr<const R>, std::enable_if_t<std::is_same_v<R, eng::AudioClip> ||
                                                                  std::is_same_v<R, eng::Template>>> {
  static void read(std::shared_ptr<const R>& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_null()) ctx.fail("a loaded resource cannot be set in data; expected null");
    v.reset();
  }
  static nlohmann::json write(const std::shared_ptr<const R>& v, const DumpContext&) {
    if (!v) return nullptr;
    return v->path;
  }
};
