/*
 * Keeps textures already scaled, turned and tinted, and hands them out by a key of source texture,
 * size, mirroring, blend mode, tint and angle. A lookup goes from find to ready, which records the
 * request and calls make once the request is old enough and the frame's limits allow. make draws
 * the copy through the same renderer, after makeRoom has freed idle copies if the budget is short.
 * The frame counter ties these together, so endFrame has to run once per frame: without it no new
 * request would ever become old enough.
 */
#include "platform/render/ReadyCopies.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr std::uint64_t kSweepEveryFrames = 30;
constexpr std::uint32_t kWhite = 0xffffffffU;

std::uint8_t byteAt(std::uint32_t rgba, int shift) {
    return static_cast<std::uint8_t>((rgba >> shift) & 0xffU);
}

// Product of two colour bytes, as the renderer's colour modulation rounds it.
std::uint8_t times(std::uint8_t a, std::uint8_t b) {
    // The product is computed as int, so it cannot overflow a byte: 200 times 128 gives 25600 /
    // 255 = 100.
    return static_cast<std::uint8_t>(a * b / 255);
}

// Whole pixels the copy of a side of `side` pixels turned into a box of `turned` pixels needs: the
// same margin on both sides, and one more for the smoothed edge.
int turnedSide(int side, double turned) {
    // Side 10 turned into 14.14 gets ceil(2.07) + 1 = 4 pixels on both sides, 18 in all. The
    // margin may be negative: side 20 turned into 4 gives 20 - 14 = 6.
    return side + 2 * (static_cast<int>(std::ceil((turned - side) / 2.0)) + 1);
}

// What a copy's pixels hold, four bytes each.
std::size_t pixelBytes(int width, int height) {
    return std::size_t{4} * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

} // namespace

std::size_t ReadyCopies::KeyHash::operator()(const Key& key) const {
    std::uint64_t h = reinterpret_cast<std::uintptr_t>(key.texture);
    for (const std::uint64_t part : {std::uint64_t{key.size}, std::uint64_t{key.tint},
                                     static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.steps))}) {
        // Multiplying carries bits only upwards, so the shift folds the high ones back down for
        // the next part.
        h = (h ^ part) * 0x100000001b3ULL;
        h ^= h >> 29;
    }
    return static_cast<std::size_t>(h);
}

// Must run while the SDL renderer still exists, since destroying that renderer frees its textures
// too.
ReadyCopies::~ReadyCopies() {
    clear();
}

void ReadyCopies::clear() {
    for (auto& [key, copy] : copies_) {
        destroy(copy);
    }
    copies_.clear();
}

// Takes the copy's bytes off the total but leaves its entry in the map, which the callers then
// erase. Entries without a texture hold no bytes.
void ReadyCopies::destroy(Copy& copy) {
    if (copy.texture != nullptr) {
        SDL_DestroyTexture(copy.texture);
        bytes_ -= pixelBytes(copy.width, copy.height);
        copy.texture = nullptr;
    }
}

bool ReadyCopies::makeRoom(std::size_t bytes) {
    // The budget starts at 0, so nothing is made until setBudget raises it.
    if (bytes > budget_) {
        return false;
    }
    // Freed down to three quarters of the budget, so that the search is not made again at once.
    const std::size_t goal = std::min(budget_ - bytes, budget_ / 4 * 3);
    std::vector<std::pair<std::uint64_t, Key>> idle;
    for (const auto& [key, copy] : copies_) {
        // In frame 10, copies last asked for in frame 9 or 10 stay. This also protects the entry
        // that ready() is filling, to which it holds a reference while entries are erased here.
        if (copy.texture != nullptr && copy.lastAsked + 1 < frame_) {
            idle.emplace_back(copy.lastAsked, key);
        }
    }
    std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [lastAsked, key] : idle) {
        // With a budget of 400, room for 50 frees down to min(350, 300) = 300, and room for 200
        // down to min(200, 300) = 200.
        if (bytes_ <= goal) {
            break;
        }
        const auto found = copies_.find(key);
        destroy(found->second);
        copies_.erase(found);
    }
    return bytes_ + bytes <= budget_;
}

void ReadyCopies::endFrame() {
    ++frame_;
    madeThisFrame_ = 0;
    fullThisFrame_ = false;
    // Sweeping every 30 frames spares a walk through the map in the others, so an idle entry goes
    // 91 to 120 frames after it was last asked for. Entries that never got a texture are swept out
    // too.
    if (frame_ % kSweepEveryFrames != 0) {
        return;
    }
    for (auto item = copies_.begin(); item != copies_.end();) {
        if (frame_ - item->second.lastAsked <= kIdleFrames) {
            ++item;
            continue;
        }
        destroy(item->second);
        item = copies_.erase(item);
    }
}

ReadyCopies::Found ReadyCopies::find(const Request& request) {
    if (request.texture == nullptr || request.width <= 0 || request.height <= 0 ||
        request.width > kLargestSide || request.height > kLargestSide) {
        return {};
    }
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(request.texture, &blend);
    // Angles are brought into 0 to 359 so that equal turns share a copy: -30.4 rounds to -30 and
    // becomes 330, and 360 becomes 0.
    int steps = static_cast<int>(std::lround(request.degrees / kDegreesPerStep)) % 360;
    steps += steps < 0 ? 360 : 0;
    // Width and height take ten bits each, enough for the limit of 512 checked above, then come
    // two bits of mirroring and the blend mode. Raising kLargestSide past 1023 would make the
    // fields overlap.
    const std::uint32_t size =
        static_cast<std::uint32_t>(request.width) | static_cast<std::uint32_t>(request.height) << 10 |
        static_cast<std::uint32_t>(request.flip & 3) << 20 | static_cast<std::uint32_t>(blend) << 22;
    if (const Copy* copy = ready(request, steps, size)) {
        return {copy->texture, copy->width, copy->height, true};
    }
    if (request.tint == kWhite) {
        return {};
    }
    // Asking for the white copy also records it, so a sprite whose tint changes every frame can
    // still get one of steady size and angle.
    Request white = request;
    white.tint = kWhite;
    if (const Copy* copy = ready(white, steps, size)) {
        return {copy->texture, copy->width, copy->height, false};
    }
    return {};
}

