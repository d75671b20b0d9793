#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Finds installed fonts through fontconfig, the way the desktop does: a wanted family ("Comfortaa:bold",
// any fontconfig pattern) counts only when the font fontconfig picks for it really is of that family
// (fontconfig always answers with something) and has every character of the sample. With no families,
// the best installed font that has every character of the sample, Chinese ones included.
std::optional<std::filesystem::path> findInstalledFont(const std::vector<std::string>& families,
                                                       std::string_view sample);

}  // namespace platform
