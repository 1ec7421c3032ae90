// Index: set-up and textures; the frame; the world; post-processing; the interface; text.

#include "platform/render/SdlRenderer.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/NineSlice.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ReadoutPlacement.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ScreenEffects.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/SpriteRasterizer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <memory>
#include <span>

namespace platform {

namespace {

// World text is drawn from a texture of this line height and scaled to its world size, so zooming
// the camera never rebuilds it.
constexpr int kWorldTextPixels = 64;
// The fringe's ghosts: red pushed outwards, blue pulled inwards; one moved less than a pixel is not
// worth drawing.
constexpr Color kOuterGhost{1.0f, 0.15f, 0.1f, 0.55f};
constexpr Color kInnerGhost{0.1f, 0.35f, 1.0f, 0.55f};
constexpr float kMinimumGhostOffset = 1.0f;
// Interface images are drawn from textures made at their own size, so that icons and shapes stay crisp
// at any window size; sizes not drawn for this many frames are freed once there are many of them.
constexpr std::uint64_t kSizedTextureIdleFrames = 120;
constexpr std::size_t kSizedTextureSoftLimit = 96;
// Sides up to this many pixels are made exactly; larger images are rare and stretched from this size.
constexpr int kSizedTextureMaxSide = 1024;
// The interface's spacing unit as a share of the screen's shorter side.
constexpr float kUnitShare = 0.01f;
// The software renderer's ready copies hold at most this many screens' worth of pixels: a frame of
// play draws from a tenth to a third of that, and without a bound the copies of a minute of play
// (each angle a turning shape is drawn at) came to four screens.
constexpr std::size_t kReadyCopyScreens = 1;
// Length of the vignette's strips where they are stretched along the edge (any renderer but software).
constexpr int kShortShadeLength = 4;

std::uint8_t channel(float value) {
    // Written so that NaN, which fails every comparison, gives 0 rather than an undefined conversion.
    const float held = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
    return static_cast<std::uint8_t>(std::lround(held * 255.0f));
}

SDL_Color toSdl(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// A colour as ReadyCopies takes it: red in the top byte, alpha in the bottom one.
std::uint32_t packed(Color c) {
    return static_cast<std::uint32_t>(channel(c.r)) << 24 | static_cast<std::uint32_t>(channel(c.g)) << 16 |
           static_cast<std::uint32_t>(channel(c.b)) << 8 | channel(c.a);
}

// Whether a sprite is drawn white, to be tinted (the others have colours of their own).
bool paintedWhite(SpriteId id) {
    switch (id) {
    case SpriteId::Panel:
    case SpriteId::PanelGo:
    case SpriteId::LavaTile:
    case SpriteId::HeatUp:
    case SpriteId::HeatSide:
        return false;
    default:
        return true;
    }
}

void tint(SDL_Texture* texture, Color c) {
    SDL_SetTextureColorMod(texture, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(texture, channel(c.a));
}

// Textures are kept in the window's own channel order (alpha, red, green, blue in a 32-bit word):
// the software renderer then blends them with its fast same-order blitter instead of the generic
// per-channel one, which costs several times as much per pixel; OpenGL takes this order natively.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_Texture* textureFrom(SDL_Renderer* renderer, const Pixmap& image) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, kTextureFormat, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (texture == nullptr) {
        log(std::string("Could not create a texture: ") + SDL_GetError());
        return nullptr;
    }
    const int pitch = image.width * 4;
    std::vector<std::uint8_t> pixels(image.rgba.size());
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), pitch,
                      kTextureFormat, pixels.data(), pitch);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), pitch);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

const Graphic* asGraphic(const DrawItem& item) {
    return static_cast<const Graphic*>(item.item);
}

int currentSortOrder(const DrawItem& item) {
    switch (item.kind) {
    case DrawKind::Sprite:
        return static_cast<const SpriteRenderer*>(item.item)->sortOrder();
    case DrawKind::Line:
        return static_cast<const LineRenderer*>(item.item)->sortOrder();
    case DrawKind::Particles:
        return static_cast<const ParticleSystem*>(item.item)->settings().sortOrder;
    case DrawKind::Text:
    case DrawKind::Image:
        return asGraphic(item)->sortOrder();
    }
    return 0;
}

} // namespace

// [SECTION] Set-up and textures

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::filesystem::path spriteCache, std::uint64_t cacheKey,
                         SpritesAhead* ahead)
    : renderer_(renderer), spriteCache_(std::move(spriteCache)), cacheKey_(cacheKey), ahead_(ahead),
      backdrop_(renderer) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name != nullptr &&
                std::string_view(info.name) == "software";
    if (software_ && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0) {
        copies_ = std::make_unique<ReadyCopies>(renderer_);
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    spriteSide_ = spritePixelsFor(height);
    createSpriteTextures();
}

void SdlRenderer::matchPixelDensity() {
    // A window made larger (or moved to a denser display) gets its sprites drawn again at its own
    // pixels; small changes keep the sprites they have, so dragging a window's edge does not redraw
    // them at every step.
    constexpr float kChangeWorthRedrawing = 0.15f;
    const int side = spritePixelsFor(outputHeight_);
    if (std::abs(side - spriteSide_) >
        static_cast<int>(kChangeWorthRedrawing * static_cast<float>(spriteSide_))) {
        destroySpriteTextures();
        spriteSide_ = side;
        createSpriteTextures();
    }
}

SdlRenderer::~SdlRenderer() {
    destroyTextures();
}

