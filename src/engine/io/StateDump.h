#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Node;
class Runtime;

// A node's path as dumps and scripts write it: the top-level scene name, then the node names joined by
// "/". Siblings may share a name, so the second one of a name is written "Name[1]", the third
// "Name[2]", and so on ("Main/Floor1/Chair", "Main/Floor1/Chair[1]").
std::string dumpPath(const Node& node);
// The node at a dump path, or nullptr. A segment without an index is the first node of that name.
Node* findNodeByDumpPath(Runtime& runtime, std::string_view path);

struct StateDumpOptions {
  // Only nodes whose path starts with this text are listed; everything else is dumped in full.
  std::string under;
  // The game scene shown, as the game names it; null in the dump when empty.
  std::optional<std::string> activeScene;
};

// The whole observable state, for tests and reviewers: frame, time, scenes, activeScene, camera
// {pos, size}, prefs, log and nodes (every node of every loaded scene, the persistent one first, active
// or not, with its transform and every component's fields from its type's field table).
nlohmann::json dumpState(Runtime& runtime, const StateDumpOptions& options = {});
// Writes a dump as indented JSON; throws std::runtime_error naming the file when it cannot.
void writeStateDump(const nlohmann::json& dump, const std::filesystem::path& file);

}  // namespace eng
