/*
 * Converts between PNG files and tightly packed RGBA pixels with libpng's simplified interface.
 * Both directions hold the libpng state in a wrapper whose destructor frees it on each return
 * path.
 */
#include "platform/render/PngFile.h"

#include <png.h>

namespace platform {
namespace {

// Bounds the pixel buffer of a read at 16384 x 16384 x 4 bytes, which is 1 GiB.
constexpr png_uint_32 kLargestSide = 16384;

// libpng's simple interface for one image; frees what a read left behind, however it ends.
struct PngImage {
    png_image image{};

    // libpng expects the structure zeroed, with its version filled in, before the first call.
    PngImage() { image.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
};

} // namespace

bool writePng(const std::filesystem::path& path, const Pixmap& image) {
    // libpng takes the buffer's length from the width and height, so a shorter buffer would be
    // read past its end.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        return false;
    }
    PngImage png;
    png.image.width = static_cast<png_uint_32>(image.width);
    png.image.height = static_cast<png_uint_32>(image.height);
    png.image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&png.image, path.c_str(), 0, image.rgba.data(), 0, nullptr) != 0;
}

std::optional<Pixmap> readPng(const std::filesystem::path& path) {
    PngImage png;
    // Only the header has been read here, so an oversized image is turned away before its pixels
    // are allocated.
    if (png_image_begin_read_from_file(&png.image, path.c_str()) == 0 || png.image.width > kLargestSide ||
        png.image.height > kLargestSide) {
        return std::nullopt;
    }
    // Set after the header read, which fills in the file's own format, and before PNG_IMAGE_SIZE,
    // which depends on it.
    png.image.format = PNG_FORMAT_RGBA;
    Pixmap image;
    image.width = static_cast<int>(png.image.width);
    image.height = static_cast<int>(png.image.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png.image));
    if (png_image_finish_read(&png.image, nullptr, image.rgba.data(), 0, nullptr) == 0) {
        return std::nullopt;
    }
    return image;
}

} // namespace platform
