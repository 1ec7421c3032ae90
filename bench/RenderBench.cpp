// A frame of the sky (a gradient and two bands of far hills), 2,000 tinted sprites and 20 text labels
// drawn through the render system, next to a bare SDL loop filling the same bands and copying the
// same textures, both on the software renderer into an off-screen surface (no display needed). Then the same
// frame of ours with post-processing as slow motion sets it, in the default (performance) mode and in full
// mode (glow), each next to that frame without it.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Backdrop.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SpriteRasterizer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The height gives the 72 pixels per unit used below: an orthographic size of 5 shows 10 world
// units from top to bottom, and 720 / 10 = 72. Changing the height or the camera's size means
// changing kSpritePixelsOnScreen and the bare loop's 72.0f as well, or the two sides stop drawing
// the same picture.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSprites = 2000;
constexpr int kLabels = 20;
constexpr int kSettlingFrames = 40;

// An off-screen software renderer; empty when SDL cannot make one.
struct Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Canvas() {
        // A failed surface leaves the renderer null too, so callers need to test only the
        // renderer.
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    ~Canvas() {
        // The renderer goes first because it draws into the surface.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // A copy would destroy the same renderer and surface a second time.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
};

// Where sprite i sits and how it is tinted, shared by both loops so they draw the same picture.
struct Placement {
    platform::Vec2 position;
    platform::Color color;
    platform::SpriteId sprite = platform::SpriteId::Circle;
};

std::vector<Placement> placements() {
    // The fixed seed makes each call return the same list, which is how the two loops come to draw
    // the same sprites without sharing data.
    platform::Random random(7);
    std::vector<Placement> all;
    for (int i = 0; i < kSprites; ++i) {
        Placement p;
        // Braces evaluate left to right, so x is drawn from the sequence before y. The range keeps
        // centres on screen: 8.5 * 72 = 612 pixels either side of 640. At the top, a centre at 4.8
        // lies 14.4 pixels down, so its 36 pixel sprite is cut by 3.6.
        p.position = {random.range(-8.5f, 8.5f), random.range(-4.8f, 4.8f)};
        p.color = {random.value(), random.value(), random.value(), 1.0f};
        // Ids run from 1 to 9 and round again: sprite 0 gets id 1, sprite 8 gets id 9, sprite 9
        // gets id 1. Id 0 is not used.
        p.sprite = static_cast<platform::SpriteId>(1 + i % 9);
        all.push_back(p);
    }
    return all;
}

// Sprites half a world unit across at 72 pixels per unit.
constexpr float kSpritePixelsOnScreen = 36.0f;

// The sky of a run's start: what the game's sky look sets.
platform::Backdrop sky() {
    platform::Backdrop backdrop;
    backdrop.enabled = true;
    backdrop.skyTop = {0.03f, 0.04f, 0.09f, 1.0f};
    backdrop.skyBottom = {0.11f, 0.13f, 0.24f, 1.0f};
    backdrop.horizon = -3.0f;
    backdrop.restHeight = 3.0f;
    // The bare loop paints the layers in array order, so the second, darker one lies over the
    // first.
    backdrop.layers[0] = {{0.07f, 0.085f, 0.17f, 1.0f}, 0.05f, 0.15f, 0.3f, 11U};
    backdrop.layers[1] = {{0.05f, 0.06f, 0.13f, 1.0f}, 0.14f, 0.11f, 0.17f, 29U};
    return backdrop;
}

// Off leaves the post-processing settings as the render system made them. Performance turns on
// fast chromatic aberration without bloom, and Full does the reverse.
enum class Post { Off, Performance, Full };

// Builds the scene once and then times drawing alone. The engine is never stepped here, so nothing
// in the scene moves on between iterations.
void runOurs(benchmark::State& state, Post post) {
    // Locals are destroyed in reverse order, so the drawer goes before the renderer it was given,
    // and the engine before the render system it holds a pointer to.
    Canvas canvas;
    if (canvas.renderer == nullptr) {
        state.SkipWithError("no software renderer");
        return;
    }
    platform::RenderSystem system;
    platform::Engine engine;
    engine.services().provide(&system);
    platform::Scene& scene = engine.scene();
    scene.createObject("camera").addComponent<platform::Camera>().setOrthographicSize(5.0f);
    for (const Placement& p : placements()) {
        platform::GameObject& object = scene.createObject("sprite");
        object.setPosition(p.position);
        auto& sprite = object.addComponent<platform::SpriteRenderer>(p.sprite);
        sprite.setColor(p.color);
        // Half a unit is 0.5 * 72 = 36 pixels, the size the bare loop copies at.
        sprite.setSize({0.5f, 0.5f});
    }
    for (int i = 0; i < kLabels; ++i) {
        platform::GameObject& object = scene.createObject("label");
        // Offsets from the top left corner count upwards, so lower rows are negative: label 3 is
        // at -90 here and at +90 in the bare loop's screen coordinates.
        object.addComponent<platform::UiRect>(platform::anchors::kTopLeft,
                                              platform::Vec2{20.0f, -30.0f * static_cast<float>(i)},
                                              platform::Vec2{300.0f, 30.0f});
        object.addComponent<platform::TextLabel>(
            platform::Words::verbatim("Label number " + std::to_string(i)), 24.0f);
    }
    scene.awakenAll();
    system.backdrop() = sky();
    if (post != Post::Off) {
        // The intensities of slow motion, the most an ordinary run asks for.
        system.postProcess().vignette.intensity = 0.3f;
        system.postProcess().chromaticAberration.intensity = 0.7f;
        system.postProcess().chromaticAberration.fastMode = post == Post::Performance;
        system.postProcess().bloom.enabled = post == Post::Full;
    }
    platform::SdlRenderer drawer(canvas.renderer);
    drawer.drawsInto(canvas.surface);
    // Timed as a frame a moment into a run, once the renderer has what it keeps from frame to frame
    // (the software renderer's ready copies of tinted and turned sprites, a few score a frame).
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
        drawer.draw(engine, system);
    }
    for (auto _ : state) {
        drawer.draw(engine, system);
        // SDL may hold draw commands in a queue, and nothing here presents. The flush makes the
        // drawing happen inside the iteration that is timed.
        SDL_RenderFlush(canvas.renderer);
    }
}

