#pragma once
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace dumpcheck {

// The values a query names in a document. A query is a JSON pointer ("/nodes/3/pos/0") with three
// additions that keep tests readable:
//   name[TEXT]  in the array `name`, the first object whose "path" or "type" is TEXT
//               ("/nodes[Main/Floor1/Chair[1]]/components[BoxCollider]/enabled")
//   *           every element of an array (or every value of an object)
//   #           as the last segment: the size of the array, object or string
// Names nothing (empty result) when a segment does not exist. Throws std::invalid_argument on a query
// that cannot be read.
std::vector<nlohmann::json> query(const nlohmann::json& document, std::string_view pointer);

}  // namespace dumpcheck