void SdlRenderer::createSpriteTextures() {
    // The sprites are drawn at the screen's own pixels (spriteSide_). A later start reads them all
    // from the cache; otherwise each is drawn the first time a frame shows it, so the first frame
    // waits only for what it shows, and the whole set is drawn beside the frames once that is on
    // screen (for the cache), then taken for those not drawn yet. The pixels are dropped once
    // uploaded; a lost device or a new screen size makes them again.
    SpritesAhead* source = ahead_ != nullptr && ahead_->side() == spriteSide_ ? ahead_ : nullptr;
    ahead_ = nullptr;
    rest_ = nullptr;
    if (source == nullptr && !spriteCache_.empty() && cacheKey_ != 0) {
        ownAhead_ = std::make_unique<SpritesAhead>(spriteSide_, spriteCache_, cacheKey_);
        source = ownAhead_.get();
    }
    if (source == nullptr) {
        return;
    }
    if (const auto cached = source->cached(); cached != nullptr && cached->size() == sprites_.size()) {
        takeSprites(*cached);
        return;
    }
    rest_ = source;
    restSince_ = frame_;
}

void SdlRenderer::takeSprites(const std::vector<Pixmap>& made) {
    for (std::size_t i = 0; i < sprites_.size(); ++i) {
        if (!spriteTried_[i]) {
            spriteTried_[i] = true;
            sprites_[i] = textureFrom(renderer_, made[i]);
        }
    }
}

void SdlRenderer::takeTheRest() {
    if (rest_ == nullptr) {
        return;
    }
    if (frame_ > restSince_ + 1) {
        // The first frame of these sprites is on screen.
        rest_->drawTheRest();
    }
    if (const auto drawn = rest_->drawn(); drawn != nullptr && drawn->size() == sprites_.size()) {
        takeSprites(*drawn);
        rest_ = nullptr;
    }
}

SDL_Texture* SdlRenderer::spriteTexture(SpriteId id) {
    const auto i = static_cast<std::size_t>(id);
    if (!spriteTried_[i]) {
        spriteTried_[i] = true;
        sprites_[i] = textureFrom(renderer_, rasterizeSprite(id, spriteSide_, spriteSide_));
    }
    return sprites_[i];
}

void SdlRenderer::destroySpriteTextures() {
    // The copies are made from the sprites' textures.
    if (copies_ != nullptr) {
        copies_->clear();
    }
    for (SDL_Texture*& texture : sprites_) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    spriteTried_.fill(false);
}

void SdlRenderer::destroyTextures() {
    destroySpriteTextures();
    destroyEdgeShades();
    for (auto& [id, entry] : labels_) {
        SDL_DestroyTexture(entry.texture);
    }
    labels_.clear();
    for (auto& [key, entry] : sized_) {
        SDL_DestroyTexture(entry.texture);
    }
    sized_.clear();
    SDL_DestroyTexture(overlay_.texture);
    overlay_ = {};
}

SDL_Texture* SdlRenderer::sizedSprite(SpriteId id, int width, int height, float unitPixels) {
    width = std::clamp(width, 1, kSizedTextureMaxSide);
    height = std::clamp(height, 1, kSizedTextureMaxSide);
    const auto unitTenths =
        static_cast<std::uint64_t>(std::clamp(std::lround(unitPixels * 10.0f), 0L, 65535L));
    const std::uint64_t key = static_cast<std::uint64_t>(id) | static_cast<std::uint64_t>(width) << 8 |
                              static_cast<std::uint64_t>(height) << 24 | unitTenths << 40;
    SizedTexture& entry = sized_[key];
    if (entry.texture == nullptr) {
        entry.texture =
            textureFrom(renderer_, rasterizeSprite(id, width, height, static_cast<float>(unitTenths) * 0.1f));
    }
    entry.lastUsed = frame_;
    return entry.texture;
}

float SdlRenderer::unitPixels() const {
    return kUnitShare * static_cast<float>(std::min(outputWidth_, outputHeight_));
}

