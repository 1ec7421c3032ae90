// Index: set-up and textures; the frame; the world; post-processing; the interface; text.

#include "platform/render/SdlRenderer.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRasterizer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// World text is drawn from a texture of this line height and scaled to its world size, so zooming
// the camera never rebuilds it.
constexpr int kWorldTextPixels = 64;
constexpr int kVignettePixels = 256;
// Down-scaling factors of the two bloom layers; each is blurred by linear filtering on the way up.
constexpr int kBloomNear = 4;
constexpr int kBloomWide = 16;
// Colour fringe at the screen's edge, as a fraction of its longer side, at intensity 1.
constexpr float kAberrationSpread = 0.012f;

std::uint8_t channel(float value) {
    // Written so that NaN, which fails every comparison, gives 0 rather than an undefined conversion.
    const float held = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
    return static_cast<std::uint8_t>(std::lround(held * 255.0f));
}

SDL_Color toSdl(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

void tint(SDL_Texture* texture, Color c) {
    SDL_SetTextureColorMod(texture, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(texture, channel(c.a));
}

SDL_Texture* textureFrom(SDL_Renderer* renderer, const Pixmap& image) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             image.width, image.height);
    if (texture == nullptr) {
        log(std::string("Could not create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* target(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                             std::max(width, 1), std::max(height, 1));
    if (texture != nullptr) {
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

// A rectangle grown (or shrunk, for negative amounts) about the screen's centre.
SDL_FRect grown(int width, int height, float amount) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float dy = amount * h / w;
    return {-amount, -dy, w + 2.0f * amount, h + 2.0f * dy};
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

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    for (int i = 0; i < kSpriteCount; ++i) {
        spritePixels_[static_cast<std::size_t>(i)] = rasterizeSprite(static_cast<SpriteId>(i));
    }
    vignettePixels_ = rasterizeVignette(kVignettePixels);
    ttfReady_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ttfReady_) {
        log(std::string("Text is unavailable: ") + TTF_GetError());
    }
    createSpriteTextures();
}

SdlRenderer::~SdlRenderer() {
    destroyTextures();
    for (auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
    }
}

void SdlRenderer::createSpriteTextures() {
    for (std::size_t i = 0; i < sprites_.size(); ++i) {
        sprites_[i] = textureFrom(renderer_, spritePixels_[i]);
    }
    vignette_ = textureFrom(renderer_, vignettePixels_);
}

void SdlRenderer::destroyTextures() {
    for (SDL_Texture*& texture : sprites_) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    SDL_DestroyTexture(vignette_);
    vignette_ = nullptr;
    destroyTargets();
    for (auto& [id, entry] : labels_) {
        SDL_DestroyTexture(entry.texture);
    }
    labels_.clear();
    SDL_DestroyTexture(overlay_.texture);
    overlay_ = {};
}

void SdlRenderer::destroyTargets() {
    for (SDL_Texture** texture : {&worldTarget_, &bloomTarget_, &bloomWideTarget_}) {
        SDL_DestroyTexture(*texture);
        *texture = nullptr;
    }
    targetWidth_ = 0;
    targetHeight_ = 0;
}

void SdlRenderer::ensureTargets(int width, int height) {
    if (worldTarget_ != nullptr && width == targetWidth_ && height == targetHeight_) {
        return;
    }
    destroyTargets();
    worldTarget_ = target(renderer_, width, height);
    bloomTarget_ = target(renderer_, width / kBloomNear, height / kBloomNear);
    bloomWideTarget_ = target(renderer_, width / kBloomWide, height / kBloomWide);
    if (worldTarget_ == nullptr) {
        log(std::string("Post-processing is unavailable: ") + SDL_GetError());
    }
    targetWidth_ = width;
    targetHeight_ = height;
}

void SdlRenderer::onTargetsReset() {
    destroyTargets();
}

void SdlRenderer::onDeviceReset() {
    destroyTextures();
    createSpriteTextures();
}

// [SECTION] The frame

void SdlRenderer::draw(Engine& engine, RenderSystem& system) {
    system.setLabelTexturesCached(true);
    releaseLabels(system);
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
    const Vec2 screen{static_cast<float>(outputWidth_), static_cast<float>(outputHeight_)};
    if (screen.x != system.screenSize().x || screen.y != system.screenSize().y) {
        system.setScreenSize(screen);
    }
    const Camera* camera = system.mainCamera();
    const Color background = camera != nullptr ? camera->backgroundColor() : Color{0.0f, 0.0f, 0.0f, 1.0f};
    const bool post = camera != nullptr && system.postProcess().active();
    if (post) {
        ensureTargets(outputWidth_, outputHeight_);
    }
    const bool offscreen = post && worldTarget_ != nullptr;
    SDL_SetRenderTarget(renderer_, offscreen ? worldTarget_ : nullptr);
    const SDL_Color clear = toSdl(background);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    if (camera != nullptr) {
        drawWorld(system, *camera, engine.time().interpolation);
    }
    if (offscreen) {
        SDL_SetRenderTarget(renderer_, nullptr);
        drawPostProcessing(system);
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
            drawWorldText(*static_cast<const TextLabel*>(asGraphic(item)), camera, alpha);
            break;
        case DrawKind::Image:
            break;
        }
    }
}

namespace {

// Draws a texture centred on a world point, or skips it when it lies wholly off screen.
void drawCentred(SDL_Renderer* renderer, SDL_Texture* texture, const Camera& camera, Vec2 world,
                 Vec2 pixelSize, float rotation, SDL_RendererFlip flip, int screenWidth, int screenHeight) {
    const Vec2 centre = camera.worldToScreen(world);
    const float reach = 0.71f * std::max(pixelSize.x, pixelSize.y);
    const float y = static_cast<float>(screenHeight) - centre.y;
    if (centre.x + reach < 0.0f || y + reach < 0.0f || centre.x - reach > static_cast<float>(screenWidth) ||
        y - reach > static_cast<float>(screenHeight)) {
        return;
    }
    const SDL_FRect dst{centre.x - pixelSize.x * 0.5f, y - pixelSize.y * 0.5f, pixelSize.x, pixelSize.y};
    // Our angles turn counter-clockwise with y up; SDL's turn clockwise with y down.
    if (rotation == 0.0f && flip == SDL_FLIP_NONE) {
        // The plain copy is much cheaper on the software renderer.
        SDL_RenderCopyF(renderer, texture, nullptr, &dst);
    } else {
        SDL_RenderCopyExF(renderer, texture, nullptr, &dst, -rotation, nullptr, flip);
    }
}

} // namespace

void SdlRenderer::drawSprite(const SpriteRenderer& sprite, const Camera& camera, float alpha) {
    SDL_Texture* texture = sprites_[static_cast<std::size_t>(sprite.sprite())];
    if (texture == nullptr || sprite.sprite() == SpriteId::None) {
        return;
    }
    const GameObject& object = sprite.gameObject();
    const Vec2 scale = object.lossyScale();
    const float ppu = camera.pixelsPerUnit();
    const Vec2 size{std::abs(sprite.size().x * scale.x) * ppu, std::abs(sprite.size().y * scale.y) * ppu};
    int flip = SDL_FLIP_NONE;
    if (sprite.flipX() != (scale.x < 0.0f)) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (sprite.flipY() != (scale.y < 0.0f)) {
        flip |= SDL_FLIP_VERTICAL;
    }
    tint(texture, sprite.color());
    drawCentred(renderer_, texture, camera, object.renderPosition(alpha), size, object.renderRotation(alpha),
                static_cast<SDL_RendererFlip>(flip), outputWidth_, outputHeight_);
}

void SdlRenderer::drawLine(const LineRenderer& line, const Camera& camera) {
    const auto points = line.points();
    if (points.empty()) {
        return;
    }
    const float ppu = camera.pixelsPerUnit();
    const float height = static_cast<float>(outputHeight_);
    const SDL_Color color = toSdl(line.color());
    const auto widthAt = [&](std::size_t i) {
        const float t =
            points.size() > 1 ? static_cast<float>(i) / static_cast<float>(points.size() - 1) : 0.0f;
        return (line.startWidth() + (line.endWidth() - line.startWidth()) * t) * ppu;
    };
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
        const SDL_Vertex quad[4] = {{{a.x + nx * ha, a.y + ny * ha}, color, {0.0f, 0.0f}},
                                    {{a.x - nx * ha, a.y - ny * ha}, color, {0.0f, 0.0f}},
                                    {{b.x + nx * hb, b.y + ny * hb}, color, {0.0f, 0.0f}},
                                    {{b.x - nx * hb, b.y - ny * hb}, color, {0.0f, 0.0f}}};
        for (const int corner : {0, 1, 2, 1, 3, 2}) {
            vertices_.push_back(quad[corner]);
        }
    }
    if (!vertices_.empty()) {
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr,
                           0);
    }
    // Round joints and ends: a disc the line's width across at every point.
    SDL_Texture* disc = sprites_[static_cast<std::size_t>(SpriteId::Circle)];
    tint(disc, line.color());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The disc sprite leaves a small margin, so it is drawn a little larger than the width.
        const float diameter = widthAt(i) * 1.04f;
        drawCentred(renderer_, disc, camera, points[i], {diameter, diameter}, 0.0f, SDL_FLIP_NONE,
                    outputWidth_, outputHeight_);
    }
}

