/*
 * Reads and writes the table of food combinations as JSON. Wrong structure goes to ctx.fail, which
 * must not return, since the code after it relies on the checked shape; an unknown kind name only
 * costs its own entry. The result is built aside and moved into v at the end, so a failed read
 * leaves v as it was.
 */
#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/LoadContext.h"
#include "foundation/FoodEnum.h"

// The food combinations: a list of {"from": [kinds], "to": kind}. A combination that names a kind the
// game does not know is reported with the file and place and left out; the others still load.
template <>
struct eng::FieldCodec<std::map<std::vector<game::FoodEnum>, game::FoodEnum>> {
  using Table = std::map<std::vector<game::FoodEnum>, game::FoodEnum>;
  // An empty result means a string that names no known kind, so read can take the same value as a
  // string for its message.
  static std::optional<game::FoodEnum> Kind(const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_string()) return eng::enumFromName<game::FoodEnum>(j.get<std::string>());
    ctx.fail("expected a food kind by name");
  }
  static void read(Table& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.fail("expected a list of {\"from\": [kinds], \"to\": kind}");
    Table out;
    for (size_t i = 0; i < j.size(); ++i) {
      // Adds the index to the reported location; the third entry is 2.
      LoadScope at(ctx, std::to_string(i));
      const nlohmann::json& e = j[i];
      if (!e.is_object() || !e.contains("from") || !e.contains("to") || !e["from"].is_array())
        ctx.fail("expected {\"from\": [kinds], \"to\": kind}");
      std::vector<game::FoodEnum> from;
      std::string unknown;
      // Goes on after an unknown name, so a later element that is no string still fails the load.
      for (const nlohmann::json& k : e["from"]) {
        auto kind = Kind(k, ctx);
        if (kind)
          from.push_back(*kind);
        else if (unknown.empty())
          unknown = k.get<std::string>();
      }
      auto to = Kind(e["to"], ctx);
      if (!to && unknown.empty()) unknown = e["to"].get<std::string>();
      if (!unknown.empty()) {
        ctx.runtime().log().error(ctx.file() + ": at " + ctx.location() +
                                  ": left out the food combination with the unknown kind \"" + unknown +
                                  "\"");
        continue;
      }
      // The key keeps the listed order: [a, b] and [b, a] are two entries, while a repeated list
      // replaces the earlier result.
      out[from] = *to;
    }
    v = std::move(out);
  }
  static nlohmann::json write(const Table& v, const DumpContext& d) {
    nlohmann::json a = nlohmann::json::array();
    // Entries come out in the map's key order, not in the order they were read.
    for (auto& [from, to] : v)
      a.push_back({{"from", FieldCodec<std::vector<game::FoodEnum>>::write(from, d)},
                   {"to", FieldCodec<game::FoodEnum>::write(to, d)}});
    return a;
  }
};
