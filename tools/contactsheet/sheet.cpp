/*
 * Turns loaded pictures into one PNG in three steps: each picture becomes a cell with labels and a
 * size, the cells get positions in rows, and a surface of the resulting size is painted. The order
 * matters, since positions depend on cell sizes and the surface on the finished layout. Cells
 * point at the caller's pictures, which must stay in place until painting ends. A picture that
 * failed to load still gets a cell, showing its error.
 */
#include "sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace contactsheet {

namespace {

constexpr double kPad = 16;        // gap around each cell
constexpr double kLineH = 15;      // label line height
constexpr double kMinCellW = 170;  // room for the label of a tiny picture
constexpr double kErrorCellW = 360;
// Side of a checker square in sheet pixels; the picture scale does not change it.
constexpr double kChecker = 10;
constexpr double kHeaderH = 36;

struct Label {
  std::string text;
  double r, g, b;
};

// 100 pixels make one unit, so 250 px gives "2.50".
std::string unitsText(double px) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", px / 100.0);
  return buf;
}

// Splits a long message so that it fits a cell of `chars` characters per line.
std::vector<std::string> wrap(const std::string& text, size_t chars) {
  std::vector<std::string> lines;
  std::string rest = text;
  while (rest.size() > chars) {
    // The search may start at index `chars` itself, so a line can be filled completely. Without a
    // usable space the text is cut hard at `chars`; `cut` is thus never 0, and each pass shortens
    // `rest`.
    size_t cut = rest.rfind(' ', chars);
    if (cut == std::string::npos || cut == 0) cut = chars;
    lines.push_back(rest.substr(0, cut));
    rest = rest.substr(cut == chars ? cut : cut + 1);
  }
  if (!rest.empty()) lines.push_back(rest);
  return lines;
}

// The number of labels decides the cell's height, so all wrapping happens here, before layout. A
// failed picture gets only its name and error, as its size and pivot mean nothing.
std::vector<Label> labelsFor(const Picture& pic) {
  std::vector<Label> labels;
  labels.push_back({pic.name, 0.15, 0.15, 0.2});
  if (!pic.ok()) {
    for (const auto& line : wrap("ERROR: " + pic.error, 48)) labels.push_back({line, 0.8, 0.1, 0.1});
    return labels;
  }
  labels.push_back({unitsText(pic.widthPx) + " x " + unitsText(pic.heightPx) + " u", 0.35, 0.35, 0.4});
  if (pic.hasSidecar) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "pivot %.2f, %.2f", pic.pivotX, pic.pivotY);
    labels.push_back({buf, 0.55, 0.1, 0.6});
  }
  for (const auto& w : pic.warnings) {
    for (const auto& line : wrap("! " + w, 48)) labels.push_back({line, 0.85, 0.45, 0.0});
  }
  return labels;
}

struct Cell {
  const Picture* pic;
  std::vector<Label> labels;
  double imageW, imageH;  // scaled picture size, 0 for a failed picture
  double w, h;            // whole cell including labels
  double x = 0, y = 0;
};

// A 100 x 100 picture at scale 1 with three labels gives a cell 170 wide (the minimum) and 100 + 6
// + 3 * 15 = 151 high.
Cell makeCell(const Picture& pic, double scale) {
  Cell c{&pic, labelsFor(pic), 0, 0, 0, 0};
  if (pic.ok()) {
    // Rounded up so that a fractional size keeps its last partial pixel: 101 px at scale 0.5 gets
    // 51.
    c.imageW = std::ceil(pic.widthPx * scale);
    c.imageH = std::ceil(pic.heightPx * scale);
  }
  double minW = pic.ok() ? kMinCellW : kErrorCellW;
  c.w = std::max(c.imageW, minW);
  c.h = c.imageH + 6 + kLineH * c.labels.size();
  return c;
}

// Fills rows left to right; returns the sheet size.
std::pair<double, double> layout(std::vector<Cell>& cells, double rowWidth) {
  double x = kPad, y = kHeaderH + kPad, rowH = 0, sheetW = 0;
  for (auto& c : cells) {
    // The first cell of a row is placed whatever its width, which avoids an empty row before a
    // very wide one. With a row width of 2000, cells 640 wide start at 16, 672 and 1328; a fourth
    // would start at 1984 and wraps.
    if (x > kPad && x + c.w > rowWidth) {
      x = kPad;
      y += rowH + kPad;
      rowH = 0;
    }
    c.x = x;
    c.y = y;
    x += c.w + kPad;
    rowH = std::max(rowH, c.h);
    // `x` already includes the gap after the cell, so the sheet keeps a right margin.
    sheetW = std::max(sheetW, x);
  }
  // With no cells this still gives a sheet of 400 x 68, room for the title.
  return {std::max(sheetW, 400.0), y + rowH + kPad};
}