void SdlRenderer::drawParticles(const ParticleSystem& system, const Camera& camera) {
    const ParticleSettings& settings = system.settings();
    SDL_Texture* texture = sprites_[static_cast<std::size_t>(settings.sprite)];
    if (texture == nullptr) {
        return;
    }
    const float ppu = camera.pixelsPerUnit();
    const Particle* particles = system.particles();
    for (int i = 0; i < system.particleCount(); ++i) {
        const Particle& particle = particles[i];
        const float t = particle.age / particle.lifetime;
        const float size = particle.startSize * (1.0f + (settings.endSizeFactor - 1.0f) * t) * ppu;
        const float alpha = particle.color.a * (1.0f + (settings.endAlphaFactor - 1.0f) * t);
        tint(texture, particle.color.withAlpha(alpha));
        drawCentred(renderer_, texture, camera, particle.position, {size, size}, particle.rotation,
                    SDL_FLIP_NONE, outputWidth_, outputHeight_);
    }
}

void SdlRenderer::drawWorldText(const TextLabel& label, const Camera& camera, float alpha) {
    TextTexture& entry = labels_[label.id()];
    if (!refreshText(entry, label.text(), label.bold(), kWorldTextPixels, label.version())) {
        return;
    }
    const GameObject& object = label.gameObject();
    const float k = label.fontSize() * std::abs(object.lossyScale().y) * camera.pixelsPerUnit() /
                    static_cast<float>(kWorldTextPixels);
    const Vec2 size{static_cast<float>(entry.width) * k, static_cast<float>(entry.height) * k};
    Vec2 world = object.renderPosition(alpha);
    // The object's position is the text's left end, middle or right end.
    const float shift = label.alignment() == TextAlignment::Left    ? 0.5f
                        : label.alignment() == TextAlignment::Right ? -0.5f
                                                                    : 0.0f;
    world.x += shift * size.x / camera.pixelsPerUnit();
    tint(entry.texture, label.drawColor());
    drawCentred(renderer_, entry.texture, camera, world, size, object.renderRotation(alpha), SDL_FLIP_NONE,
                outputWidth_, outputHeight_);
}

