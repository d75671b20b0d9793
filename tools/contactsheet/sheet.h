// Lays pictures out in rows and paints the contact sheet.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "picture.h"

namespace contactsheet {

struct SheetOptions {
  double scale = 1.0;        // applied to every picture's true size
  double rowWidthPx = 2000;  // rows wrap past this width (a wider picture gets a row of its own)
  std::string title;
};

// Paints all pictures into one PNG at `out`. Returns an error message if the PNG cannot be written.
std::string writeSheet(const std::vector<Picture>& pictures, const SheetOptions& options,
                       const std::filesystem::path& out);

}  // namespace contactsheet
