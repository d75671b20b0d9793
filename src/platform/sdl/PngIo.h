#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Texture2D.h"

namespace platform {

// PNG files of painted pictures (8-bit RGBA). A Texture2D keeps its rows bottom first; files keep them
// top first, as every viewer shows them. These work without a window.

// The PNG bytes of a picture; empty when encoding failed.
std::vector<uint8_t> encodePng(const eng::Texture2D& picture);
// Writes the picture as a PNG file, replacing it; false (with SDL's reason in error) on failure.
bool savePng(const eng::Texture2D& picture, const std::filesystem::path& file, std::string* error = nullptr);
// Reads any picture file SDL2_image knows (PNG above all); none when it cannot.
std::optional<eng::Texture2D> loadPicture(const std::filesystem::path& file);
std::optional<eng::Texture2D> decodePicture(std::span<const uint8_t> bytes);

}  // namespace platform