// [SECTION] Post-processing

void SdlRenderer::drawPostProcessing(const RenderSystem& system) {
    const PostProcessProfile& profile = system.postProcess();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    const float aberration = std::clamp(profile.chromaticAberration.intensity, 0.0f, 1.0f);
    if (aberration > 0.0f) {
        // Each colour channel added on its own, the red one spread outwards and the blue one inwards,
        // so edges fringe more the further they are from the centre.
        const float spread =
            aberration * kAberrationSpread * static_cast<float>(std::max(outputWidth_, outputHeight_));
        SDL_SetTextureBlendMode(worldTarget_, SDL_BLENDMODE_ADD);
        const SDL_FRect red = grown(outputWidth_, outputHeight_, spread);
        SDL_SetTextureColorMod(worldTarget_, 255, 0, 0);
        SDL_RenderCopyF(renderer_, worldTarget_, nullptr, &red);
        if (profile.chromaticAberration.fastMode) {
            SDL_SetTextureColorMod(worldTarget_, 0, 255, 255);
            SDL_RenderCopy(renderer_, worldTarget_, nullptr, nullptr);
        } else {
            const SDL_FRect blue = grown(outputWidth_, outputHeight_, -spread);
            SDL_SetTextureColorMod(worldTarget_, 0, 255, 0);
            SDL_RenderCopy(renderer_, worldTarget_, nullptr, nullptr);
            SDL_SetTextureColorMod(worldTarget_, 0, 0, 255);
            SDL_RenderCopyF(renderer_, worldTarget_, nullptr, &blue);
        }
        SDL_SetTextureColorMod(worldTarget_, 255, 255, 255);
    } else {
        SDL_SetTextureBlendMode(worldTarget_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, worldTarget_, nullptr, nullptr);
    }

    if (profile.bloom.enabled && bloomTarget_ != nullptr && bloomWideTarget_ != nullptr) {
        // Shrinking with linear filtering averages neighbours; stretching back blurs them again.
        SDL_SetTextureBlendMode(worldTarget_, SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(renderer_, bloomTarget_);
        SDL_RenderCopy(renderer_, worldTarget_, nullptr, nullptr);
        SDL_SetTextureBlendMode(bloomTarget_, SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(renderer_, bloomWideTarget_);
        SDL_RenderCopy(renderer_, bloomTarget_, nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
        const std::uint8_t strength = channel(profile.bloom.intensity * 0.5f);
        for (SDL_Texture* layer : {bloomTarget_, bloomWideTarget_}) {
            SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_ADD);
            SDL_SetTextureColorMod(layer, strength, strength, strength);
            SDL_RenderCopy(renderer_, layer, nullptr, nullptr);
        }
    }

    const float vignette = std::clamp(profile.vignette.intensity, 0.0f, 1.0f);
    if (vignette > 0.0f && vignette_ != nullptr) {
        SDL_SetTextureAlphaMod(vignette_, channel(vignette * 1.6f));
        SDL_RenderCopy(renderer_, vignette_, nullptr, nullptr);
    }
}

// [SECTION] The interface

void SdlRenderer::drawInterface(const RenderSystem& system) {
    sortInto(system.interfaceItems());
    const Vec2 screen = system.screenSize();
    const float scale = system.uiScale();
    for (const DrawItem& item : sorted_) {
        const Graphic* graphic = asGraphic(item);
        const UiRect* layout = graphic->gameObject().getComponent<UiRect>();
        const ScreenRect rect =
            layout != nullptr ? layout->screenRect(screen, scale) : ScreenRect{{}, screen};
        if (item.kind == DrawKind::Image) {
            drawImage(*static_cast<const Image*>(graphic), rect);
        } else if (item.kind == DrawKind::Text) {
            drawScreenText(*static_cast<const TextLabel*>(graphic), rect, scale);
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
    SDL_Texture* texture = sprites_[static_cast<std::size_t>(image.sprite())];
    if (texture != nullptr) {
        tint(texture, color);
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    }
}

void SdlRenderer::drawScreenText(const TextLabel& label, const ScreenRect& rect, float uiScale) {
    const int pixels = std::max(1, static_cast<int>(std::lround(label.fontSize() * uiScale)));
    TextTexture& entry = labels_[label.id()];
    if (!refreshText(entry, label.text(), label.bold(), pixels, label.version())) {
        return;
    }
    const float k = std::abs(label.gameObject().localScale().y);
    const float w = static_cast<float>(entry.width) * k;
    const float h = static_cast<float>(entry.height) * k;
    float x = rect.min.x + (rect.size.x - w) * 0.5f;
    if (label.alignment() == TextAlignment::Left) {
        x = rect.min.x;
    } else if (label.alignment() == TextAlignment::Right) {
        x = rect.max().x - w;
    }
    const float top = static_cast<float>(outputHeight_) - rect.max().y + (rect.size.y - h) * 0.5f;
    const SDL_FRect dst{x, top, w, h};
    tint(entry.texture, label.drawColor());
    SDL_RenderCopyF(renderer_, entry.texture, nullptr, &dst);
}

void SdlRenderer::drawOverlayText(std::string_view text) {
    if (text != overlayText_) {
        overlayText_.assign(text);
        ++overlayVersion_;
    }
    if (!refreshText(overlay_, overlayText_, false, std::max(12, outputHeight_ / 45), overlayVersion_)) {
        return;
    }
    const SDL_FRect back{4.0f, 4.0f, static_cast<float>(overlay_.width + 8),
                         static_cast<float>(overlay_.height + 4)};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 160);
    SDL_RenderFillRectF(renderer_, &back);
    const SDL_Rect dst{8, 6, overlay_.width, overlay_.height};
    tint(overlay_.texture, Color{1.0f, 1.0f, 0.6f, 1.0f});
    SDL_RenderCopy(renderer_, overlay_.texture, nullptr, &dst);
}

// [SECTION] Text

TTF_Font* SdlRenderer::font(bool bold, int pixelSize) {
    const int key = pixelSize * 2 + (bold ? 1 : 0);
    const auto found = fonts_.find(key);
    if (found != fonts_.end()) {
        return found->second;
    }
    const char* file = bold ? SKYFLING_FONT_DIR "/DejaVuSans-Bold.ttf" : SKYFLING_FONT_DIR "/DejaVuSans.ttf";
    TTF_Font* opened = TTF_OpenFont(file, pixelSize);
    if (opened == nullptr) {
        log(std::string("Could not open the font ") + file + ": " + TTF_GetError());
    }
    fonts_[key] = opened;
    return opened;
}

bool SdlRenderer::refreshText(TextTexture& entry, const std::string& text, bool bold, int pixelSize,
                              std::uint32_t version) {
    if (entry.version == version && entry.pixelSize == pixelSize) {
        return entry.texture != nullptr;
    }
    SDL_DestroyTexture(entry.texture);
    entry = {nullptr, version, pixelSize, 0, 0};
    TTF_Font* face = ttfReady_ && !text.empty() ? font(bold, pixelSize) : nullptr;
    if (face == nullptr) {
        return false;
    }
    // White text, so the label's colour can be applied (and changed) when drawing.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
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