void SdlRenderer::forgetUnusedSizes() {
    if (sized_.size() <= kSizedTextureSoftLimit) {
        return;
    }
    std::erase_if(sized_, [this](auto& item) {
        if (frame_ - item.second.lastUsed <= kSizedTextureIdleFrames) {
            return false;
        }
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

void SdlRenderer::destroyEdgeShades() {
    for (SDL_Texture*& texture : edgeShades_) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    shadeWidth_ = 0;
    shadeHeight_ = 0;
}

int SdlRenderer::vignetteDepth() const {
    return std::max(1, static_cast<int>(std::lround(
                           kVignetteDepth * static_cast<float>(std::min(outputWidth_, outputHeight_)))));
}

void SdlRenderer::ensureEdgeShades(int level) {
    // On the software renderer the strips are drawn at the screen's exact size with the strength in
    // them, so each is a plain blend with no stretching or modulation; a new strength rewrites their
    // pixels in place, row by row, and only a new screen size makes new textures. Elsewhere both are
    // free: short strips at full strength are stretched along the edge and faded by their alpha,
    // which keeps them small and never redraws them as the strength changes.
    const int bakedLevel = software_ ? level : kVignetteLevels;
    const bool sized =
        edgeShades_[0] != nullptr && outputWidth_ == shadeWidth_ && outputHeight_ == shadeHeight_;
    if (sized && bakedLevel == shadeLevel_) {
        return;
    }
    const int depth = vignetteDepth();
    const int width = software_ ? outputWidth_ : kShortShadeLength;
    const int height = software_ ? outputHeight_ : kShortShadeLength;
    if (!sized) {
        destroyEdgeShades();
        for (std::size_t i = 0; i < edgeShades_.size(); ++i) {
            const bool across = i >= 2;
            edgeShades_[i] = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC,
                                               across ? depth : width, across ? height : depth);
            SDL_SetTextureBlendMode(edgeShades_[i], SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(edgeShades_[i], SDL_ScaleModeLinear);
        }
        shadeWidth_ = outputWidth_;
        shadeHeight_ = outputHeight_;
    }
    const float strength = static_cast<float>(bakedLevel) / static_cast<float>(kVignetteLevels);
    const ScreenEdge edges[] = {ScreenEdge::Top, ScreenEdge::Bottom, ScreenEdge::Left, ScreenEdge::Right};
    for (std::size_t i = 0; i < edgeShades_.size(); ++i) {
        const bool across = i >= 2;
        const int w = across ? depth : width;
        const int h = across ? height : depth;
        // Black in the textures' channel order (alpha in the top byte).
        const std::vector<std::uint8_t> alpha = edgeShadeAlpha(depth, edges[i], strength);
        shadePixels_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (int y = 0; y < h; ++y) {
            std::uint32_t* row =
                shadePixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
            for (int x = 0; x < w; ++x) {
                row[x] = static_cast<std::uint32_t>(alpha[static_cast<std::size_t>(across ? x : y)]) << 24;
            }
        }
        if (edgeShades_[i] != nullptr) {
            SDL_UpdateTexture(edgeShades_[i], nullptr, shadePixels_.data(), w * 4);
        }
    }
    shadeLevel_ = bakedLevel;
}

void SdlRenderer::onDeviceReset() {
    destroyTextures();
    backdrop_.release();
    createSpriteTextures();
}

// [SECTION] The frame

void SdlRenderer::layOut(RenderSystem& system) {
    system.setLabelTexturesCached(true);
    releaseLabels(system);
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
    const Vec2 screen{static_cast<float>(outputWidth_), static_cast<float>(outputHeight_)};
    if (screen.x != system.screenSize().x || screen.y != system.screenSize().y) {
        system.setScreenSize(screen);
    }
}

void SdlRenderer::draw(Engine& engine, RenderSystem& system, bool postProcessing) {
    layOut(system);
    ++frame_;
    if (copies_ != nullptr) {
        copies_->setBudget(kReadyCopyScreens * 4 * static_cast<std::size_t>(outputWidth_) *
                           static_cast<std::size_t>(outputHeight_));
        copies_->endFrame();
    }
    forgetUnusedSizes();
    matchPixelDensity();
    takeTheRest();
    const Camera* camera = system.mainCamera();
    const Color background = camera != nullptr ? camera->backgroundColor() : Color{0.0f, 0.0f, 0.0f, 1.0f};
    const PostProcessProfile& profile = postProcessing ? system.postProcess() : PostProcessProfile{};
    effects_.fringe = std::clamp(profile.chromaticAberration.intensity, 0.0f, 1.0f);
    effects_.fringeBothSides = !profile.chromaticAberration.fastMode;
    effects_.glow = profile.bloom.enabled ? std::clamp(profile.bloom.intensity, 0.0f, 1.0f) : 0.0f;
    effects_.maxSpritePixels =
        kEffectMaxSpriteSize * static_cast<float>(std::min(outputWidth_, outputHeight_));
    spritesDrawn_ = 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    const SDL_Color clear = toSdl(background);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    if (camera != nullptr && system.backdrop().enabled) {
        backdrop_.draw(system.backdrop(), camera->position(), camera->pixelsPerUnit(), outputWidth_,
                       outputHeight_);
    } else {
        SDL_RenderClear(renderer_);
    }
    if (camera != nullptr) {
        drawWorld(system, *camera, engine.time().interpolation);
        drawVignette(profile.vignette);
    }
    drawInterface(system);
}

bool SdlRenderer::readPixels(Pixmap& out) {
    out.width = outputWidth_;
    out.height = outputHeight_;
    out.rgba.resize(static_cast<std::size_t>(outputWidth_) * static_cast<std::size_t>(outputHeight_) * 4);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(),
                                outputWidth_ * 4) == 0;
}

void SdlRenderer::sortInto(const std::vector<DrawItem>& items) {
    // Reuses the vector's storage: no allocation once the scene has reached its size.
    sorted_.assign(items.begin(), items.end());
    for (DrawItem& item : sorted_) {
        item.sortOrder = currentSortOrder(item);
    }
    std::sort(sorted_.begin(), sorted_.end());
}

// [SECTION] The world

void SdlRenderer::drawWorld(const RenderSystem& system, const Camera& camera, float alpha) {
    sortInto(system.worldItems());
    for (const DrawItem& item : sorted_) {
        switch (item.kind) {
        case DrawKind::Sprite:
            drawSprite(*static_cast<const SpriteRenderer*>(item.item), camera, alpha);
            break;
        case DrawKind::Line:
            drawLine(*static_cast<const LineRenderer*>(item.item), camera);
            break;
        case DrawKind::Particles:
            drawParticles(*static_cast<const ParticleSystem*>(item.item), camera);
            break;
        case DrawKind::Text:
            drawWorldText(*static_cast<const TextLabel*>(asGraphic(item)), camera, alpha, system.textScale());
            break;
        case DrawKind::Image:
            break;
        }
    }
}

bool SdlRenderer::onScreen(const Camera& camera, Vec2 world, Vec2 pixelSize) const {
    // Whatever the turn, a sprite stays within the circle through its corners.
    const Vec2 centre = camera.worldToScreen(world);
    const float reach = 0.71f * std::max(pixelSize.x, pixelSize.y);
    const float y = static_cast<float>(outputHeight_) - centre.y;
    return centre.x + reach >= 0.0f && y + reach >= 0.0f &&
           centre.x - reach <= static_cast<float>(outputWidth_) &&
           y - reach <= static_cast<float>(outputHeight_);
}

bool SdlRenderer::drawCentred(SDL_Texture* texture, const Camera& camera, Vec2 world, Vec2 pixelSize,
                              float rotation, int flipFlags, const ReadyCopies::Request* copy) {
    const int screenWidth = outputWidth_;
    const int screenHeight = outputHeight_;
    const auto flip = static_cast<SDL_RendererFlip>(flipFlags);
    const Vec2 centre = camera.worldToScreen(world);
    const float y = static_cast<float>(screenHeight) - centre.y;
    if (!onScreen(camera, world, pixelSize)) {
        return false;
    }

    if (copy != nullptr && copies_ != nullptr) {
        ReadyCopies::Request request = *copy;
        request.texture = texture;
        request.width = static_cast<int>(std::lround(pixelSize.x));
        request.height = static_cast<int>(std::lround(pixelSize.y));
        // Our angles turn counter-clockwise with y up; SDL's turn clockwise with y down.
        request.degrees = -rotation;
        request.flip = flip;
        const ReadyCopies::Found ready = copies_->find(request);
        if (ready.texture != nullptr) {
            // A white copy serves every tint of its size and angle: tinted as it is drawn.
            const std::uint32_t tintNow = ready.tinted ? 0xffffffffU : request.tint;
            SDL_SetTextureColorMod(ready.texture, static_cast<Uint8>(tintNow >> 24),
                                   static_cast<Uint8>(tintNow >> 16), static_cast<Uint8>(tintNow >> 8));
            SDL_SetTextureAlphaMod(ready.texture, static_cast<Uint8>(tintNow));
            const SDL_Rect at{
                static_cast<int>(std::lround(centre.x - static_cast<float>(ready.width) * 0.5f)),
                static_cast<int>(std::lround(y - static_cast<float>(ready.height) * 0.5f)), ready.width,
                ready.height};
            SDL_RenderCopy(renderer_, ready.texture, nullptr, &at);
            return true;
        }
    }
    SDL_Renderer* renderer = renderer_;
    const SDL_FRect dst{centre.x - pixelSize.x * 0.5f, y - pixelSize.y * 0.5f, pixelSize.x, pixelSize.y};
    // Our angles turn counter-clockwise with y up; SDL's turn clockwise with y down.
    if (rotation == 0.0f && flip == SDL_FLIP_NONE) {
        // The plain copy is much cheaper on the software renderer. A sprite far larger than the
        // screen (the lava wall, long ground) is cut to the texels that show first: the software
        // renderer would otherwise stretch the whole of it.
        int texW = 0;
        int texH = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
        const float sx = dst.w / static_cast<float>(texW);
        const float sy = dst.h / static_cast<float>(texH);
        const int x0 = std::max(0, static_cast<int>(std::floor((0.0f - dst.x) / sx)));
        const int y0 = std::max(0, static_cast<int>(std::floor((0.0f - dst.y) / sy)));
        const int x1 =
            std::min(texW, static_cast<int>(std::ceil((static_cast<float>(screenWidth) - dst.x) / sx)));
        const int y1 =
            std::min(texH, static_cast<int>(std::ceil((static_cast<float>(screenHeight) - dst.y) / sy)));
        if (x0 == 0 && y0 == 0 && x1 == texW && y1 == texH) {
            SDL_RenderCopyF(renderer, texture, nullptr, &dst);
        } else if (x1 > x0 && y1 > y0) {
            const SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
            const SDL_FRect part{dst.x + static_cast<float>(x0) * sx, dst.y + static_cast<float>(y0) * sy,
                                 static_cast<float>(x1 - x0) * sx, static_cast<float>(y1 - y0) * sy};
            SDL_RenderCopyF(renderer, texture, &src, &part);
        }
    } else {
        SDL_RenderCopyExF(renderer, texture, nullptr, &dst, -rotation, nullptr, flip);
    }
    return true;
}

void SdlRenderer::drawSprite(const SpriteRenderer& sprite, const Camera& camera, float alpha) {
    if (sprite.sprite() == SpriteId::None) {
        return;
    }
    const GameObject& object = sprite.gameObject();
    const Vec2 scale = object.lossyScale();
    const float ppu = camera.pixelsPerUnit();
    const Vec2 size{std::abs(sprite.size().x * scale.x) * ppu, std::abs(sprite.size().y * scale.y) * ppu};
    // A negative scale mirrors the sprite on that axis.
    int flip = SDL_FLIP_NONE;
    if (scale.x < 0.0f) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (scale.y < 0.0f) {
        flip |= SDL_FLIP_VERTICAL;
    }
    const Vec2 position = object.renderPosition(alpha);
    const float rotation = object.renderRotation(alpha);
    if (sprite.sprite() == SpriteId::Block && rotation == 0.0f) {
        // A block is a solid rectangle: filling it skips the texture and its stretching, which on the
        // software renderer makes the ground and the walls nearly free.
        fillBlock(camera, position, size, sprite.color());
        return;
    }
    if (sprite.tile().x > 0.0f && sprite.tile().y > 0.0f && rotation == 0.0f) {
        const Vec2 tile{sprite.tile().x * std::abs(scale.x) * ppu, sprite.tile().y * std::abs(scale.y) * ppu};
        drawTiled(sprite.sprite(), sprite.color(), camera, position, size, tile, sprite.tileOffset() * ppu);
        return;
    }
    const auto mirrored = static_cast<SDL_RendererFlip>(flip);
    if (sprite.screenEffects() && std::max(size.x, size.y) <= effects_.maxSpritePixels) {
        drawSpriteEffects(sprite.sprite(), camera, position, size, rotation, mirrored, sprite.color());
    }
    if (drawSpriteCentred(sprite.sprite(), sprite.color(), camera, position, size, rotation, flip)) {
        ++spritesDrawn_;
    }
}

bool SdlRenderer::drawSpriteCentred(SpriteId id, Color color, const Camera& camera, Vec2 world,
                                    Vec2 pixelSize, float rotation, int flip) {
    // Looked at first, so that a sprite is drawn (made) only once a frame shows it.
    if (!onScreen(camera, world, pixelSize)) {
        return false;
    }
    SDL_Texture* texture = spriteTexture(id);
    if (texture == nullptr) {
        return false;
    }
    tint(texture, color);
    const ReadyCopies::Request copy{.tint = packed(color)};
    return drawCentred(texture, camera, world, pixelSize, rotation, flip, paintedWhite(id) ? &copy : nullptr);
}

void SdlRenderer::drawTiled(SpriteId id, Color color, const Camera& camera, Vec2 world, Vec2 pixelSize,
                            Vec2 tile, Vec2 offset) {
    // Tiles smaller than this many pixels are too many to draw one by one and too small to see.
    constexpr float kSmallestTile = 3.0f;
    if (tile.x < kSmallestTile || tile.y < kSmallestTile) {
        return;
    }
    const Vec2 centre = camera.worldToScreen(world);
    const float left = centre.x - pixelSize.x * 0.5f;
    const float top = static_cast<float>(outputHeight_) - centre.y - pixelSize.y * 0.5f;
    // Only the part of the sprite on screen is tiled.
    const float x0 = std::max(left, 0.0f);
    const float y0 = std::max(top, 0.0f);
    const float x1 = std::min(left + pixelSize.x, static_cast<float>(outputWidth_));
    const float y1 = std::min(top + pixelSize.y, static_cast<float>(outputHeight_));
    SDL_Texture* texture = x1 > x0 && y1 > y0 ? spriteTexture(id) : nullptr;
    if (texture == nullptr) {
        return;
    }
    tint(texture, color);
    int texW = 0;
    int texH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    // The pattern's first tile corner: moved right and up by the offset, wrapped to within a tile.
    const float startX = left + std::fmod(offset.x, tile.x) - tile.x;
    const float startY = top - std::fmod(offset.y, tile.y) - tile.y;
    const int firstColumn = static_cast<int>(std::floor((x0 - startX) / tile.x));
    const int firstRow = static_cast<int>(std::floor((y0 - startY) / tile.y));
    for (int row = firstRow;; ++row) {
        const float ty = startY + static_cast<float>(row) * tile.y;
        if (ty >= y1) {
            break;
        }
        const float ay0 = std::max(ty, y0);
        const float ay1 = std::min(ty + tile.y, y1);
        for (int column = firstColumn;; ++column) {
            const float tx = startX + static_cast<float>(column) * tile.x;
            if (tx >= x1) {
                break;
            }
            const float ax0 = std::max(tx, x0);
            const float ax1 = std::min(tx + tile.x, x1);
            if (ax1 <= ax0 || ay1 <= ay0) {
                continue;
            }
            // The texels of the part of this tile that shows.
            const auto texel = [](float at, float from, float span, int texels) {
                return std::clamp(
                    static_cast<int>(std::lround((at - from) / span * static_cast<float>(texels))), 0,
                    texels);
            };
            const int u0 = texel(ax0, tx, tile.x, texW);
            const int u1 = std::max(texel(ax1, tx, tile.x, texW), u0 + 1);
            const int v0 = texel(ay0, ty, tile.y, texH);
            const int v1 = std::max(texel(ay1, ty, tile.y, texH), v0 + 1);
            const SDL_Rect src{u0, v0, u1 - u0, v1 - v0};
            const SDL_FRect dst{ax0, ay0, ax1 - ax0, ay1 - ay0};
            SDL_RenderCopyF(renderer_, texture, &src, &dst);
        }
    }
    ++spritesDrawn_;
}

void SdlRenderer::fillBlock(const Camera& camera, Vec2 world, Vec2 pixelSize, Color color) {
    const Vec2 centre = camera.worldToScreen(world);
    const float top = static_cast<float>(outputHeight_) - centre.y - pixelSize.y * 0.5f;
    const SDL_FRect rect{centre.x - pixelSize.x * 0.5f, top, pixelSize.x, pixelSize.y};
    if (rect.x > static_cast<float>(outputWidth_) || rect.y > static_cast<float>(outputHeight_) ||
        rect.x + rect.w < 0.0f || rect.y + rect.h < 0.0f) {
        return;
    }
    const SDL_Color c = toSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &rect);
    ++spritesDrawn_;
}

void SdlRenderer::drawSpriteEffects(SpriteId id, const Camera& camera, Vec2 world, Vec2 size, float rotation,
                                    int flipFlags, Color color) {
    const auto flip = static_cast<SDL_RendererFlip>(flipFlags);
    const float brightness = glowWeight(color);
    if (effects_.glow > 0.0f && brightness > 0.0f) {
        // The glow adds light in the sprite's own colour around it, as bright things bloom.
        SDL_Texture* dot = spriteTexture(SpriteId::GlowDot);
        const float diameter = kGlowScale * std::max(size.x, size.y);
        SDL_SetTextureBlendMode(dot, software_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD);
        tint(dot, color.withAlpha(color.a * effects_.glow * brightness));
        const ReadyCopies::Request copy{.tint =
                                            packed(color.withAlpha(color.a * effects_.glow * brightness))};
        drawCentred(dot, camera, world, {diameter, diameter}, 0.0f, SDL_FLIP_NONE, &copy);
        SDL_SetTextureBlendMode(dot, SDL_BLENDMODE_BLEND);
    }
    if (effects_.fringe <= 0.0f) {
        return;
    }
    const Vec2 screen{static_cast<float>(outputWidth_), static_cast<float>(outputHeight_)};
    const Vec2 offset = fringeOffset(camera.worldToScreen(world), screen, effects_.fringe);
    if (std::hypot(offset.x, offset.y) < kMinimumGhostOffset) {
        return;
    }
    // Ghosts go under the sprite, so its own colours stay true and only its edges split.
    const Vec2 worldOffset{offset.x / camera.pixelsPerUnit(), offset.y / camera.pixelsPerUnit()};
    const auto ghost = [&](Color ghostColor, float side) {
        // A white sprite tinted: the software renderer keeps a ready copy in the ghost's colour.
        drawSpriteCentred(id, ghostColor.withAlpha(ghostColor.a * color.a), camera,
                          {world.x + side * worldOffset.x, world.y + side * worldOffset.y}, size, rotation,
                          flip);
    };
    ghost(kOuterGhost, 1.0f);
    if (effects_.fringeBothSides) {
        ghost(kInnerGhost, -1.0f);
    }
}

void SdlRenderer::drawLine(const LineRenderer& line, const Camera& camera) {
    const auto points = line.points();
    if (points.empty()) {
        return;
    }
    if (line.dotSpacing() > 0.0f) {
        drawDottedLine(line, camera);
        return;
    }
    const float ppu = camera.pixelsPerUnit();
    const float height = static_cast<float>(outputHeight_);
    const auto along = [&](std::size_t i) {
        return points.size() > 1 ? static_cast<float>(i) / static_cast<float>(points.size() - 1) : 0.0f;
    };
    const auto widthAt = [&](std::size_t i) {
        return (line.startWidth() + (line.endWidth() - line.startWidth()) * along(i)) * ppu;
    };
    const auto colorAt = [&](std::size_t i) { return lerp(line.color(), line.endColor(), along(i)); };
    const auto toPixels = [&](Vec2 world) {
        const Vec2 s = camera.worldToScreen(world);
        return SDL_FPoint{s.x, height - s.y};
    };
    vertices_.clear();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const SDL_FPoint a = toPixels(points[i]);
        const SDL_FPoint b = toPixels(points[i + 1]);
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float length = std::hypot(dx, dy);
        if (length < 1e-3f) {
            continue;
        }
        const float nx = -dy / length;
        const float ny = dx / length;
        const float ha = widthAt(i) * 0.5f;
        const float hb = widthAt(i + 1) * 0.5f;
        const SDL_Color ca = toSdl(colorAt(i));
        const SDL_Color cb = toSdl(colorAt(i + 1));
        const SDL_Vertex quad[4] = {{{a.x + nx * ha, a.y + ny * ha}, ca, {0.0f, 0.0f}},
                                    {{a.x - nx * ha, a.y - ny * ha}, ca, {0.0f, 0.0f}},
                                    {{b.x + nx * hb, b.y + ny * hb}, cb, {0.0f, 0.0f}},
                                    {{b.x - nx * hb, b.y - ny * hb}, cb, {0.0f, 0.0f}}};
        for (const int corner : {0, 1, 2, 1, 3, 2}) {
            vertices_.push_back(quad[corner]);
        }
    }
    if (!vertices_.empty()) {
        // Untextured geometry blends by the draw blend mode, which the last fill may have turned off.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr,
                           0);
    }
    // Round joints and ends: a disc the line's width across at every point. A see-through line gets
    // only its round start: discs over its joints would show as beads where they overlap it.
    const bool oneColor = line.color() == line.endColor();
    const bool opaque = line.color().a >= 1.0f && line.endColor().a >= 1.0f;
    for (std::size_t i = 0; i < (opaque ? points.size() : 1); ++i) {
        // The disc sprite leaves a small margin, so it is drawn a little larger than the width.
        const float diameter = widthAt(i) * 1.04f;
        drawSpriteCentred(SpriteId::Circle, oneColor ? line.color() : colorAt(i), camera, points[i],
                          {diameter, diameter}, 0.0f, SDL_FLIP_NONE);
    }
}

