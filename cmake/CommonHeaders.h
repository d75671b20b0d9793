// The library headers nearly every file of the game includes, precompiled once per program
// (DOLLHOUSE_PCH). Only outside libraries belong here: a header of the game would make every file
// rebuild when it changes.
#pragma once
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>
