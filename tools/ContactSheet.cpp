// Puts screenshots side by side on one picture (the contact sheet of scripts/screens), each scaled
// down by averaging, on a dark ground, and writes it compressed.
//   skyfling_sheet WIDTH OUT.png COLUMNS FILE... [-- COLUMNS FILE...]...
// Each group after a "--" is laid out in rows of COLUMNS tiles of equal size that fill WIDTH; groups
// stack top to bottom (landscape shots in one, portrait in another). Every file of a group should
// have the same shape; each is fitted into its tile without changing its proportions.

#include "platform/render/PngFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kGap = 8;
constexpr std::uint8_t kGround[3] = {24, 26, 34};

struct Group {
    int columns = 1;
    std::vector<platform::Pixmap> shots;
};

// The average of the source pixels under each tile pixel.
void drawScaled(platform::Pixmap& sheet, const platform::Pixmap& shot, int left, int top, int width,
                int height) {
    for (int y = 0; y < height; ++y) {
        const int y0 = y * shot.height / height;
        const int y1 = std::max(y0 + 1, (y + 1) * shot.height / height);
        for (int x = 0; x < width; ++x) {
            const int x0 = x * shot.width / width;
            const int x1 = std::max(x0 + 1, (x + 1) * shot.width / width);
            unsigned sum[3] = {0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const std::uint8_t* p = &shot.rgba[shot.offset(sx, sy)];
                    sum[0] += p[0];
                    sum[1] += p[1];
                    sum[2] += p[2];
                }
            }
            const unsigned n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            std::uint8_t* q = &sheet.rgba[sheet.offset(left + x, top + y)];
            for (int c = 0; c < 3; ++c) {
                q[c] = static_cast<std::uint8_t>((sum[c] + n / 2) / n);
            }
            q[3] = 255;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s WIDTH OUT.png COLUMNS FILE... [-- COLUMNS FILE...]...\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]);
    if (width < 64 || width > 16384) {
        std::fprintf(stderr, "WIDTH must be from 64 to 16384 pixels\n");
        return 2;
    }
    std::vector<Group> groups(1);
    bool wantColumns = true;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            groups.emplace_back();
            wantColumns = true;
        } else if (wantColumns) {
            groups.back().columns = std::max(1, std::atoi(arg.c_str()));
            wantColumns = false;
        } else {
            auto shot = platform::readPng(arg);
            if (!shot) {
                std::fprintf(stderr, "%s: not a screenshot of this game\n", arg.c_str());
                return 1;
            }
            groups.back().shots.push_back(std::move(*shot));
        }
    }

    // Tile sizes first, so the sheet's height is known.
    struct Tile {
        int width;
        int height;
        int rows;
    };
    std::vector<Tile> tiles;
    int height = kGap;
    for (const Group& g : groups) {
        if (g.shots.empty()) {
            tiles.push_back({0, 0, 0});
            continue;
        }
        const int w = (width - (g.columns + 1) * kGap) / g.columns;
        const int h = w * g.shots.front().height / g.shots.front().width;
        const int rows = (static_cast<int>(g.shots.size()) + g.columns - 1) / g.columns;
        tiles.push_back({w, h, rows});
        height += rows * (h + kGap);
    }
    platform::Pixmap sheet;
    sheet.width = width;
    sheet.height = height;
    sheet.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < sheet.rgba.size(); i += 4) {
        sheet.rgba[i] = kGround[0];
        sheet.rgba[i + 1] = kGround[1];
        sheet.rgba[i + 2] = kGround[2];
        sheet.rgba[i + 3] = 255;
    }
    int top = kGap;
    for (std::size_t gi = 0; gi < groups.size(); ++gi) {
        const Group& g = groups[gi];
        const Tile& t = tiles[gi];
        for (std::size_t k = 0; k < g.shots.size(); ++k) {
            const int column = static_cast<int>(k) % g.columns;
            const int row = static_cast<int>(k) / g.columns;
            const platform::Pixmap& shot = g.shots[k];
            // Fitted into the tile, centred, should a shot differ in shape from the group's first.
            const int w = std::min(t.width, t.height * shot.width / shot.height);
            const int h = std::min(t.height, t.width * shot.height / shot.width);
            const int left = kGap + column * (t.width + kGap) + (t.width - w) / 2;
            drawScaled(sheet, shot, left, top + row * (t.height + kGap) + (t.height - h) / 2, w, h);
        }
        top += t.rows * (t.height + kGap);
    }
    if (!platform::writePng(argv[2], sheet)) {
        std::fprintf(stderr, "%s: could not be written\n", argv[2]);
        return 1;
    }
    return 0;
}
