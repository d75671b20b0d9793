#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// Strict readers and tidy writers for the saved game state: a value of the wrong kind throws
// std::invalid_argument naming where it is, so that a damaged save is noticed as a whole.
namespace game::savejson {

// A float as the JSON number with its shortest decimal form (0.1, not 0.10000000149011612).
double number(float v);
nlohmann::ordered_json point(const glm::vec3& p);

// Each reads j[key] into `into` when the member is there; `where` names the enclosing object.
void readInt(const nlohmann::json& j, const char* key, int32_t& into, std::string_view where);
void readBool(const nlohmann::json& j, const char* key, bool& into, std::string_view where);
void readFloat(const nlohmann::json& j, const char* key, float& into, std::string_view where);
// null reads as the empty string.
void readString(const nlohmann::json& j, const char* key, std::string& into, std::string_view where);
// An object with number members "x", "y", "z" (others ignored, missing ones stay).
void readPoint(const nlohmann::json& j, const char* key, glm::vec3& into, std::string_view where);

[[noreturn]] void fail(std::string_view where, std::string_view what);

}  // namespace game::savejson
