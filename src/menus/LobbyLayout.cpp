// The lobby's layout: level and money in the corner and, down the middle, the title, the player's
// figure, the hint, START and the row of entry buttons, all above the player standing on the ground.

#include "menus/Lobby.h"
#include "menus/MenuKit.h"
#include "menus/MenuScreens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/PrefixedNumber.h"
#include "platform/ui/ResponsiveLayout.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "presentation/AnimateLobbyPlayer.h"
#include "presentation/InterfaceLook.h"

#include <algorithm>

namespace Menus {
namespace {

namespace anchors = platform::anchors;
using namespace Game::MenuKit;
using platform::GameObject;
using platform::Vec2;

const platform::Color kTitleColor{0.317f, 0.761f, 1.0f, 1.0f};
const platform::Color kFaceColor{0.05f, 0.05f, 0.1f, 1.0f};

constexpr float kTitleY = units(24.0f);
constexpr float kFigureY = units(6.0f);
constexpr float kFigureSize = units(19.5f);
constexpr float kHintY = kFigureY - kFigureSize * 0.5f - units(1.0f) - lineHeight(kBodySize) * 0.5f;
// START, the lobby's primary action, two units under the hint that names it.
constexpr float kStartY =
    kHintY - lineHeight(kBodySize) * 0.5f - units(2.0f) - Game::SceneKit::kStartSize.y * 0.5f;

// The entry buttons of the lobby: a row two units under START, held clear of the player standing on
// the ground below (the lobby's view puts the ground's top edge eleven twelfths of the way down the
// window, data/world.txt), five to a row, wrapping onto a second row beneath the first past five
// entries. The row spans the safe area's width, each button at most kWidestEntry wide (room for the
// longest caption at large text with its margins); in portrait they share the narrow width.
constexpr int kEntriesPerRow = 5;
constexpr float kEntryGap = units(1.0f);
constexpr float kWidestEntry = 160.0f;
constexpr float kEntryRowY =
    kStartY - Game::SceneKit::kStartSize.y * 0.5f - units(2.0f) - kButtonHeight * 0.5f;

float entryWidth(float referenceWidth) {
    const float row = referenceWidth - 2.0f * kSafeInset;
    return std::min(kWidestEntry, (row - (kEntriesPerRow - 1) * kEntryGap) / kEntriesPerRow);
}

void placeEntries(GameObject& entries, float referenceWidth) {
    const int count = static_cast<int>(entries.childCount());
    const Vec2 size{entryWidth(referenceWidth), kButtonHeight};
    entries.getComponent<platform::UiRect>()->setSize(
        {kEntriesPerRow * size.x + (kEntriesPerRow - 1) * kEntryGap, kButtonHeight});
    for (int i = 0; i < count; ++i) {
        const int row = i / kEntriesPerRow;
        const int inRow = std::min(kEntriesPerRow, count - row * kEntriesPerRow);
        const float column = static_cast<float>(i % kEntriesPerRow) - static_cast<float>(inRow - 1) * 0.5f;
        auto* rect = entries.child(static_cast<std::size_t>(i)).getComponent<platform::UiRect>();
        rect->setSize(size);
        rect->setOffset(
            {column * (size.x + kEntryGap), static_cast<float>(row) * (kButtonHeight + kEntryGap)});
    }
}

} // namespace

LobbyParts buildLobby(platform::Scene& scene) {
    GameObject& lobby = scene.createObject("Lobby");
    lobby.addComponent<platform::UiRect>().setFillsParent(true);
    auto& panel = lobby.addComponent<Lobby>();

    text(scene, "Title", &lobby, anchors::kCenter, {0.0f, kTitleY}, platform::Words::verbatim("SKYFLING"),
         kTitleSize, kTitleColor)
        .setBold(true);
    text(scene, "Hint", &lobby, anchors::kCenter, {0.0f, kHintY},
         "Press START, then drag and release to fling", kBodySize, kSecondaryText);

    // The figure as it looks in play (rim, highlight, face), idling gently.
    GameObject& figure = Game::SceneKit::panel(scene, "Lobby Player", &lobby, anchors::kCenter,
                                               {0.0f, kFigureY}, {kFigureSize, kFigureSize});
    auto& shape = figure.addComponent<platform::Image>(platform::SpriteId::Circle);
    shape.setSortOrder(kCardTextOrder);
    figure.addComponent<::AnimateLobbyPlayer>();
    figure.addComponent<::InterfaceLook>().shape = &shape;
    GameObject& face = scene.createObject("Lobby Face", &figure);
    face.addComponent<platform::UiRect>().setFillsParent(true);
    auto& faceImage = face.addComponent<platform::Image>(platform::SpriteId::None);
    faceImage.setSortOrder(kCardTextOrder + 1);
    faceImage.setColor(kFaceColor);

    // Level and money in the top-left corner of the safe area.
    panel.levelText = &text(scene, "Level Text", &lobby, anchors::kTopLeft, {kSafeInset, -kSafeInset},
                            platform::Words("lvl {0}", {platform::Words::number(1)}), kHeadingSize);
    panel.levelText->setBold(true);
    panel.moneyText = &text(scene, "Money Text", &lobby, anchors::kTopLeft,
                            {kSafeInset, -kSafeInset - lineHeight(kHeadingSize)}, moneyText(0), kBodySize,
                            Game::SceneKit::kGold);
    panel.playerSprite = &shape;
    panel.extraSprite = &faceImage;

    GameObject& start = Game::SceneKit::panel(scene, "Lobby Start Place", &lobby, anchors::kCenter,
                                              {0.0f, kStartY}, Game::SceneKit::kStartSize);
    GameObject& entries = Game::SceneKit::panel(scene, "Lobby Entries", &lobby, anchors::kCenter,
                                                {0.0f, kEntryRowY}, {entryWidth(720.0f), kButtonHeight});
    return {lobby, entries, start};
}

GameObject& addLobbyEntry(platform::Scene& scene, GameObject& entries, const std::string& name,
                          const platform::Words& caption, std::function<void()> onClick) {
    return button(scene, name, &entries, anchors::kTop, {}, {entryWidth(720.0f), kButtonHeight}, caption,
                  kMenuButton, kSmallSize, std::move(onClick));
}

void layOutLobbyEntries(GameObject& entries) {
    entries.addComponent<platform::ResponsiveLayout>().layout = [&entries](Vec2 reference) {
        placeEntries(entries, reference.x);
    };
}

} // namespace Menus