void SdlRenderer::drawDottedLine(const LineRenderer& line, const Camera& camera) {
    const auto points = line.points();
    float total = 0.0f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        total += (points[i + 1] - points[i]).length();
    }
    const float ppu = camera.pixelsPerUnit();
    const float spacing = line.dotSpacing();
    // Dots sit at whole multiples of the spacing from the first point, so they hold still while the
    // line's far end moves; width and colour follow the distance along the line.
    const auto dot = [&](Vec2 at, float along) {
        const float t = total > 0.0f ? along / total : 0.0f;
        const float diameter = (line.startWidth() + (line.endWidth() - line.startWidth()) * t) * ppu * 1.04f;
        drawSpriteCentred(SpriteId::Circle, lerp(line.color(), line.endColor(), t), camera, at,
                          {diameter, diameter}, 0.0f, SDL_FLIP_NONE);
    };
    dot(points[0], 0.0f);
    float walked = 0.0f;
    float next = spacing;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 from = points[i];
        const Vec2 step = points[i + 1] - from;
        const float length = step.length();
        while (length > 0.0f && next <= walked + length) {
            const float k = (next - walked) / length;
            dot({from.x + step.x * k, from.y + step.y * k}, next);
            next += spacing;
        }
        walked += length;
    }
}

void SdlRenderer::drawParticles(const ParticleSystem& system, const Camera& camera) {
    const ParticleSettings& settings = system.settings();
    const float ppu = camera.pixelsPerUnit();
    const Particle* particles = system.particles();
    for (int i = 0; i < system.particleCount(); ++i) {
        const Particle& particle = particles[i];
        const float t = particle.age / particle.lifetime;
        const float size = particle.startSize * (1.0f + (settings.endSizeFactor - 1.0f) * t) * ppu;
        const float alpha = particle.color.a * (1.0f + (settings.endAlphaFactor - 1.0f) * t);
        drawSpriteCentred(settings.sprite, particle.color.withAlpha(alpha), camera, particle.position,
                          {size, size}, particle.rotation, SDL_FLIP_NONE);
    }
}

