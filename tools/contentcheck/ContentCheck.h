#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace contentcheck {

// What a check of a content folder found.
struct Report {
  int scenes = 0;                     // scene files read
  int templates = 0;                  // template files read
  int sidecars = 0;                   // sprite sidecars, their opaque pictures drawn and looked at
  int otherJson = 0;                  // other JSON resources (text assets), checked for syntax only
  std::vector<std::string> failures;  // one LoadError text per broken file
};

// Reads every content/scenes/*.json as a scene and every .json below content/resources: a file whose
// top level holds "template" as a template, any other one as JSON text. Trees are built and their
// references resolved; no component hook runs. A sprite sidecar "<stem>.sprite.json" that says its
// picture is opaque has the picture drawn at its design size and every pixel outside its holes looked at.
Report checkContent(const std::filesystem::path& contentDir);

}  // namespace contentcheck
