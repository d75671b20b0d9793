// drawcheck: checks what a run of the game drew, for end-to-end tests with eyes.
//   drawcheck front DUMP NODE X Y                 NODE is drawn in front of everything at pixel (X, Y)
//   drawcheck on-top DUMP NODE                    NODE is drawn and nothing drawn covers any part of it
//   drawcheck same-place DUMP_A NODE_A DUMP_B NODE_B PX   drawn within PX pixels of the same rectangle
//   drawcheck absent PNG R G B [TOLERANCE]        no pixel of the screenshot has the colour
//   drawcheck present PNG R G B [TOLERANCE]       some pixel of the screenshot has the colour
//   drawcheck colour PNG X Y W H R G B TOL PERCENT  that share of the rectangle (y from the bottom) is the
//   colour drawcheck colour-of DUMP NODE PNG R G B TOL PERCENT  the same inside NODE's own drawn rectangle
// Dumps are harness dumps of a drawn frame (a dump step with "draw": true); pixels are screen pixels
// with the origin at the top-left, as in the screenshots. Exit code: 0 holds, 1 fails (a FAIL line),
// 2 bad arguments or unreadable files.
#include <cmath>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "Picture.h"
#include "Sightings.h"

namespace {

int usage() {
  std::cerr << "usage: drawcheck front DUMP NODE X Y\n"
               "       drawcheck on-top DUMP NODE\n"
               "       drawcheck same-place DUMP_A NODE_A DUMP_B NODE_B PX\n"
               "       drawcheck absent PNG R G B [TOLERANCE]\n"
               "       drawcheck present PNG R G B [TOLERANCE]\n"
               "       drawcheck changed PNG_BEFORE PNG_AFTER X Y W H PERCENT\n"
               "       drawcheck colour PNG X Y W H R G B TOLERANCE PERCENT\n"
               "       drawcheck colour-of DUMP NODE PNG R G B TOLERANCE PERCENT\n";
  return 2;
}

bool readJson(const std::string& file, nlohmann::json& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << "drawcheck: cannot read " << file << '\n';
    return false;
  }
  out = nlohmann::json::parse(in, nullptr, false);
  if (out.is_discarded()) {
    std::cerr << "drawcheck: " << file << " is not JSON\n";
    return false;
  }
  return true;
}

int verdict(const std::string& problem) {
  if (problem.empty()) return 0;
  std::cerr << "FAIL " << problem << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> a(argv + 1, argv + argc);
  try {
    if (a.size() == 5 && a[0] == "front") {
      nlohmann::json dump;
      if (!readJson(a[1], dump)) return 2;
      return verdict(drawcheck::checkFront(dump, a[2], std::stod(a[3]), std::stod(a[4])));
    }
    if (a.size() == 3 && a[0] == "on-top") {
      nlohmann::json dump;
      if (!readJson(a[1], dump)) return 2;
      return verdict(drawcheck::checkOnTop(dump, a[2]));
    }
    if (a.size() == 6 && a[0] == "same-place") {
      nlohmann::json before, after;
      if (!readJson(a[1], before) || !readJson(a[3], after)) return 2;
      return verdict(drawcheck::checkSamePlace(before, a[2], after, a[4], std::stod(a[5])));
    }
    if ((a.size() == 5 || a.size() == 6) && a[0] == "absent") {
      int tolerance = a.size() == 6 ? std::stoi(a[5]) : 0;
      std::string problem =
          drawcheck::checkColourAbsent(a[1], std::stoi(a[2]), std::stoi(a[3]), std::stoi(a[4]), tolerance);
      if (problem.rfind("cannot", 0) == 0) {
        std::cerr << "drawcheck: " << problem << '\n';
        return 2;
      }
      return verdict(problem);
    }
    if ((a.size() == 5 || a.size() == 6) && a[0] == "present") {
      int tolerance = a.size() == 6 ? std::stoi(a[5]) : 0;
      std::string problem =
          drawcheck::checkColourAbsent(a[1], std::stoi(a[2]), std::stoi(a[3]), std::stoi(a[4]), tolerance);
      if (problem.rfind("cannot", 0) == 0) {
        std::cerr << "drawcheck: " << problem << '\n';
        return 2;
      }
      if (problem.empty()) return verdict("no pixel of " + a[1] + " shows the colour");
      return verdict("");
    }
    if (a.size() == 8 && a[0] == "changed") {
      std::string problem = drawcheck::checkRegionChanged(a[1], a[2], std::stoi(a[3]), std::stoi(a[4]),
                                                          std::stoi(a[5]), std::stoi(a[6]), std::stod(a[7]));
      if (problem.rfind("cannot", 0) == 0) {
        std::cerr << "drawcheck: " << problem << '\n';
        return 2;
      }
      return verdict(problem);
    }
    if (a.size() == 11 && a[0] == "colour") {
      std::vector<int> n;
      for (size_t i = 2; i < 10; ++i) n.push_back(std::stoi(a[i]));
      std::string problem = drawcheck::checkRegionColour(a[1], n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7],
                                                         std::stod(a[10]));
      if (problem.rfind("cannot", 0) == 0) {
        std::cerr << "drawcheck: " << problem << '\n';
        return 2;
      }
      return verdict(problem);
    }
    if (a.size() == 9 && a[0] == "colour-of") {
      // The node's own drawn rectangle, a pixel in from each side (its edges blend into what lies around).
      nlohmann::json dump;
      if (!readJson(a[1], dump)) return 2;
      const drawcheck::Seen* seen = nullptr;
      std::vector<drawcheck::Seen> drawn = drawcheck::drawnIn(dump);
      for (const drawcheck::Seen& s : drawn)
        if (s.path == a[2]) seen = &s;
      if (!seen) return verdict(a[2] + " was not drawn");
      int x = int(std::ceil(seen->x)) + 1, top = int(std::ceil(seen->y)) + 1;
      int w = int(std::floor(seen->x + seen->w)) - 1 - x, h = int(std::floor(seen->y + seen->h)) - 1 - top;
      std::string problem =
          drawcheck::checkScreenRectColour(a[3], x, top, w, h, std::stoi(a[4]), std::stoi(a[5]),
                                           std::stoi(a[6]), std::stoi(a[7]), std::stod(a[8]));
      if (problem.rfind("cannot", 0) == 0) {
        std::cerr << "drawcheck: " << problem << '\n';
        return 2;
      }
      return verdict(problem.empty() ? "" : a[2] + ": " + problem);
    }
  } catch (const std::exception& e) {
    std::cerr << "drawcheck: " << e.what() << '\n';
    return 2;
  }
  return usage();
}
