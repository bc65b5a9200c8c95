/*
 * Saves and loads RGBA frames through libpng's simplified API, where one png_image struct carries
 * size, format and any error through a call sequence.
 */
#include "frame_png.h"

#include <png.h>

bool writeFramePng(const std::string& path, const RgbaFrame& frame) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(frame.width);
    image.height = kFrameHeight;
    image.format = PNG_FORMAT_RGBA;
    // Row stride 0 means tightly packed rows, and the zero before the pixels skips 8-bit
    // conversion.
    return png_image_write_to_file(&image, path.c_str(), 0, frame.bytes.data(), 0, nullptr) != 0;
}

std::optional<RgbaFrame> readFramePng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    // The header is checked before the buffer is sized from it.
    if ((image.width != kFrameWidth && image.width != kNineDotFrameWidth) ||
        image.height != kFrameHeight) {
        // An abandoned read must release libpng's state here; png_image_finish_read does so
        // itself.
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    RgbaFrame frame;
    frame.width = static_cast<int>(image.width);
    frame.bytes.resize(std::size_t(frame.width) * kFrameHeight * 4);
    if (!png_image_finish_read(&image, nullptr, frame.bytes.data(), 0, nullptr))
        return std::nullopt;
    return frame;
}
