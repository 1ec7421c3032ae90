#pragma once
// Draws a render system with an SDL renderer: the world (sprites, lines, particles, world text) by
// sort order straight to the screen, each small sprite with its glow and colour fringe, then the
// vignette, then the interface. No effect copies the whole screen (see ScreenEffects.h), so
// post-processing stays a small part of a frame even on the software renderer.
// Used by the window back end and by the benchmarks; the game never sees it.

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/DrawItem.h"
#include "platform/render/FontCache.h"
#include "platform/render/Pixmap.h"
#include "platform/render/PostProcessProfile.h"
#include "platform/render/ReadyCopies.h"
#include "platform/render/SdlBackdrop.h"
#include "platform/render/SpriteId.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_FRect;
struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace platform {

class Camera;
class Engine;
class Image;
class LineRenderer;
class ParticleSystem;
class RenderSystem;
class SpriteRenderer;
class SpritesAhead;
class TextLabel;
struct ScreenRect;

class SdlRenderer {
public:
    /// Draws with the renderer (not owned) and opens the fonts; each sprite is drawn at its first
    /// use. With a cache file and a non-zero key (see CacheFile.h) the sprites are read from it when
    /// it holds them for that key, and otherwise drawn whole once the first frame is shown and
    /// written to it. Sprites read ahead at the renderer's side (`ahead`, not owned) are taken from
    /// there instead.
    explicit SdlRenderer(SDL_Renderer* renderer, std::filesystem::path spriteCache = {},
                         std::uint64_t cacheKey = 0, SpritesAhead* ahead = nullptr);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// Draws the frame (everything except presenting it) at the renderer's output size, which is
    /// also passed to the render system as the screen size.
    void draw(Engine& engine, RenderSystem& system, bool postProcessing = true);
    /// What draw does besides drawing, for a frame that is not drawn: passes the output size to the
    /// render system as the screen size, and frees the textures of labels removed since.
    void layOut(RenderSystem& system);
    /// The surface a software renderer made for one (SDL_CreateSoftwareRenderer) draws into, so
    /// that the vignette can darken it in place; a window's software renderer finds its own.
    void drawsInto(SDL_Surface* surface) { ownSurface_ = surface; }
    /// Draws a small diagnostic text in the bottom-left corner (the frame-time display).
    void drawOverlayText(std::string_view text);
    /// Sprites of the world drawn in the last frame (those off screen are skipped).
    int spritesDrawn() const { return spritesDrawn_; }
    /// Reads back the frame drawn so far.
    bool readPixels(Pixmap& out);
    /// Every texture was lost with the device: all rebuilt on demand.
    void onDeviceReset();
    /// Side in pixels the world's sprites are currently drawn at (spritePixelsFor the output height).
    int spritePixels() const { return spriteSide_; }
    /// What the software renderer's ready copies hold, in bytes (none elsewhere).
    std::size_t readyCopyBytes() const { return copies_ != nullptr ? copies_->bytesHeld() : 0; }

private:
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        std::uint32_t version = 0;
        int pixelSize = 0;
        TextAlignment alignment = TextAlignment::Left;
        int width = 0;
        int height = 0;
        // The size chosen for large text, and what it was chosen for (text, scales, room).
        int fitPixels = 0;
        std::uint32_t fitVersion = 0;
        float fitUiScale = 0.0f;
        float fitTextScale = 0.0f;
        Vec2 fitRoom;
    };

    /// A texture of the sprite drawn at exactly this many pixels for a spacing unit of this many (see
    /// rasterizeSprite), made on first use and kept while used.
    SDL_Texture* sizedSprite(SpriteId id, int width, int height, float unitPixels);
    /// The screen's spacing unit: 1 % of its shorter side, in pixels.
    float unitPixels() const;
    void forgetUnusedSizes();
    /// The world's sprite at the current side, drawn now if this is its first use.
    SDL_Texture* spriteTexture(SpriteId id);
    void createSpriteTextures();
    void takeSprites(const std::vector<Pixmap>& made);
    /// Asks for the whole set once the first frame is on screen, and takes it when it is there.
    void takeTheRest();
    void destroySpriteTextures();
    void destroyTextures();
    void matchPixelDensity();
    int vignetteDepth() const;
    void ensureEdgeShades(int level);
    void destroyEdgeShades();
    bool refreshText(TextTexture& entry, const std::string& text, bool bold, int pixelSize,
                     std::uint32_t version, TextAlignment alignment = TextAlignment::Left);
    void releaseLabels(RenderSystem& system);

    void drawWorld(const RenderSystem& system, const Camera& camera, float alpha);
    void drawSprite(const SpriteRenderer& sprite, const Camera& camera, float alpha);
    void drawLine(const LineRenderer& line, const Camera& camera);
    void drawDottedLine(const LineRenderer& line, const Camera& camera);
    void drawParticles(const ParticleSystem& particles, const Camera& camera);
    void drawWorldText(const TextLabel& label, const Camera& camera, float alpha, float textScale);
    /// Draws a texture centred on a world point, or skips it (answering false) when it lies wholly
    /// off screen. With a copy request (the tint and the colour of the texture's own pixels, as
    /// ReadyCopies takes them) the software renderer draws its ready copy once there is one.
    bool drawCentred(SDL_Texture* texture, const Camera& camera, Vec2 world, Vec2 pixelSize, float rotation,
                     int flip, const ReadyCopies::Request* copy = nullptr);
    /// Whether a texture of that many pixels centred on a world point shows at all, at any turn.
    bool onScreen(const Camera& camera, Vec2 world, Vec2 pixelSize) const;
    /// Draws a world sprite tinted by `color` as drawCentred does (from its ready copy where it is
    /// painted white); the sprite is made only if it shows.
    bool drawSpriteCentred(SpriteId id, Color color, const Camera& camera, Vec2 world, Vec2 pixelSize,
                           float rotation, int flip);
    void fillBlock(const Camera& camera, Vec2 world, Vec2 pixelSize, Color color);
    void drawTiled(SpriteId id, Color color, const Camera& camera, Vec2 world, Vec2 pixelSize, Vec2 tile,
                   Vec2 offset);
    void drawSpriteEffects(SpriteId id, const Camera& camera, Vec2 world, Vec2 size, float rotation, int flip,
                           Color color);
    void drawVignette(const VignetteSettings& vignette);
    /// The software renderer's picture, for drawing on in place, or null.
    SDL_Surface* softwareSurface();
    void drawInterface(const RenderSystem& system);
    void drawImage(const Image& image, const ScreenRect& rect);
    void drawPlate(SpriteId id, const SDL_FRect& dst, Color color);
    void drawScreenText(const TextLabel& label, const ScreenRect& rect, float uiScale, float textScale);
    void sortInto(const std::vector<DrawItem>& items);

    SDL_Renderer* renderer_;
    std::filesystem::path spriteCache_;
    std::uint64_t cacheKey_ = 0;
    // The first set of sprites, read ahead by the caller; used once, at the side it was made for.
    SpritesAhead* ahead_ = nullptr;
    // The set for a side the caller did not read ahead (a full screen, a new screen size).
    std::unique_ptr<SpritesAhead> ownAhead_;
    // Where the sprites not drawn yet come from, and the frame it was asked from (null once taken).
    SpritesAhead* rest_ = nullptr;
    std::uint64_t restSince_ = 0;
    SdlBackdrop backdrop_;
    // The software renderer: blending is the frame's main cost there, and every choice that trades
    // memory for a plainer blend is taken.
    bool software_ = false;
    SDL_Surface* ownSurface_ = nullptr;
    std::array<SDL_Texture*, kSpriteCount> sprites_{};
    // Sprites made, or tried (a texture the renderer could not make stays null).
    std::array<bool, kSpriteCount> spriteTried_{};
    // Vignette strips (top, bottom, left, right): at the screen's size on the software renderer,
    // short ones stretched along the edges elsewhere.
    std::array<SDL_Texture*, 4> edgeShades_{};
    int shadeWidth_ = 0;
    int shadeHeight_ = 0;
    int shadeLevel_ = 0;
    std::vector<std::uint32_t> shadePixels_;
    // The software renderer's ready-made copies (null elsewhere).
    std::unique_ptr<ReadyCopies> copies_;
    int spritesDrawn_ = 0;
    int spriteSide_ = 0;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    // This frame's effect strengths, read from the post-processing profile.
    struct FrameEffects {
        float fringe = 0.0f;
        bool fringeBothSides = false;
        float glow = 0.0f;
        float maxSpritePixels = 0.0f;
    } effects_;
    struct SizedTexture {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    std::unordered_map<std::uint64_t, SizedTexture> sized_;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::uint64_t, TextTexture> labels_;
    TextTexture overlay_;
    std::string overlayText_;
    std::uint32_t overlayVersion_ = 0;
    FontCache fonts_;
    std::vector<DrawItem> sorted_;
    std::vector<SDL_Vertex> vertices_;
};

} // namespace platform
