// One picture of a content folder as the contact sheet shows it: loaded SVG or PNG, its size in
// pixels, the pivot from its sidecar, and what is wrong with it.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct _RsvgHandle;

namespace contactsheet {

struct GObjectDeleter {
  void operator()(_RsvgHandle* handle) const;
};
struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

struct Picture {
  std::filesystem::path path;
  std::string name;  // path relative to the sheet's folder, without extension
  double widthPx = 0;
  double heightPx = 0;
  double pivotX = 0.5;  // 0..1 from the left
  double pivotY = 0.5;  // 0..1 from the bottom
  bool hasSidecar = false;
  std::string error;                  // non-empty: the picture could not be shown
  std::vector<std::string> warnings;  // shown, but breaks a convention
  std::unique_ptr<_RsvgHandle, GObjectDeleter> svg;
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> png;

  bool ok() const { return error.empty(); }
  // Draws the picture with its top-left corner at the current origin, at its own pixel size.
  // Returns an error message when rendering fails.
  std::string draw(cairo_t* cr) const;
};

// Loads a picture and its "<stem>.sprite.json" sidecar. Never throws: failures land in `error`.
Picture loadPicture(const std::filesystem::path& file, const std::filesystem::path& root);

// The SVG and PNG files of a folder, sorted by their relative path.
std::vector<std::filesystem::path> listPictures(const std::filesystem::path& folder, bool recursive);

}  // namespace contactsheet
