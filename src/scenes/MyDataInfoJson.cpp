/*
 * Shared readers and writers for the members of the save record. Each reader leaves its target
 * alone when the key is absent, and otherwise checks the kind and range before assigning, throwing
 * through fail with the dotted path of the member. Callers can therefore preset defaults and treat
 * a normal return as success.
 */
#include "scenes/MyDataInfoJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace game::savejson {

namespace {

// Joins "furnitureData" and "siteType" into "furnitureData.siteType"; an empty prefix gives the
// bare key, without a leading dot.
std::string at(std::string_view where, const char* key) {
  return where.empty() ? std::string(key) : std::string(where) + "." + key;
}

// The result points into j, so it is valid only as long as j lives unchanged.
const nlohmann::json* member(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

}  // namespace

void fail(std::string_view where, std::string_view what) {
  throw std::invalid_argument(std::string(where) + ": " + std::string(what));
}

// Goes through the shortest text that identifies the float, so 0.1f is saved as 0.1; widening it
// directly would give 0.10000000149011612.
double number(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) return v;
  return std::strtod(std::string(buf, end).c_str(), nullptr);
}

nlohmann::ordered_json point(const glm::vec3& p) {
  nlohmann::ordered_json j;
  j["x"] = number(p.x);
  j["y"] = number(p.y);
  j["z"] = number(p.z);
  return j;
}

void readInt(const nlohmann::json& j, const char* key, int32_t& into, std::string_view where) {
  const nlohmann::json* v = member(j, key);
  if (!v) return;
  // Judges how the number was written: 3.0 is stored as floating point and is refused, although
  // its value is whole.
  if (!v->is_number_integer()) fail(at(where, key), "expected a whole number");
  // Unsigned values are compared as unsigned, because 18446744073709551615 read as int64_t would
  // become -1 and pass.
  bool inRange = v->is_number_unsigned() ? v->get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())
                                         : v->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                               v->get<int64_t>() <= std::numeric_limits<int32_t>::max();
  if (!inRange) fail(at(where, key), "number out of range");
  int64_t n = v->is_number_unsigned() ? int64_t(v->get<uint64_t>()) : v->get<int64_t>();
  into = static_cast<int32_t>(n);
}

void readBool(const nlohmann::json& j, const char* key, bool& into, std::string_view where) {
  const nlohmann::json* v = member(j, key);
  if (!v) return;
  if (!v->is_boolean()) fail(at(where, key), "expected true or false");
  into = v->get<bool>();
}

void readFloat(const nlohmann::json& j, const char* key, float& into, std::string_view where) {
  const nlohmann::json* v = member(j, key);
  if (!v) return;
  if (!v->is_number()) fail(at(where, key), "expected a number");
  // Beyond a float's range the value would be kept as infinity and saved as null, which no read takes.
  float f = v->get<float>();
  if (!std::isfinite(f)) fail(at(where, key), "number out of range");
  into = f;
}

void readString(const nlohmann::json& j, const char* key, std::string& into, std::string_view where) {
  const nlohmann::json* v = member(j, key);
  if (!v) return;
  // An explicit null empties the string, unlike a missing key, which keeps the current value.
  if (v->is_null()) {
    into.clear();
    return;
  }
  if (!v->is_string()) fail(at(where, key), "expected a string");
  into = v->get<std::string>();
}

// Coordinates are read one by one: a missing one keeps its value, and a throw at z leaves x and y
// already changed.
void readPoint(const nlohmann::json& j, const char* key, glm::vec3& into, std::string_view where) {
  const nlohmann::json* v = member(j, key);
  if (!v) return;
  std::string here = at(where, key);
  if (!v->is_object()) fail(here, "expected an object with x, y and z");
  readFloat(*v, "x", into.x, here);
  readFloat(*v, "y", into.y, here);
  readFloat(*v, "z", into.z, here);
}

}  // namespace game::savejson