ReadyCopies::Copy* ReadyCopies::ready(const Request& request, int steps, std::uint32_t size) {
    // The edge colour is not in the key, so a texture has to come with the same edge each time.
    // The entry is made even when no copy is, since it remembers when the request was first seen.
    auto [found, added] = copies_.try_emplace(Key{request.texture, size, request.tint, steps});
    Copy& copy = found->second;
    if (added) {
        copy.firstAsked = frame_;
    }
    copy.lastAsked = frame_;
    // First asked for in frame 5, a copy can be made from frame 6 on. The call to make comes last
    // in the test, so it runs only when no other condition rules it out.
    if (copy.texture == nullptr) {
        // Asked for the first time this frame, or too many made already: not ready yet.
        if (copy.failed || copy.firstAsked == frame_ || madeThisFrame_ >= kMadePerFrame || fullThisFrame_ ||
            !make(request, steps, copy)) {
            return nullptr;
        }
        ++madeThisFrame_;
    }
    return &copy;
}

bool ReadyCopies::make(const Request& request, int steps, Copy& copy) {
    // Drawn at the rounded angle, not the requested one, so the copy suits every request that
    // shares its key.
    const double degrees = static_cast<double>(steps) * static_cast<double>(kDegreesPerStep);
    int width = request.width;
    int height = request.height;
    if (steps != 0) {
        const double radians = degrees * std::numbers::pi / 180.0;
        const double c = std::abs(std::cos(radians));
        const double s = std::abs(std::sin(radians));
        width = turnedSide(request.width, request.width * c + request.height * s);
        height = turnedSide(request.height, request.width * s + request.height * c);
    }
    const std::size_t bytes = pixelBytes(width, height);
    if (bytes_ + bytes > budget_ && !makeRoom(bytes)) {
        // Tried again in a later frame, when older copies may have gone.
        fullThisFrame_ = true;
        return false;
    }
    // Marked as failed up front, so each return below leaves the mark, and success clears it. The
    // return for lack of room comes earlier and stays open to another try.
    copy.failed = true;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture == nullptr) {
        return false;
    }
    // This runs in the middle of a frame, so the target, the draw state and the texture's own
    // settings are saved here and put back below.
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    Uint8 drawColor[4] = {};
    SDL_BlendMode drawBlend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawColor(renderer_, &drawColor[0], &drawColor[1], &drawColor[2], &drawColor[3]);
    SDL_GetRenderDrawBlendMode(renderer_, &drawBlend);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 mod[4] = {};
    SDL_GetTextureBlendMode(request.texture, &blend);
    SDL_GetTextureColorMod(request.texture, &mod[0], &mod[1], &mod[2]);
    SDL_GetTextureAlphaMod(request.texture, &mod[3]);

    // The copy starts clear in the colour its pixels will have, so that blending the texture onto
    // it leaves that colour at its soft edge (over a clear black the edge would darken), and its
    // alpha is then the texture's own times the tint's.
    bool drawn = SDL_SetRenderTarget(renderer_, texture) == 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, times(byteAt(request.edge, 24), byteAt(request.tint, 24)),
                           times(byteAt(request.edge, 16), byteAt(request.tint, 16)),
                           times(byteAt(request.edge, 8), byteAt(request.tint, 8)), 0);
    drawn = drawn && SDL_RenderClear(renderer_) == 0;
    // A white pixel at half opacity stays 255 over clear white, where over clear black it would
    // fall to about 128.
    SDL_SetTextureBlendMode(request.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(request.texture, byteAt(request.tint, 24), byteAt(request.tint, 16),
                           byteAt(request.tint, 8));
    SDL_SetTextureAlphaMod(request.texture, byteAt(request.tint, 0));
    // The margins are equal, so the offset is a whole number, such as (18 - 10) / 2 = 4, and the
    // texture is not shifted by half a pixel.
    const SDL_FRect place{static_cast<float>(width - request.width) * 0.5f,
                          static_cast<float>(height - request.height) * 0.5f,
                          static_cast<float>(request.width), static_cast<float>(request.height)};
    drawn = drawn && SDL_RenderCopyExF(renderer_, request.texture, nullptr, &place, degrees, nullptr,
                                       static_cast<SDL_RendererFlip>(request.flip)) == 0;

    SDL_SetTextureBlendMode(request.texture, blend);
    SDL_SetTextureColorMod(request.texture, mod[0], mod[1], mod[2]);
    SDL_SetTextureAlphaMod(request.texture, mod[3]);
    SDL_SetRenderTarget(renderer_, screen);
    SDL_SetRenderDrawBlendMode(renderer_, drawBlend);
    SDL_SetRenderDrawColor(renderer_, drawColor[0], drawColor[1], drawColor[2], drawColor[3]);
    // Checked after everything is restored, so a failed copy does not leave the frame drawing into
    // the wrong target.
    if (!drawn) {
        SDL_DestroyTexture(texture);
        return false;
    }
    // The copy blends as its source did when asked for, which is why the blend mode is part of the
    // key.
    SDL_SetTextureBlendMode(texture, blend);
    copy.failed = false;
    copy.texture = texture;
    copy.width = width;
    copy.height = height;
    // Counted only on success, with the same size that destroy later subtracts.
    bytes_ += bytes;
    return true;
}

} // namespace platform
