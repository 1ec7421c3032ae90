// Reads the screenshots of the end-to-end checks. With a rectangle and a colour box it counts the
// pixels inside the rectangle whose colour lies in the box, so a check can ask "is there a bright
// streak here" rather than probe single pixels:
//   skyfling_pngcount FILE X0 Y0 X1 Y1 RMIN GMIN BMIN RMAX GMAX BMAX [STEP]
// Coordinates are pixels from the top-left corner, X1 and Y1 excluded; prints the count. With STEP,
// only every STEP-th pixel across is looked at (X0, X0 + STEP, ...): samples along a row in one go.
// With one point it prints that pixel's red, green, blue and alpha as "R G B A" (exit status 1 for a
// point outside the picture):
//   skyfling_pngcount FILE X Y

#include "platform/render/PngFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// A whole number written out in full, or nothing.
std::optional<int> wholeNumber(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < -(1L << 24) || value > (1L << 24)) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

int printPixel(const char* file, const char* xText, const char* yText) {
    const std::optional<int> x = wholeNumber(xText);
    const std::optional<int> y = wholeNumber(yText);
    if (!x || !y) {
        std::fprintf(stderr, "%s: X and Y must be whole numbers\n", file);
        return 2;
    }
    const auto image = platform::readPng(file);
    if (!image || *x < 0 || *y < 0 || *x >= image->width || *y >= image->height) {
        std::fprintf(stderr, "Cannot read pixel %d,%d of %s\n", *x, *y, file);
        return 1;
    }
    const std::uint8_t* p = &image->rgba[image->offset(*x, *y)];
    std::printf("%d %d %d %d\n", p[0], p[1], p[2], p[3]);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4) {
        return printPixel(argv[1], argv[2], argv[3]);
    }
    if (argc != 12 && argc != 13) {
        std::fprintf(stderr,
                     "usage: %s FILE X0 Y0 X1 Y1 RMIN GMIN BMIN RMAX GMAX BMAX [STEP]\n"
                     "       %s FILE X Y\n",
                     argv[0], argv[0]);
        return 2;
    }
    const int step = argc == 13 ? std::atoi(argv[12]) : 1;
    if (step < 1) {
        std::fprintf(stderr, "%s: STEP must be a whole number from 1\n", argv[0]);
        return 2;
    }
    const auto image = platform::readPng(argv[1]);
    if (!image) {
        std::fprintf(stderr, "%s: not a screenshot of this game\n", argv[1]);
        return 1;
    }
    int v[10] = {};
    for (int i = 0; i < 10; ++i) {
        v[i] = std::atoi(argv[i + 2]);
    }
    long count = 0;
    for (int y = std::max(v[1], 0); y < std::min(v[3], image->height); ++y) {
        // The first sample on the picture: X0, or the first one right of the left edge.
        const int first = v[0] >= 0 ? v[0] : v[0] + (-v[0] + step - 1) / step * step;
        for (int x = first; x < std::min(v[2], image->width); x += step) {
            const std::uint8_t* p = &image->rgba[image->offset(x, y)];
            if (p[0] >= v[4] && p[1] >= v[5] && p[2] >= v[6] && p[0] <= v[7] && p[1] <= v[8] &&
                p[2] <= v[9]) {
                ++count;
            }
        }
    }
    std::printf("%ld\n", count);
    return 0;
}