void paintChecker(cairo_t* cr, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0.97, 0.97, 0.97);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.89, 0.89, 0.91);
  for (int row = 0; row * kChecker < h; ++row) {
    // Odd rows start one square further right, which makes the pattern alternate. Squares may run
    // past the edge, where the clip cuts them.
    for (int col = row % 2; col * kChecker < w; col += 2) {
      cairo_rectangle(cr, col * kChecker, row * kChecker, kChecker, kChecker);
    }
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

void paintPivot(cairo_t* cr, const Cell& c) {
  // a pivot outside the picture is already flagged; pin its cross to the edge so it stays in the cell
  double px = std::clamp(c.pic->pivotX, 0.0, 1.0) * c.imageW;
  // The pivot counts from the bottom but cairo's y grows downwards: 0.25 in an image 200 high
  // lands at 150.
  double py = (1.0 - std::clamp(c.pic->pivotY, 0.0, 1.0)) * c.imageH;
  cairo_save(cr);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  // The first pass strokes a wide white cross, then sets the thin pink pen for the second, so the
  // mark shows on dark and light pictures.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, px - 7, py);
    cairo_line_to(cr, px + 7, py);
    cairo_move_to(cr, px, py - 7);
    cairo_line_to(cr, px, py + 7);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgb(cr, 0.9, 0.0, 0.55);
  }
  cairo_restore(cr);
}

void paintCell(cairo_t* cr, const Cell& c, double scale) {
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  if (c.pic->ok()) {
    paintChecker(cr, c.imageW, c.imageH);
    // The inner save keeps the clip and the scale to the picture alone; the frame, pivot and
    // labels below are drawn in sheet pixels.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, c.imageW, c.imageH);
    cairo_clip(cr);
    cairo_scale(cr, scale, scale);
    std::string err = c.pic->draw(cr);
    cairo_restore(cr);
    // A failure at this stage goes to stderr only; the sheet is still written.
    if (!err.empty()) std::fprintf(stderr, "%s: render failed: %s\n", c.pic->path.c_str(), err.c_str());
    cairo_set_source_rgb(cr, 0.75, 0.75, 0.8);
    cairo_set_line_width(cr, 1);
    // Half-pixel offsets centre the 1 px line on whole pixels, so it stays sharp and inside the
    // image.
    cairo_rectangle(cr, 0.5, 0.5, c.imageW - 1, c.imageH - 1);
    cairo_stroke(cr);
    paintPivot(cr, c);
  } else {
    cairo_set_source_rgb(cr, 1.0, 0.9, 0.9);
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    cairo_fill(cr);
  }
  cairo_set_font_size(cr, 12);
  // Text is placed by its baseline: 6 px of gap, then 11 down into the first line. A failed cell
  // has `imageH` 0, so its labels start at the top.
  double ty = c.imageH + 6 + 11;
  for (const auto& label : c.labels) {
    cairo_set_source_rgb(cr, label.r, label.g, label.b);
    cairo_move_to(cr, 2, ty);
    cairo_show_text(cr, label.text.c_str());
    ty += kLineH;
  }
  cairo_restore(cr);
}

}  // namespace

std::string writeSheet(const std::vector<Picture>& pictures, const SheetOptions& options,
                       const std::filesystem::path& out) {
  std::vector<Cell> cells;
  cells.reserve(pictures.size());
  for (const auto& pic : pictures) cells.push_back(makeCell(pic, options.scale));
  auto [w, h] = layout(cells, options.rowWidthPx);

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(w)),
                                                        static_cast<int>(std::ceil(h)));
  // Cairo reports failure through the status of a surface object, not a null pointer, and that
  // object must be destroyed too.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    std::string msg = cairo_status_to_string(cairo_surface_status(surface));
    cairo_surface_destroy(surface);
    return "cannot create a " + std::to_string(int(w)) + " x " + std::to_string(int(h)) + " sheet: " + msg;
  }
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  // The font face set here also serves the cells, which change only the size.
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.3);
  cairo_set_font_size(cr, 16);
  cairo_move_to(cr, kPad, 24);
  cairo_show_text(cr, options.title.c_str());
  for (const auto& c : cells) paintCell(cr, c, options.scale);
  cairo_destroy(cr);

  cairo_status_t status = cairo_surface_write_to_png(surface, out.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) return cairo_status_to_string(status);
  return {};
}

}  // namespace contactsheet