void SdlRenderer::drawWorldText(const TextLabel& label, const Camera& camera, float alpha, float textScale) {
    TextTexture& entry = labels_[label.id()];
    if (!refreshText(entry, label.text(), label.bold(), kWorldTextPixels, label.version(),
                     label.alignment())) {
        return;
    }
    const GameObject& object = label.gameObject();
    // Large text may take up to this share of the view's width.
    constexpr float kRoomShare = 0.9f;
    const float ppu = camera.pixelsPerUnit();
    const float height = label.worldHeight(textScale, static_cast<float>(entry.width) / kWorldTextPixels,
                                           kRoomShare * static_cast<float>(outputWidth_) / ppu);
    const float k = height * ppu / static_cast<float>(kWorldTextPixels);
    const Vec2 size{static_cast<float>(entry.width) * k, static_cast<float>(entry.height) * k};
    Vec2 world = object.renderPosition(alpha);
    // The object's position is the text's left end, middle or right end.
    const float shift = label.alignment() == TextAlignment::Left    ? 0.5f
                        : label.alignment() == TextAlignment::Right ? -0.5f
                                                                    : 0.0f;
    world.x += shift * size.x / camera.pixelsPerUnit();
    tint(entry.texture, label.drawColor());
    drawCentred(entry.texture, camera, world, size, object.renderRotation(alpha), SDL_FLIP_NONE);
}