void BM_OursSpriteFrame(benchmark::State& state) {
    runOurs(state, Post::Off);
}
void BM_OursSpriteFramePost(benchmark::State& state) {
    runOurs(state, Post::Performance);
}
void BM_OursSpriteFrameFull(benchmark::State& state) {
    runOurs(state, Post::Full);
}

// Prepares every texture and rectangle before the timed loop, which then only fills and copies. It
// paints from back to front: sky, hills, sprites, labels.
void BM_BareSpriteFrame(benchmark::State& state) {
    Canvas canvas;
    if (canvas.renderer == nullptr || (TTF_WasInit() == 0 && TTF_Init() != 0)) {
        state.SkipWithError("no software renderer");
        return;
    }
    // Filled in id order from 0, so that a SpriteId can serve directly as the index.
    std::vector<SDL_Texture*> sprites;
    for (int i = 0; i < platform::kSpriteCount; ++i) {
        const platform::Pixmap image = platform::rasterizeSprite(static_cast<platform::SpriteId>(i));
        SDL_Texture* texture = SDL_CreateTexture(canvas.renderer, SDL_PIXELFORMAT_RGBA32,
                                                 SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        // The last argument is the length of a row in bytes, four for each RGBA pixel.
        SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        sprites.push_back(texture);
    }
    // Size 24 matches the labels of the other loop. If the font does not open, both label lists
    // stay empty and the frame is drawn without text.
    TTF_Font* font = TTF_OpenFont(SKYFLING_FONT_DIR "/DejaVuSans.ttf", 24);
    std::vector<SDL_Texture*> labels;
    std::vector<SDL_Rect> labelRects;
    for (int i = 0; i < kLabels && font != nullptr; ++i) {
        const std::string text = "Label number " + std::to_string(i);
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        labels.push_back(SDL_CreateTextureFromSurface(canvas.renderer, surface));
        labelRects.push_back({20, 30 * i, surface->w, surface->h});
        // The texture has its own copy of the pixels, and the rectangle has already taken the
        // width and height, so the surface can go.
        SDL_FreeSurface(surface);
    }
    // The sky: the same bands and hill tiles, placed once (the camera does not move).
    const platform::Backdrop backdrop = sky();
    const platform::Vec2 screen{static_cast<float>(kWidth), static_cast<float>(kHeight)};
    const int tileWidth = platform::backdropTileWidth(screen);
    const int bands = platform::skyBandCount(backdrop, kHeight);
    struct Hills {
        SDL_Texture* texture = nullptr;
        SDL_Rect tile{};
        SDL_Rect below{};
        SDL_Color color{};
    };
    std::vector<Hills> hills;
    for (const platform::BackdropLayer& layer : backdrop.layers) {
        // The layer's height is a fraction of the screen's, and adding 0.5 rounds to the nearest
        // pixel: 0.1 would give 72.
        const int tileHeight = static_cast<int>(layer.height * screen.y + 0.5f);
        const platform::Pixmap image =
            platform::rasterizeSilhouette(layer.seed, tileWidth, tileHeight, layer.color);
        Hills h;
        h.texture = SDL_CreateTexture(canvas.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      tileWidth, tileHeight);
        SDL_UpdateTexture(h.texture, nullptr, image.rgba.data(), tileWidth * 4);
        SDL_SetTextureBlendMode(h.texture, SDL_BLENDMODE_BLEND);
        const platform::Vec2 place =
            platform::backdropLayerPlacement(backdrop, layer, {0.0f, 0.0f}, screen, tileWidth);
        // The placement's y counts up from the bottom edge, while SDL counts down from the top: a
        // y of 100.4 rounds to 100 and puts the foot at 620. The tile ends at that row and the
        // solid fill starts there, so they meet without a gap or an overlap.
        const int foot = kHeight - static_cast<int>(place.y + 0.5f);
        h.tile = {static_cast<int>(place.x), foot - tileHeight, tileWidth, tileHeight};
        h.below = {0, foot, kWidth, kHeight - foot};
        h.color = {static_cast<Uint8>(layer.color.r * 255.0f + 0.5f),
                   static_cast<Uint8>(layer.color.g * 255.0f + 0.5f),
                   static_cast<Uint8>(layer.color.b * 255.0f + 0.5f), 255};
        hills.push_back(h);
    }
    const std::vector<Placement> all = placements();
    for (auto _ : state) {
        SDL_SetRenderDrawBlendMode(canvas.renderer, SDL_BLENDMODE_NONE);
        for (int i = 0; i < bands; ++i) {
            const platform::Color c =
                platform::skyColorAt(backdrop, (static_cast<float>(i) + 0.5f) / static_cast<float>(bands));
            SDL_SetRenderDrawColor(canvas.renderer, static_cast<Uint8>(c.r * 255.0f + 0.5f),
                                   static_cast<Uint8>(c.g * 255.0f + 0.5f),
                                   static_cast<Uint8>(c.b * 255.0f + 0.5f), 255);
            // Each band's height is the difference of two rounded-down edges, so neighbours share
            // an edge and the last one ends at 720 even when the division is uneven. With 7 bands
            // the first covers 0 to 102 and the second 102 to 205. The colour above is taken at
            // the band's middle.
            const SDL_Rect band{0, kHeight * i / bands, kWidth,
                                kHeight * (i + 1) / bands - kHeight * i / bands};
            SDL_RenderFillRect(canvas.renderer, &band);
        }
        for (const Hills& h : hills) {
            SDL_SetRenderDrawColor(canvas.renderer, h.color.r, h.color.g, h.color.b, 255);
            SDL_RenderFillRect(canvas.renderer, &h.below);
            // Steps a copy of the rectangle, so the stored tile keeps its place for the next
            // frame. A tile 500 wide at -100 would be drawn at -100, 400 and 900. The width must
            // be above zero or the loop would not end.
            for (SDL_Rect at = h.tile; at.x < kWidth; at.x += at.w) {
                SDL_RenderCopy(canvas.renderer, h.texture, nullptr, &at);
            }
        }
        for (const Placement& p : all) {
            SDL_Texture* texture = sprites[static_cast<std::size_t>(p.sprite)];
            // The tint belongs to the texture, and many sprites share one, so it has to be set
            // again before each copy.
            SDL_SetTextureColorMod(texture, static_cast<Uint8>(p.color.r * 255.0f),
                                   static_cast<Uint8>(p.color.g * 255.0f),
                                   static_cast<Uint8>(p.color.b * 255.0f));
            SDL_SetTextureAlphaMod(texture, 255);
            // World y points up and screen y down, hence the minus. Half a sprite is taken off to
            // get from centre to corner: position (1, 2) gives x = 72 + 640 - 18 = 694 and y = 360
            // - 144 - 18 = 198.
            const SDL_FRect dst{p.position.x * 72.0f + kWidth / 2.0f - kSpritePixelsOnScreen / 2.0f,
                                kHeight / 2.0f - p.position.y * 72.0f - kSpritePixelsOnScreen / 2.0f,
                                kSpritePixelsOnScreen, kSpritePixelsOnScreen};
            SDL_RenderCopyF(canvas.renderer, texture, nullptr, &dst);
        }
        for (std::size_t i = 0; i < labels.size(); ++i) {
            SDL_RenderCopy(canvas.renderer, labels[i], nullptr, &labelRects[i]);
        }
        SDL_RenderFlush(canvas.renderer);
    }
    // Textures belong to the renderer, so they are destroyed here, before the canvas goes at the
    // end of the function.
    for (SDL_Texture* texture : labels) {
        SDL_DestroyTexture(texture);
    }
    for (const Hills& h : hills) {
        SDL_DestroyTexture(h.texture);
    }
    for (SDL_Texture* texture : sprites) {
        SDL_DestroyTexture(texture);
    }
    TTF_CloseFont(font);
}

} // namespace

BENCHMARK(BM_OursSpriteFrame)->Name("Ours/SpriteFrame")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSpriteFrame)->Name("Bare/SpriteFrame")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursSpriteFramePost)->Name("Ours/SpriteFramePost")->Unit(benchmark::kMillisecond);
// In the two post-processing pairs the Bare side is our own frame with post-processing off, so the
// difference within a pair is what the effects cost.
BENCHMARK(BM_OursSpriteFrame)->Name("Bare/SpriteFramePost")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursSpriteFrameFull)->Name("Ours/SpriteFrameFull")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursSpriteFrame)->Name("Bare/SpriteFrameFull")->Unit(benchmark::kMillisecond);
