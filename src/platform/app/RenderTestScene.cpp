/*
 * Builds a scene from fixed positions, sizes and colours and runs it through the main loop, so
 * that a screenshot can be checked. The entry point checks the name, opens the back end, gives the
 * engine its render system and input source, adds the objects, wakes them and loops. The order of
 * its locals matters, since they are destroyed in reverse: the engine first, then the render
 * system, then the back end whose input source the engine was given.
 */
#include "platform/app/RenderTestScene.h"

#include "platform/app/MainLoop.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

#include <array>

namespace platform {

namespace {

// The fixed size of 1.5 leaves gaps in the middle row: its centres are 2 apart, so the square
// covers x from -0.75 to 0.75 and the triangle's box starts at 1.25.
void addSprite(Scene& scene, SpriteId sprite, Vec2 position, Color color, float rotation = 0.0f) {
    GameObject& object = scene.createObject("sprite");
    object.setPosition(position);
    object.setRotation(rotation);
    auto& renderer = object.addComponent<SpriteRenderer>(sprite);
    renderer.setColor(color);
    renderer.setSize({1.5f, 1.5f});
}

void buildScene(Scene& scene) {
    GameObject& cameraObject = scene.createObject("camera");
    cameraObject.addComponent<Camera>().setOrthographicSize(5.0f);

    // Three solid shapes across the middle: red, green, blue from left to right.
    addSprite(scene, SpriteId::Circle, {-2.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    addSprite(scene, SpriteId::Square, {0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 1.0f});
    addSprite(scene, SpriteId::Triangle, {2.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
    // The rest of the sprite set in a row below, for looking at.
    const std::array<SpriteId, 9> gallery{SpriteId::Pentagon, SpriteId::Heart,     SpriteId::Blob,
                                          SpriteId::Ring,     SpriteId::Spike,     SpriteId::GlowDot,
                                          SpriteId::FaceEyes, SpriteId::FaceHappy, SpriteId::FaceAngry};
    for (std::size_t i = 0; i < gallery.size(); ++i) {
        // Index 4 of the nine is centred on x = 0: index 0 lands at -2.4 and index 8 at 2.4. The
        // step of 0.6 leaves 0.1 between neighbours 0.5 wide. A change in the number of sprites
        // needs the 4.0 changed too.
        const float x = (static_cast<float>(i) - 4.0f) * 0.6f;
        GameObject& object = scene.createObject("gallery");
        object.setPosition({x, -1.6f});
        auto& renderer = object.addComponent<SpriteRenderer>(gallery[i]);
        renderer.setSize({0.5f, 0.5f});
        renderer.setColor({1.0f, 0.85f, 0.3f, 1.0f});
    }

    GameObject& lineObject = scene.createObject("line");
    auto& line = lineObject.addComponent<LineRenderer>();
    // The first two segments lie flat at y = -3; the third climbs one unit over five, so the line
    // also shows a bend, at x = 1.
    const std::array<Vec2, 4> points{Vec2{-6.0f, -3.0f}, Vec2{-1.0f, -3.0f}, Vec2{1.0f, -3.0f},
                                     Vec2{6.0f, -2.0f}};
    line.setPositions(points);
    line.setStartWidth(0.3f);
    line.setColor({1.0f, 1.0f, 0.0f, 1.0f});

    // Particles that stay where they are born, so the picture is the same on every run.
    ParticleSettings still;
    still.looping = true;
    // Equal lower and upper bounds leave no spread in lifetime, speed or size, and end factors of
    // 1 keep a particle's size and opacity as they began.
    still.lifetimeMin = 10.0f;
    still.lifetimeMax = 10.0f;
    still.speedMin = 0.0f;
    still.speedMax = 0.0f;
    still.sizeMin = 1.0f;
    still.sizeMax = 1.0f;
    still.endSizeFactor = 1.0f;
    still.endAlphaFactor = 1.0f;
    still.sprite = SpriteId::Circle;
    still.startColor = {1.0f, 0.0f, 1.0f, 1.0f};
    still.bursts.push_back({0.0f, 5});
    GameObject& burst = scene.createObject("particles");
    burst.setPosition({0.0f, 3.0f});
    burst.addComponent<ParticleSystem>(still);
    // And a lively fountain beside them.
    ParticleSettings fountain;
    fountain.looping = true;
    fountain.ratePerSecond = 80.0f;
    fountain.arcWidth = 60.0f;
    fountain.gravity = {0.0f, -4.0f};
    fountain.startColor = {0.4f, 0.9f, 1.0f, 1.0f};
    GameObject& spray = scene.createObject("fountain");
    spray.setPosition({-2.0f, 2.0f});
    spray.addComponent<ParticleSystem>(fountain);

    GameObject& panel = scene.createObject("panel");
    // Offsets are signed to point inward from the anchor: left and up from this corner, right and
    // down from the top-left one below.
    panel.addComponent<UiRect>(anchors::kBottomRight, Vec2{-20.0f, 20.0f}, Vec2{200.0f, 100.0f});
    panel.addComponent<Image>().setColor({1.0f, 0.5f, 0.0f, 1.0f});

    GameObject& blocks = scene.createObject("blocks");
    blocks.addComponent<UiRect>(anchors::kTopLeft, Vec2{20.0f, -20.0f}, Vec2{300.0f, 60.0f});
    // Full-block characters give a solid patch of text to check.
    auto& blockText = blocks.addComponent<TextLabel>("\u2588\u2588\u2588", 48.0f);
    blockText.setAlignment(TextAlignment::Left);

    GameObject& title = scene.createObject("title");
    title.addComponent<UiRect>(anchors::kTop, Vec2{0.0f, -100.0f}, Vec2{600.0f, 60.0f});
    auto& titleText = title.addComponent<TextLabel>("Skyfling render test", 40.0f);
    titleText.setBold(true);

    GameObject& pop = scene.createObject("pop");
    pop.setPosition({2.0f, 1.4f});
    auto& popText = pop.addComponent<TextLabel>("+250", 0.5f);
    popText.setWorldSpace(true);
    popText.setColor({1.0f, 1.0f, 1.0f, 1.0f});
}

} // namespace

int runRenderTestScene(std::string_view name, const SdlBackendOptions& options, std::uint64_t frames) {
    // Checked before the back end is made, so a wrong name opens no window.
    if (name != "render" && name != "render-post") {
        log("Unknown test scene: " + std::string(name));
        return 2;
    }
    auto backend = SdlBackend::create(options);
    if (!backend) {
        return 1;
    }
    // The render system outlives the engine: components leave its lists as the scene is torn down.
    RenderSystem renderSystem;
    Engine engine;
    engine.services().provide(&renderSystem);
    engine.setInputSource(&backend->inputSource());
    if (name == "render-post") {
        PostProcessProfile& profile = renderSystem.postProcess();
        profile.vignette.intensity = 0.3f;
        profile.chromaticAberration.intensity = 0.7f;
        profile.bloom.enabled = true;
    }
    buildScene(engine.scene());
    if (name == "render-post") {
        // Near the top-right corner, where the colour fringe shows: red outside, blue inside.
        addSprite(engine.scene(), SpriteId::Square, {7.6f, 3.4f}, {1.0f, 1.0f, 1.0f, 1.0f});
    }
    engine.scene().awakenAll();
    RunLimits limits;
    // Zero frames leaves the limit as RunLimits sets it by default.
    if (frames > 0) {
        limits.frames = frames;
    }
    runMainLoop(engine, *backend, limits);
    // The test before the question mark is the whole "or": a run that asked for no screenshot
    // gives 0, and one that asked for it at frame 30 but ended without writing it gives 1.
    return options.screenshotFrame == 0 || backend->screenshotWritten() ? 0 : 1;
}

} // namespace platform
