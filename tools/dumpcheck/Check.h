#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace dumpcheck {

// One assertion: QUERY OP [VALUE]. Ops:
//   == != < <= > >=   compare (numbers by value, anything else as JSON)
//   ~=  ~=TOL         numbers (or arrays of numbers, element by element) within TOL (default 0.001)
//   prefix            a string starting with VALUE
//   contains          a string holding VALUE, or an array with an element equal to VALUE
//   exists  absent    the query names something / nothing (no VALUE)
// VALUE is read as JSON when it is JSON (3, true, null, [1,2], "x"), else as a plain string.
struct Check {
  std::string query, op;
  nlohmann::json value;
};

// Whether an op takes a value.
bool takesValue(const std::string& op);
bool knownOp(const std::string& op);
nlohmann::json parseValue(const std::string& text);

// Every value the query names must pass (and there must be at least one, except for `absent`).
// Returns an empty string when the check holds, else what was found.
std::string evaluate(const nlohmann::json& document, const Check& check);

}  // namespace dumpcheck
