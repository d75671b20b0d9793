// dumpcheck: asserts values in a JSON file, for end-to-end tests of the game's harness dumps.
//   dumpcheck [--last-line] FILE QUERY OP [VALUE] [QUERY OP [VALUE] ...]
// --last-line reads the JSON from the last non-empty line of FILE (the --stats line of a run's output).
// Exit code: 0 every check holds, 1 a check failed, 2 bad arguments or a file that is not JSON.
#include <fstream>
#include <iostream>
#include <sstream>

#include "Check.h"

namespace {

int usage() {
  std::cerr << "usage: dumpcheck [--last-line] FILE QUERY OP [VALUE] [QUERY OP [VALUE] ...]\n"
               "  QUERY: a JSON pointer; name[TEXT] picks the element whose \"path\" or \"type\" is TEXT,\n"
               "         * every element, # (last) the size\n"
               "  OP: == != < <= > >= ~= ~=TOL prefix contains exists absent\n";
  return 2;
}

std::string lastLine(const std::string& text) {
  std::istringstream in(text);
  std::string line, last;
  while (std::getline(in, line))
    if (line.find_first_not_of(" \t\r") != std::string::npos) last = line;
  return last;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool lastLineOnly = !args.empty() && args.front() == "--last-line";
  if (lastLineOnly) args.erase(args.begin());
  if (args.size() < 3) return usage();

  std::ifstream in(args[0], std::ios::binary);
  if (!in) {
    std::cerr << "dumpcheck: cannot read " << args[0] << '\n';
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string source = lastLineOnly ? lastLine(text.str()) : text.str();
  nlohmann::json document = nlohmann::json::parse(source, nullptr, false);
  if (document.is_discarded()) {
    std::cerr << "dumpcheck: " << args[0] << (lastLineOnly ? " (last line)" : "") << " is not JSON\n";
    return 2;
  }

  std::vector<dumpcheck::Check> checks;
  for (size_t i = 1; i < args.size();) {
    if (i + 1 >= args.size() || !dumpcheck::knownOp(args[i + 1])) return usage();
    dumpcheck::Check c{args[i], args[i + 1], nullptr};
    i += 2;
    if (dumpcheck::takesValue(c.op)) {
      if (i >= args.size()) return usage();
      c.value = dumpcheck::parseValue(args[i++]);
    }
    checks.push_back(std::move(c));
  }

  int failed = 0;
  for (auto& c : checks) {
    std::string problem;
    try {
      problem = dumpcheck::evaluate(document, c);
    } catch (const std::invalid_argument& e) {
      std::cerr << "dumpcheck: " << e.what() << '\n';
      return 2;
    }
    if (!problem.empty()) {
      std::cerr << "FAIL " << c.query << ' ' << c.op
                << (dumpcheck::takesValue(c.op) ? " " + c.value.dump() : "") << ": " << problem << '\n';
      ++failed;
    }
  }
  return failed ? 1 : 0;
}
