/*
 * Finds the SVG and PNG files of a folder, loads each into a Picture and draws it through cairo.
 * The file extension picks the loader, which fills either the librsvg handle or the cairo surface
 * along with the size in pixels; a JSON file beside the picture may then set the pivot. What stops
 * a picture from loading goes into its error and lesser faults into its warnings, so the caller
 * can carry on with the next file. Drawing later uses whichever of the two sources was filled.
 */
#include "picture.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace contactsheet {

void GObjectDeleter::operator()(_RsvgHandle* handle) const { g_object_unref(handle); }

namespace {

std::string lowerExtension(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  // The unsigned char parameter matters: tolower is undefined for negative values, which bytes of
  // a non-ASCII name can be.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

// Takes ownership of err, so the message is copied before the error is freed and the caller must
// not touch err afterwards.
std::string takeError(GError* err) {
  std::string msg = err ? err->message : "unknown error";
  if (err) g_error_free(err);
  while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
  return msg;
}

std::string formatNumber(double v) {
  std::ostringstream s;
  // Default stream formatting drops trailing zeros: 128.0 gives "128", 0.5 gives "0.5".
  s << v;
  return s.str();
}

// The engine sizes a sprite from width/height in px and expects the viewBox to span the same pixels,
// so anything else is flagged.
void checkSvgDimensions(Picture& pic) {
  gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
  RsvgLength width{}, height{};
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(pic.svg.get(), &hasWidth, &width, &hasHeight, &height, &hasViewBox,
                                       &viewBox);
  if (!hasWidth || !hasHeight) {
    pic.warnings.push_back("width/height missing");
  } else if (width.unit != RSVG_UNIT_PX || height.unit != RSVG_UNIT_PX) {
    pic.warnings.push_back("width/height not in px");
  }
  if (!hasViewBox) {
    pic.warnings.push_back("viewBox missing");
  } else if (hasWidth && hasHeight &&
             (std::abs(viewBox.width - width.length) > 0.01 ||
              std::abs(viewBox.height - height.length) > 0.01 || std::abs(viewBox.x) > 0.01 ||
              std::abs(viewBox.y) > 0.01)) {
    // A 200 x 100 px picture with viewBox "0 0 100 50" ends here; differences up to 0.01 pass as
    // rounding.
    pic.warnings.push_back("viewBox " + formatNumber(viewBox.x) + " " + formatNumber(viewBox.y) + " " +
                           formatNumber(viewBox.width) + " " + formatNumber(viewBox.height) +
                           " does not match the size");
  }
}

void loadSvg(Picture& pic) {
  GError* err = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(pic.path.c_str(), &err);
  if (!handle) {
    pic.error = takeError(err);
    return;
  }
  // Owned by the picture from here on, so the error return below needs no unref.
  pic.svg.reset(handle);
  rsvg_handle_set_dpi(handle, 96.0);  // so that px stay px
  checkSvgDimensions(pic);
  gdouble w = 0, h = 0;
  // Depends on the dpi set above: 1in becomes 96 px, so such a size only earns a warning, while a
  // percentage has no pixel size and fails.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) {
    pic.error = "no usable width and height";
    return;
  }
  pic.widthPx = w;
  pic.heightPx = h;
}

void loadPng(Picture& pic) {
  // Cairo never returns null here but a surface in an error state, so the status is tested, and
  // even a failed surface has to be destroyed.
  cairo_surface_t* surface = cairo_image_surface_create_from_png(pic.path.c_str());
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    // cairo reports a damaged file as "out of memory", which would only mislead
    pic.error =
        std::string("not a readable PNG (") + cairo_status_to_string(cairo_surface_status(surface)) + ")";
    cairo_surface_destroy(surface);
    return;
  }
  pic.png.reset(surface);
  pic.widthPx = cairo_image_surface_get_width(surface);
  pic.heightPx = cairo_image_surface_get_height(surface);
}

void loadSidecar(Picture& pic) {
  std::filesystem::path sidecar = pic.path;
  // Replaces only the last extension: cat.svg and cat.png both look for cat.sprite.json.
  sidecar.replace_extension(".sprite.json");
  if (!std::filesystem::exists(sidecar)) return;
  pic.hasSidecar = true;
  std::ifstream in(sidecar);
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    pic.warnings.push_back("sidecar is not valid JSON");
    return;
  }
  if (!doc.contains("pivot")) return;
  const auto& pivot = doc["pivot"];
  if (!pivot.is_array() || pivot.size() != 2 || !pivot[0].is_number() || !pivot[1].is_number()) {
    pic.warnings.push_back("sidecar pivot is not [px, py]");
    return;
  }
  pic.pivotX = pivot[0].get<double>();
  pic.pivotY = pivot[1].get<double>();
  // An outside pivot is kept as read, only warned about.
  if (pic.pivotX < 0 || pic.pivotX > 1 || pic.pivotY < 0 || pic.pivotY > 1) {
    pic.warnings.push_back("pivot outside 0..1");
  }
}

}  // namespace

// Returns an empty string on success, else the reason. Draws at the origin in unscaled pixels, so
// the caller places and scales the picture through cr's matrix.
std::string Picture::draw(cairo_t* cr) const {
  if (svg) {
    RsvgRectangle viewport{0, 0, widthPx, heightPx};
    GError* err = nullptr;
    if (!rsvg_handle_render_document(svg.get(), cr, &viewport, &err)) return takeError(err);
    return {};
  }
  if (png) {
    cairo_set_source_surface(cr, png.get(), 0, 0);
    cairo_paint(cr);
    return {};
  }
  return error.empty() ? "nothing to draw" : error;
}

Picture loadPicture(const std::filesystem::path& file, const std::filesystem::path& root) {
  Picture pic;
  pic.path = file;
  std::filesystem::path rel = std::filesystem::relative(file, root);
  // For root/animals/cat.svg the name is "animals/cat".
  pic.name = (rel.parent_path() / rel.stem()).generic_string();
  if (lowerExtension(file) == ".svg") {
    loadSvg(pic);
  } else {
    loadPng(pic);
  }
  loadSidecar(pic);
  return pic;
}

std::vector<std::filesystem::path> listPictures(const std::filesystem::path& folder, bool recursive) {
  std::vector<std::filesystem::path> files;
  auto consider = [&](const std::filesystem::directory_entry& entry) {
    if (!entry.is_regular_file()) return;
    std::string ext = lowerExtension(entry.path());
    if (ext == ".svg" || ext == ".png") files.push_back(entry.path());
  };
  if (recursive) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) consider(e);
  } else {
    for (const auto& e : std::filesystem::directory_iterator(folder)) consider(e);
  }
  // Directory iteration has no specified order; sorting by relative path keeps the result the same
  // from run to run.
  std::sort(files.begin(), files.end(), [&](const auto& a, const auto& b) {
    return std::filesystem::relative(a, folder).generic_string() <
           std::filesystem::relative(b, folder).generic_string();
  });
  return files;
}

}  // namespace contactsheet