// [SECTION] Post-processing

void SdlRenderer::drawVignette(const VignetteSettings& vignette) {
    // At intensity 1 the edges would be fully black; the game's intensities stay well under it.
    const float strength = std::clamp(vignette.intensity * 1.6f, 0.0f, 1.0f);
    const int level = static_cast<int>(std::lround(strength * static_cast<float>(kVignetteLevels)));
    if (level == 0) {
        return;
    }
    if (SDL_Surface* picture = softwareSurface()) {
        // In software the strips' blend is a quarter of a frame: darkening the picture's border in
        // place, row by row, does the same for a fraction of it.
        const std::vector<std::uint8_t> alpha =
            edgeShadeAlpha(vignetteDepth(), ScreenEdge::Top,
                           static_cast<float>(level) / static_cast<float>(kVignetteLevels));
        SDL_RenderFlush(renderer_);
        if (SDL_LockSurface(picture) == 0) {
            darkenBorder(static_cast<std::uint32_t*>(picture->pixels), picture->pitch / 4, picture->w,
                         picture->h, alpha);
            SDL_UnlockSurface(picture);
            return;
        }
    }
    ensureEdgeShades(level);
    // The strips overlap in the corners, which darken the most, as a lens's corners do.
    const int depth = vignetteDepth();
    const SDL_Rect places[] = {{0, 0, outputWidth_, depth},
                               {0, outputHeight_ - depth, outputWidth_, depth},
                               {0, 0, depth, outputHeight_},
                               {outputWidth_ - depth, 0, depth, outputHeight_}};
    const Uint8 fade =
        software_ ? 255 : channel(static_cast<float>(level) / static_cast<float>(kVignetteLevels));
    for (std::size_t i = 0; i < edgeShades_.size(); ++i) {
        if (edgeShades_[i] != nullptr) {
            SDL_SetTextureAlphaMod(edgeShades_[i], fade);
            SDL_RenderCopy(renderer_, edgeShades_[i], nullptr, &places[i]);
        }
    }
}

