#pragma once
#include <string>
#include <vector>

namespace eng {
class Node;
class Resources;
}  // namespace eng

namespace contentcheck {

// What the wearables of a built tree lack: headwear needs its worn picture on "Head" and, for a hat,
// the "Point" that meets the head; a make-up tool needs its tip "huaZhuangPoint"; wings need the "Point"
// that meets the back; every picture they name must be there. One line per problem, naming the node
// below the file's root.
std::vector<std::string> wearableProblems(eng::Node& root, eng::Resources& resources);

}  // namespace contentcheck
