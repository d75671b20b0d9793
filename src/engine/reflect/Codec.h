#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/LoadContext.h"
#include "engine/scene/Node.h"

namespace eng {

// How a field type is read from scene data and written to the dump. Specialise for new field types.
template <class T, class = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static void read(bool& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_boolean()) ctx.fail("expected true or false");
    v = j.get<bool>();
  }
  static nlohmann::json write(const bool& v, const DumpContext&) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static void read(T& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_number()) ctx.fail("expected a number");
    if constexpr (std::is_integral_v<T>) {
      if (!j.is_number_integer()) ctx.fail("expected a whole number");
    }
    v = j.get<T>();
  }
  static nlohmann::json write(const T& v, const DumpContext&) {
    if constexpr (std::is_floating_point_v<T>) {
      if (!std::isfinite(v)) return nullptr;  // JSON has no NaN; the dump shows null
    }
    return v;
  }
};

template <>
struct FieldCodec<std::string> {
  static void read(std::string& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_string()) ctx.fail("expected a string");
    v = j.get<std::string>();
  }
  static nlohmann::json write(const std::string& v, const DumpContext&) { return v; }
};

// Enumerations: by name (as the dump writes them) or by number.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void read(E& v, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_number_integer()) {
      v = static_cast<E>(j.get<int>());
      return;
    }
    if constexpr (NamedEnum<E>) {
      if (j.is_string()) {
        if (auto e = enumFromName<E>(j.get<std::string>())) {
          v = *e;
          return;
        }
        ctx.fail("unknown value \"" + j.get<std::string>() + "\"");
      }
    }
    ctx.fail("expected an enumeration name or number");
  }
  static nlohmann::json write(const E& v, const DumpContext&) {
    if constexpr (NamedEnum<E>) {
      auto n = enumName(v);
      if (!n.empty()) return std::string(n);
    }
    return static_cast<int>(v);
  }
};

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static void read(V& v, const nlohmann::json& j, LoadContext& ctx) {
    // A 3D vector may be given with two numbers: z stays as it was.
    if (!j.is_array() || j.size() < (N == 3 ? 2u : size_t(N)) || j.size() > size_t(N))
      ctx.fail("expected an array of " + std::to_string(N) + " numbers");
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) ctx.fail("expected numbers in the array");
      v[int(i)] = j[i].get<float>();
    }
  }
  static nlohmann::json write(const V& v, const DumpContext&) {
    nlohmann::json a = nlohmann::json::array();
    for (int i = 0; i < N; ++i) a.push_back(std::isfinite(v[i]) ? nlohmann::json(v[i]) : nlohmann::json());
    return a;
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void read(std::vector<T>& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.fail("expected an array");
    v.clear();
    v.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      LoadScope scope(ctx, std::to_string(i));
      v.emplace_back();
      FieldCodec<T>::read(v.back(), j[i], ctx);
    }
  }
  static nlohmann::json write(const std::vector<T>& v, const DumpContext& d) {
    nlohmann::json a = nlohmann::json::array();
    for (auto& x : v) a.push_back(FieldCodec<T>::write(x, d));
    return a;
  }
};

template <class T>
struct FieldCodec<std::map<std::string, T>> {
  static void read(std::map<std::string, T>& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object()) ctx.fail("expected an object");
    v.clear();
    for (auto& [k, x] : j.items()) {
      LoadScope scope(ctx, k);
      FieldCodec<T>::read(v[k], x, ctx);
    }
  }
  static nlohmann::json write(const std::map<std::string, T>& v, const DumpContext& d) {
    nlohmann::json o = nlohmann::json::object();
    for (auto& [k, x] : v) o[k] = FieldCodec<T>::write(x, d);
    return o;
  }
};

// A map keyed by a named enumeration: an object keyed by the value names ({"Floor1": 4.0}). A key with
// no name is written as its number.
template <class K, class T>
struct FieldCodec<std::map<K, T>, std::enable_if_t<std::is_enum_v<K>>> {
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

// A callback, which only code can set: the dump writes "set" or null, and data can only leave it
// empty.
template <class R, class... Args>
struct FieldCodec<std::function<R(Args...)>> {
  static void read(std::function<R(Args...)>& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_null()) ctx.fail("a callback is set by code, not in data; expected null");
    v = nullptr;
  }
  static nlohmann::json write(const std::function<R(Args...)>& v, const DumpContext&) {
    return v ? nlohmann::json("set") : nlohmann::json();
  }
};

// A reference to a node, or to the first component of type T on a node: a path relative to the
// file's root ("" is the root), or null. Resolved once the whole file is built.
template <class T>
struct FieldCodec<Ref<T>> {
  static void read(Ref<T>& v, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    if (!j.is_string()) ctx.fail("expected a node path or null");
    std::string path = j.get<std::string>();
    ctx.defer([&v, path](LoadContext& c) {
      Node* n = c.resolvePath(path);
      if (!n) c.fail("no node at path \"" + path + "\"");
      if constexpr (std::is_same_v<T, Node>) {
        v = n;
      } else {
        T* comp = n->getComponent<T>();
        if (!comp) c.fail("node \"" + path + "\" has no " + std::string(T::staticType().name));
        v = comp;
      }
    });
  }
  static nlohmann::json write(const Ref<T>& v, const DumpContext& d) {
    T* p = v.get();
    if (!p) return nullptr;
    if constexpr (std::is_same_v<T, Node>) {
      return d.pathOf(p);
    } else {
      return d.pathOf(&p->node());
    }
  }
};

}  // namespace eng