SDL_Surface* SdlRenderer::softwareSurface() {
    if (!software_) {
        return nullptr;
    }
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    SDL_Surface* picture = window != nullptr ? SDL_GetWindowSurface(window) : ownSurface_;
    // Only a picture of four-byte pixels the renderer's size is drawn on.
    if (picture == nullptr || picture->format->BytesPerPixel != 4 || picture->w != outputWidth_ ||
        picture->h != outputHeight_) {
        return nullptr;
    }
    return picture;
}

// [SECTION] The interface

void SdlRenderer::drawInterface(const RenderSystem& system) {
    sortInto(system.interfaceItems());
    const Vec2 screen = system.screenSize();
    const float scale = system.uiScale();
    for (const DrawItem& item : sorted_) {
        const Graphic* graphic = asGraphic(item);
        if (graphic->drawColor().a <= 0.0f) {
            // Faded out (the overlay between runs, a hidden pop-up): blending it would change nothing.
            continue;
        }
        const UiRect* layout = graphic->gameObject().getComponent<UiRect>();
        const ScreenRect rect =
            layout != nullptr ? layout->screenRect(screen, scale) : ScreenRect{{}, screen};
        if (item.kind == DrawKind::Image) {
            drawImage(*static_cast<const Image*>(graphic), rect.scaledAboutMiddle(graphic->stateScale()));
        } else if (item.kind == DrawKind::Text) {
            drawScreenText(*static_cast<const TextLabel*>(graphic), rect, scale, system.textScale());
        }
    }
}

void SdlRenderer::drawImage(const Image& image, const ScreenRect& rect) {
    const SDL_FRect dst{rect.min.x, static_cast<float>(outputHeight_) - rect.max().y, rect.size.x,
                        rect.size.y};
    const Color color = image.drawColor();
    if (image.sprite() == SpriteId::None) {
        const SDL_Color c = toSdl(color);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    if (plateCornerUnits(image.sprite()) > 0.0f) {
        drawPlate(image.sprite(), dst, color);
        if (image.sprite() == SpriteId::Plate && image.edgeColor().a > 0.0f) {
            drawPlate(SpriteId::PlateEdge, dst, image.shown(image.edgeColor()));
        }
        return;
    }
    SDL_Texture* texture = sizedSprite(image.sprite(), static_cast<int>(std::lround(rect.size.x)),
                                       static_cast<int>(std::lround(rect.size.y)), unitPixels());
    if (texture != nullptr) {
        tint(texture, color);
        // Sprites turn with their object about the rectangle's middle (the lobby's figure spins).
        const float rotation = image.gameObject().rotation();
        if (rotation == 0.0f) {
            SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        } else {
            SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -rotation, nullptr, SDL_FLIP_NONE);
        }
    }
}

