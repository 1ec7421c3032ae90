#pragma once
// Ready-made copies of textures for the software renderer, where a copy that is tinted, stretched or
// turned costs several times a plain one: the software renderer turns a sprite by making a turned
// image of it on every draw, stretches it through a scratch image, and blends a tinted one with its
// slowest blitter. A copy drawn the same way (the same texture, pixel size, angle, mirroring and
// colour) frame after frame is made once, into a texture of its own already in its colour, size and
// angle, and then drawn as a plain copy with the renderer's fastest blend.
// A copy is made only the second frame it is asked for, so what changes every frame (a fading
// particle) is never made at all, and only a few are made in any one frame, so that a screen full of
// new things does not make one slow frame; copies not drawn for a while are freed, and all of them
// together keep within a budget of bytes (a screen's worth of pixels): past it the copies drawn
// longest ago make room, and while the last two frames' copies alone fill it the rest are drawn
// the usual way.
// Owned by the SDL renderer on the software back end; the game never sees it.

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class ReadyCopies {
public:
    explicit ReadyCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ReadyCopies();
    ReadyCopies(const ReadyCopies&) = delete;
    ReadyCopies& operator=(const ReadyCopies&) = delete;

    /// How a copy is drawn: the texture, its size in whole pixels, the angle (SDL's degrees,
    /// clockwise), SDL's mirroring flags, and the colour and opacity it is tinted by (RGBA bytes).
    /// `edge` is the colour of the texture's own pixels (white for the sprites), which the copy's
    /// clear border takes so that its soft edge keeps the colour.
    struct Request {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        float degrees = 0.0f;
        int flip = 0;
        std::uint32_t tint = 0xffffffffU;
        std::uint32_t edge = 0xffffffffU;
    };

    /// A ready copy: its texture (null when there is none yet: draw the usual way), its size, and
    /// whether it is already in the request's colour; if not it is the white copy of the same size
    /// and angle, to be tinted as it is drawn (a plain tinted blend still costs less than a stretch).
    /// A copy of a turned texture is the size of the turned rectangle's bounding box, centred on it.
    struct Found {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool tinted = false;
    };
    Found find(const Request& request);
    /// Ends a frame: frees the copies not asked for in the last while.
    void endFrame();
    /// Frees every copy (the device lost its textures).
    void clear();
    /// The most the copies' pixels may hold together, in bytes; copies made before a smaller budget
    /// go as room is needed.
    void setBudget(std::size_t bytes) { budget_ = bytes; }
    /// What the copies' pixels hold now, in bytes.
    std::size_t bytesHeld() const { return bytes_; }

    /// Steps a turn is rounded to when a copy is made and found: a sprite's rim moves a third of a
    /// pixel at most between two steps at the sizes the world's sprites are drawn at.
    static constexpr float kDegreesPerStep = 1.0f;
    /// Copies made in one frame at most.
    static constexpr int kMadePerFrame = 128;
    /// Frames a copy is kept after it was last drawn.
    static constexpr std::uint64_t kIdleFrames = 90;
    /// Larger copies are never made (the lava wall, the ground): the renderer draws only their part on
    /// screen.
    static constexpr int kLargestSide = 512;

private:
    struct Copy {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t firstAsked = 0;
        std::uint64_t lastAsked = 0;
        /// The renderer could not make it (no target textures): never tried again.
        bool failed = false;
    };
    struct Key {
        SDL_Texture* texture = nullptr;
        std::uint32_t size = 0;
        std::uint32_t tint = 0;
        std::int32_t steps = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    Copy* ready(const Request& request, int steps, std::uint32_t size);
    bool make(const Request& request, int steps, Copy& copy);
    /// Frees copies drawn longest ago (none asked for this frame or the one before) until `bytes`
    /// more fit within the budget; false when they still would not.
    bool makeRoom(std::size_t bytes);
    void destroy(Copy& copy);

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Copy, KeyHash> copies_;
    std::uint64_t frame_ = 1;
    int madeThisFrame_ = 0;
    std::size_t budget_ = 0;
    std::size_t bytes_ = 0;
    // No room could be made this frame: nothing more is tried until the next.
    bool fullThisFrame_ = false;
};

} // namespace platform
