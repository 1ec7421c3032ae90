// The customisation screen: a large preview of the player's look beside (landscape) or above
// (portrait) three rows of choices: colours, shapes and faces, and a message line at the bottom.

#include "game/LobbyTabs.h"
#include "menus/SceneKit.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ResponsiveLayout.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "presentation/InterfaceLook.h"
#include "save/Colors.h"
#include "save/ShapeTable.h"
#include "shop/CustomizeTab.h"
#include "shop/TileShake.h"

#include <algorithm>
#include <array>

namespace Game {
namespace {

namespace anchors = platform::anchors;
using platform::GameObject;
using platform::SpriteId;
using platform::Vec2;

// Column count of each row. It sizes the buttons, fixes the length of the colour list and bounds
// the index into kShapeSprites and kFaceSprites, so both tables need at least this many entries.
constexpr int kChoices = 6;
const platform::Color kFaceDisc{0.5f, 0.56f, 0.7f, 0.45f};
const platform::Color kLock{1.0f, 1.0f, 1.0f, 0.92f};
constexpr float kSectionLabel = 28.0f;
constexpr float kMessageHeight = 32.0f;

// One heading with its buttons. The pointers refer to objects the scene creates; a Row does not
// own them.
struct Row {
    GameObject* label = nullptr;
    GameObject* parent = nullptr;
    std::vector<GameObject*> buttons;
    /// Colour swatches are smaller than their slot, so that their ring fits around them.
    bool swatches = false;
};

// Collects what the layout has to place. The builder fills it first and then copies it into the
// layout callback, so a later change to the builder's own copy would not reach the layout.
struct CustomizeParts {
    TabFrame frame;
    GameObject* preview = nullptr;
    GameObject* shape = nullptr;
    GameObject* message = nullptr;
    std::array<Row, 3> rows;
};

// Creates the heading and the button container as siblings under the safe area, so the container
// holds buttons only. Nothing is positioned here; layOutRow does that, and the caller fills the
// button list.
Row row(platform::Scene& scene, GameObject& safe, const std::string& name, const char* heading) {
    Row r;
    platform::TextLabel& label =
        SceneKit::text(scene, name + " Label", safe, 22.0f, platform::TextAlignment::Left, kTabContentOrder);
    label.setText(heading);
    label.setColor(kTabSecondaryText);
    r.label = &label.gameObject();
    r.parent = &scene.createObject(name, &safe);
    r.parent->addComponent<platform::UiRect>();
    return r;
}

// A shape or face button: child 0 the picture tinted to show the choice, child 1 the lock; it shakes
// when pressed while locked.
GameObject& choiceButton(platform::Scene& scene, GameObject& parent, const std::string& name,
                         SpriteId picture, std::function<void()> onClick) {
    GameObject& button =
        SceneKit::plateButton(scene, name, &parent, SpriteId::Panel, kTabPlateOrder, std::move(onClick));
    SceneKit::image(scene, "Picture", &button, picture, Player::Colors::fadedColor.Color().toPlatform(),
                    kTabContentOrder + 1);
    SceneKit::image(scene, "Lock", &button, SpriteId::Lock, kLock, kTabContentOrder + 2);
    button.addComponent<TileShake>();
    return button;
}

// The origin is the top left of the heading, with y falling down the screen. The size is that of a
// slot, which a swatch does not fill.
void layOutRow(const Row& r, Vec2 origin, float width, float size, float gap) {
    SceneKit::place(*r.label, anchors::kTopLeft, origin, {width, kSectionLabel});
    SceneKit::place(*r.parent, anchors::kTopLeft, {origin.x, origin.y - kSectionLabel - gap * 0.5f},
                    {width, size});
    const float button = r.swatches ? size * 0.72f : size;
    for (std::size_t i = 0; i < r.buttons.size(); ++i) {
        GameObject& b = *r.buttons[i];
        // A smaller button is centred in its slot. With size 96 and gap 10, a swatch is 69.12 wide
        // and inset by 13.44, so the second one starts at 106 + 13.44 = 119.44.
        const float x = static_cast<float>(i) * (size + gap) + (size - button) * 0.5f;
        SceneKit::place(b, anchors::kLeft, {x, 0.0f}, {button, button});
        for (std::size_t c = 0; c < b.childCount(); ++c) {
            GameObject& child = b.child(c);
            // Children are told apart by object name, so renaming "Lock" or "Ring" where they are
            // created would give them the picture's size and place.
            const std::string& n = child.name();
            if (n == "Lock") {
                SceneKit::place(child, anchors::kBottomRight, {-size * 0.06f, size * 0.06f},
                                {size * 0.4f, size * 0.4f});
            } else if (n == "Ring") {
                // The colour swatch is the button; its ring reaches a little past it.
                SceneKit::place(child, anchors::kCenter, {}, {size, size});
            } else {
                // Takes both the picture and the disc behind a face, which therefore share one
                // size and centre.
                SceneKit::place(child, anchors::kCenter, {}, {size * 0.62f, size * 0.62f});
            }
        }
    }
}

// Works everything out afresh from the reference size and keeps no state between calls, so it can
// run again after each change of window shape.
void layOutCustomize(const CustomizeParts& parts, Vec2 reference) {
    const ScreenFrame frame = screenFrame(reference);
    const Vec2 safe = frame.safe;
    const float u = frame.unit;
    layOutTabFrame(parts.frame, frame);
    const float top = kTabHeaderHeight + 3.0f * u;
    const float gap = 2.0f * u;
    // The height left between the header and the message line, less a margin of two units.
    const float available = safe.y - top - kMessageHeight - 2.0f * u;
    // Fits six buttons and five gaps into the width, with a ceiling of 96. With a gap of 10, a
    // width of 500 gives (500 - 50) / 6 = 75, while 700 would give 108.3 and is held at 96.
    const auto buttonSize = [gap](float width) {
        return std::min(96.0f,
                        (width - static_cast<float>(kChoices - 1) * gap) / static_cast<float>(kChoices));
    };
    float preview = 0.0f;
    Vec2 rowsOrigin;
    float rowsWidth = 0.0f;
    float size = 0.0f;
    if (frame.portrait) {
        preview = std::min({safe.x * 0.6f, 380.0f, available * 0.45f});
        size = buttonSize(safe.x);
        // Measured from the final button size, so when the ceiling applies the row is narrower
        // than the safe area and the spare width is split between both sides.
        rowsWidth = static_cast<float>(kChoices) * size + static_cast<float>(kChoices - 1) * gap;
        // The tall screen leaves room: the preview and the rows sit in the middle of it.
        const float rows = 3.0f * (kSectionLabel + gap * 0.5f + size) + 6.0f * u;
        // Half the spare height, never negative, so content that is too tall starts at the
        // header's foot instead of sliding up under it. With u = 5, size 96, preview 380 and 1000
        // available, the rows take 417 and the drop is (1000 - 380 - 20 - 417) / 2 = 91.5.
        const float drop = std::max(0.0f, (available - preview - 4.0f * u - rows) * 0.5f);
        SceneKit::place(*parts.preview, anchors::kTop, {0.0f, -top - drop}, {preview, preview});
        rowsOrigin = {(safe.x - rowsWidth) * 0.5f, -(top + drop + preview + 4.0f * u)};
    } else {
        preview = std::min(available, safe.x * 0.34f);
        // The preview is sized first; the buttons share the width that it and the four-unit space
        // leave.
        size = buttonSize(safe.x - preview - 4.0f * u);
        rowsWidth = static_cast<float>(kChoices) * size + static_cast<float>(kChoices - 1) * gap;
        // The preview and the rows together, centred across the screen.
        const float left = (safe.x - (preview + 4.0f * u + rowsWidth)) * 0.5f;
        SceneKit::place(*parts.preview, anchors::kTopLeft, {left, -top}, {preview, preview});
        rowsOrigin = {left + preview + 4.0f * u, -top};
    }
    SceneKit::place(*parts.shape, anchors::kCenter, {}, {preview * 0.62f, preview * 0.62f});
    for (const Row& r : parts.rows) {
        layOutRow(r, rowsOrigin, rowsWidth, size, gap);
        // Steps down by exactly what layOutRow used, plus three units between rows: 28 + 5 + 96 +
        // 15 = 144 for u = 5 and size 96.
        rowsOrigin.y -= kSectionLabel + gap * 0.5f + size + 3.0f * u;
    }
    SceneKit::place(*parts.message, anchors::kBottomLeft, {}, {safe.x, kMessageHeight});
}

} // namespace

// Builds the objects, hands the tab component what it works on, and installs the layout last, once
// every row is complete.
GameObject& buildCustomizeTab(platform::Scene& scene, Menus::RunScreens& screens) {
    CustomizeParts parts;
    parts.frame = buildTabFrame(scene, screens, "Customize", "CUSTOMIZE");
    GameObject& root = *parts.frame.root;
    GameObject& safe = *parts.frame.safe;
    // The click handlers below hold this component by reference, so it must live as long as the
    // buttons can be pressed.
    auto& tab = root.addComponent<CustomizeTab>();

    parts.preview = &SceneKit::image(scene, "Preview", &safe, SpriteId::Panel, kTabWhite, kTabPlateOrder);
    parts.shape =
        &SceneKit::image(scene, "Shape", parts.preview, SpriteId::Circle, kTabWhite, kTabContentOrder);
    GameObject& face =
        SceneKit::image(scene, "Face", parts.shape, SpriteId::None, kFaceInk, kTabContentOrder + 1);
    // The face follows the shape's size by itself, which is why the layout never places it.
    face.getComponent<platform::UiRect>()->setFillsParent(true);
    tab.shape = parts.shape->getComponent<platform::Image>();
    // The preview wears the rim and highlight the player has in the world.
    parts.shape->addComponent<InterfaceLook>().shape = tab.shape;
    tab.displaySprite = face.getComponent<platform::Image>();

    // Colours, by the names the palette and the save record know them by.
    parts.rows[0] = row(scene, safe, "Colors", "Colour");
    parts.rows[0].swatches = true;
    // Pairs each swatch's object name with the tab field that receives its image. The two can
    // differ: "purple" fills the field pink.
    const std::array<std::pair<const char*, platform::Image * CustomizeTab::*>, kChoices> colours{{
        {"blue", &CustomizeTab::blue},
        {"green", &CustomizeTab::green},
        {"yellow", &CustomizeTab::yellow},
        {"purple", &CustomizeTab::pink},
        {"red", &CustomizeTab::red},
        {"orange", &CustomizeTab::orange},
    }};
    for (const auto& [name, field] : colours) {
        GameObject& swatch =
            SceneKit::plateButton(scene, name, parts.rows[0].parent, SpriteId::Circle, kTabContentOrder, {});
        // The handler needs the swatch's own handle, which exists only after creation, so the
        // button is made with an empty callback and the listener is added afterwards.
        const platform::ObjectHandle handle = swatch.handle();
        swatch.getComponent<platform::Button>()->addClickListener(
            [&tab, handle] { tab.SelectColor(handle); });
        SceneKit::image(scene, "Ring", &swatch, SpriteId::Ring,
                        Player::Colors::fadedColor.Color().toPlatform(), kTabPlateOrder);
        tab.*field = swatch.getComponent<platform::Image>();
        tab.colorButtons.push_back(handle);
        parts.rows[0].buttons.push_back(&swatch);
    }

    parts.rows[1] = row(scene, safe, "Shapes", "Shape");
    parts.rows[2] = row(scene, safe, "Faces", "Face");
    for (int i = 0; i < kChoices; ++i) {
        parts.rows[1].buttons.push_back(
            &choiceButton(scene, *parts.rows[1].parent, "Shape " + std::to_string(i),
                          kShapeSprites[static_cast<std::size_t>(i)], [&tab, i] { tab.ChangeShape(i); }));
        // The first face button shows a ring instead of its table entry; pressing it still passes
        // index 0.
        const SpriteId faceSprite = i == 0 ? SpriteId::Ring : kFaceSprites[static_cast<std::size_t>(i)];
        GameObject& faceButton = choiceButton(scene, *parts.rows[2].parent, "Face " + std::to_string(i),
                                              faceSprite, [&tab, i] { tab.ChangeExtra(i); });
        // Faces are drawn on a disc so they read as faces.
        SceneKit::image(scene, "Disc", &faceButton, SpriteId::Circle, kFaceDisc, kTabContentOrder);
        // The disc is added after the picture and lock, so those stay children 0 and 1; its lower
        // sort order still draws it behind them.
        parts.rows[2].buttons.push_back(&faceButton);
    }
    tab.shapeButtons = parts.rows[1].parent->handle();
    tab.extraButtons = parts.rows[2].parent->handle();

    platform::TextLabel& message =
        SceneKit::text(scene, "Message", safe, 21.0f, platform::TextAlignment::Center, kTabContentOrder);
    message.setColor(kTabSecondaryText);
    parts.message = &message.gameObject();
    tab.description = &message;

    // Captured by value, because the local parts are gone once this function returns.
    root.addComponent<platform::ResponsiveLayout>().layout = [parts](Vec2 reference) {
        layOutCustomize(parts, reference);
    };
    return root;
}

} // namespace Game