void SdlRenderer::drawPlate(SpriteId id, const SDL_FRect& dst, Color color) {
    // A plate is the same at any size but for its straight middle, so it is drawn in nine pieces from
    // a small square of it: its corners as they are, the sides and the middle stretched. A card then
    // costs no more to make than a button. The corners reach as far in as they are meant to, but no
    // further than the plate's shorter side allows; a texel of straight edge more on each side keeps
    // the stretched pieces from blending with the curve.
    const float units = plateCornerUnits(id);
    const float reach = std::min(units * unitPixels(), 0.5f * std::min(dst.w, dst.h) - 2.0f);
    if (reach < 1.0f) {
        // Too small to cut up: drawn whole at its size.
        if (SDL_Texture* whole = sizedSprite(id, static_cast<int>(std::lround(dst.w)),
                                             static_cast<int>(std::lround(dst.h)), unitPixels())) {
            tint(whole, color);
            SDL_RenderCopyF(renderer_, whole, nullptr, &dst);
        }
        return;
    }
    const int corner = static_cast<int>(std::ceil(reach)) + 1;
    const int side = nineSliceSide(corner);
    SDL_Texture* texture = sizedSprite(id, side, side, reach / units);
    if (texture == nullptr) {
        return;
    }
    tint(texture, color);
    // A top rim lies in the top row of pieces only: the rest of it is clear.
    const std::size_t pieces = id == SpriteId::PlateEdge ? 3 : 9;
    const std::array<NineSlicePiece, 9> cut = nineSlice(corner, dst.w, dst.h);
    for (const NineSlicePiece& piece : std::span(cut).first(pieces)) {
        const auto& [sx, sy, sw, sh] = piece.source;
        const auto& [x, y, w, h] = piece.target;
        if (w > 0.0f && h > 0.0f) {
            const SDL_Rect source{sx, sy, sw, sh};
            const SDL_FRect target{dst.x + x, dst.y + y, w, h};
            SDL_RenderCopyF(renderer_, texture, &source, &target);
        }
    }
}

void SdlRenderer::drawScreenText(const TextLabel& label, const ScreenRect& rect, float uiScale,
                                 float textScale) {
    TextTexture& entry = labels_[label.id()];
    int pixels = label.pixelSize(uiScale);
    if (textScale > 1.0f) {
        // Measuring is dear: the fitted size is worked out again only when what it depends on changes.
        if (entry.fitVersion != label.version() || entry.fitUiScale != uiScale ||
            entry.fitTextScale != textScale || entry.fitRoom != rect.size || entry.fitPixels == 0) {
            entry.fitPixels =
                label.shownPixelSize(uiScale, textScale, rect.size, [&](const std::string& text, int size) {
                    return fonts_.measure(text, label.bold(), size);
                });
            entry.fitVersion = label.version();
            entry.fitUiScale = uiScale;
            entry.fitTextScale = textScale;
            entry.fitRoom = rect.size;
        }
        pixels = entry.fitPixels;
    }
    if (!refreshText(entry, label.text(), label.bold(), pixels, label.version(), label.alignment())) {
        return;
    }
    const ScreenRect placed =
        label.placeText(rect, {static_cast<float>(entry.width), static_cast<float>(entry.height)});
    const SDL_FRect dst{placed.min.x, static_cast<float>(outputHeight_) - placed.max().y, placed.size.x,
                        placed.size.y};
    tint(entry.texture, label.drawColor());
    SDL_RenderCopyF(renderer_, entry.texture, nullptr, &dst);
}

void SdlRenderer::drawOverlayText(std::string_view text) {
    if (text != overlayText_) {
        overlayText_.assign(text);
        ++overlayVersion_;
    }
    const Vec2 screen{static_cast<float>(outputWidth_), static_cast<float>(outputHeight_)};
    if (!refreshText(overlay_, overlayText_, false, readoutPixelSize(screen), overlayVersion_)) {
        return;
    }
    const ScreenRect box =
        readoutBox({static_cast<float>(overlay_.width), static_cast<float>(overlay_.height)});
    const float top = screen.y - box.max().y;
    const SDL_FRect back{box.min.x, top, box.size.x, box.size.y};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 160);
    SDL_RenderFillRectF(renderer_, &back);
    const SDL_FRect dst{box.min.x + 4.0f, top + 2.0f, static_cast<float>(overlay_.width),
                        static_cast<float>(overlay_.height)};
    tint(overlay_.texture, Color{1.0f, 1.0f, 0.6f, 1.0f});
    SDL_RenderCopyF(renderer_, overlay_.texture, nullptr, &dst);
}

// [SECTION] Text

bool SdlRenderer::refreshText(TextTexture& entry, const std::string& text, bool bold, int pixelSize,
                              std::uint32_t version, TextAlignment alignment) {
    if (entry.version == version && entry.pixelSize == pixelSize && entry.alignment == alignment) {
        return entry.texture != nullptr;
    }
    entry.alignment = alignment;
    SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    entry.version = version;
    entry.pixelSize = pixelSize;
    entry.width = 0;
    entry.height = 0;
    // White text, so the label's colour can be applied (and changed) when drawing.
    SDL_Surface* surface = fonts_.render(text, bold, pixelSize, alignment);
    if (surface == nullptr) {
        return false;
    }
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (entry.texture != nullptr) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    return entry.texture != nullptr;
}

void SdlRenderer::releaseLabels(RenderSystem& system) {
    for (const std::uint64_t id : system.releasedLabels()) {
        const auto found = labels_.find(id);
        if (found != labels_.end()) {
            SDL_DestroyTexture(found->second.texture);
            labels_.erase(found);
        }
    }
    system.releasedLabels().clear();
}

} // namespace platform
