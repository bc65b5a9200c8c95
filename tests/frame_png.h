#pragma once
// Golden frames of the pixel renderer as PNG files (libpng), so a reviewer sees them.

#include <optional>
#include <string>

#include "picture/pixel_renderer.h"

bool writeFramePng(const std::string& path, const RgbaFrame& frame);
// Nothing for a missing file or one that is not a 640 x 400 or 720 x 400 picture.
std::optional<RgbaFrame> readFramePng(const std::string& path);
