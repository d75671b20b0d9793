/*
 * Decides whether one assertion about a JSON document holds, and words what was found when it does
 * not. An evaluation runs the query first, settles `absent` on whether anything came back, then
 * tests the found values one by one and stops at the first that fails. The `~=` family is parsed
 * by one helper, used both to recognise an op and to apply it, so the two cannot disagree.
 */
#include "Check.h"

#include <cmath>

#include "JsonQuery.h"

namespace dumpcheck {

namespace {

using nlohmann::json;

// Arrays recurse element by element, so nested ones work too; differing lengths or a non-number on
// either side fail, even when both sides are equal strings.
bool near(const json& a, const json& b, double tolerance) {
  if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) <= tolerance;
  if (a.is_array() && b.is_array() && a.size() == b.size()) {
    for (size_t i = 0; i < a.size(); ++i)
      if (!near(a[i], b[i], tolerance)) return false;
    return true;
  }
  return false;
}

// The number must fill the rest of the op: "~=0.5" gives 0.5, while "~=1x" stops after one of two
// characters and gives nothing, as does a negative number.
std::optional<double> tolerance(const std::string& op) {
  if (op == "~=") return 0.001;
  if (op.rfind("~=", 0) != 0) return std::nullopt;
  try {
    size_t used = 0;
    double t = std::stod(op.substr(2), &used);
    if (used == op.size() - 2 && t >= 0) return t;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

bool holds(const json& got, const std::string& op, const json& want) {
  if (op == "==") return got == want;
  if (op == "!=") return got != want;
  if (op == "<" || op == "<=" || op == ">" || op == ">=") {
    if (!got.is_number() || !want.is_number()) return false;
    double g = got.get<double>(), w = want.get<double>();
    return op == "<" ? g < w : op == "<=" ? g <= w : op == ">" ? g > w : g >= w;
  }
  if (auto t = tolerance(op)) return near(got, want, *t);
  if (op == "prefix")
    return got.is_string() && want.is_string() &&
           got.get_ref<const std::string&>().rfind(want.get_ref<const std::string&>(), 0) == 0;
  if (op == "contains") {
    if (got.is_string() && want.is_string())
      return got.get_ref<const std::string&>().find(want.get_ref<const std::string&>()) != std::string::npos;
    if (got.is_array())
      for (auto& e : got)
        if (e == want) return true;
    return false;
  }
  // evaluate() has already turned away an empty result, so a value that gets here exists.
  return op == "exists";
}

std::string shown(const json& j) {
  std::string s = j.dump();
  return s.size() > 200 ? s.substr(0, 197) + "..." : s;
}

}  // namespace

bool takesValue(const std::string& op) { return op != "exists" && op != "absent"; }

bool knownOp(const std::string& op) {
  static const char* ops[] = {"==", "!=", "<", "<=", ">", ">=", "prefix", "contains", "exists", "absent"};
  for (const char* o : ops)
    if (op == o) return true;
  return tolerance(op).has_value();
}

// Text that does not parse stays a plain string, so 3 becomes a number and only "3" with its
// quotes a string.
json parseValue(const std::string& text) {
  json j = json::parse(text, nullptr, false);
  return j.is_discarded() ? json(text) : j;
}

std::string evaluate(const json& document, const Check& check) {
  std::vector<json> found = query(document, check.query);
  if (check.op == "absent") return found.empty() ? "" : "found " + shown(found.front());
  if (found.empty()) return "nothing there";
  for (auto& v : found)
    if (!holds(v, check.op, check.value)) return "got " + shown(v);
  return "";
}

}  // namespace dumpcheck
