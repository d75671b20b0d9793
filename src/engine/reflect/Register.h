/*
 * Turns a component class into a TypeInfo during static initialization. ENG_REGISTER_COMPONENT
 * defines staticType, whose first call runs makeTypeInfo, and that lets the type's describe fill
 * the fields and methods through a FieldTable. Member pointers are wrapped in functions taking a
 * plain Component, so code that loads, dumps or binds events need not know the concrete type.
 * Because staticType builds its info on first use, a base registered in another .cpp is ready when
 * a derived type asks for it, whichever starts first.
 */
#pragma once
#include <any>
#include <string>
#include <type_traits>

#include "engine/reflect/Codec.h"
#include "engine/reflect/EventCodec.h"
#include "engine/reflect/TypeInfo.h"

namespace eng {

// Builds a component type's field table:  static void describe(FieldTable<Goods>& t) {
//   t.field("speed", &Goods::speed).field("target", &Goods::target).method("Open", &Goods::Open); }
template <class T>
class FieldTable {
 public:
  explicit FieldTable(TypeInfo& info) : info_(info) {}

  template <class M>
  FieldTable& field(std::string name, M T::*member) {
    FieldInfo f;
    f.name = std::move(name);
    // The cast is unchecked: c must be a T or derived from it, so use a FieldInfo only on
    // components whose type chain holds it.
    f.read = [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
      FieldCodec<M>::read(static_cast<T&>(c).*member, j, ctx);
    };
    f.write = [member](const Component& c, const DumpContext& d) {
      return FieldCodec<M>::write(static_cast<const T&>(c).*member, d);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  FieldTable& method(std::string name, void (T::*fn)()) {
    info_.methods.push_back(
        {std::move(name), [fn](Component& c, const std::any*) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }

  template <class A>
  FieldTable& method(std::string name, void (T::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    info_.methods.push_back({std::move(name), [fn](Component& c, const std::any* arg) {
                               if (!arg) return;
                               // any_cast wants the exact type: a method taking const float& is
                               // called for a float, while an int or a missing argument makes the
                               // call do nothing.
                               if (auto* v = std::any_cast<Arg>(arg)) (static_cast<T&>(c).*fn)(*v);
                             }});
    return *this;
  }

 private:
  TypeInfo& info_;
};

template <class T>
TypeInfo makeTypeInfo(const char* name) {
  TypeInfo info;
  info.name = name;
  if constexpr (!std::is_same_v<T, typename T::Super>) info.base = &T::Super::staticType();
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    info.create = [](Runtime&) -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  FieldTable<T> table(info);
  // A type without its own describe is skipped even if it inherits one, since the base's version
  // takes a FieldTable of the base. The inherited fields are not lost: they are reached through
  // info.base.
  if constexpr (requires { T::describe(table); }) T::describe(table);
  return info;
}

}  // namespace eng

// Registers a component type declared with ENG_COMPONENT; use once in its .cpp, inside its namespace.
#define ENG_REGISTER_COMPONENT(Type)                                                                    \
  const ::eng::TypeInfo& Type::staticType() {                                                           \
    static const ::eng::TypeInfo info = ::eng::makeTypeInfo<Type>(#Type);                               \
    return info;                                                                                        \
  }                                                                                                     \
  namespace {                                                                                           \
  [[maybe_unused]] const bool registered_##Type = (::eng::TypeRegistry::add(Type::staticType()), true); \
  }
