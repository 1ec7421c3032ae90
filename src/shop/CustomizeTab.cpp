/*
 * Runs the customisation screen on the save record, with local copies of the unlocks and of the
 * chosen shape and face. Opening it goes through UpdateTab, which fills the copies and then
 * repaints the locks, the shape and the face. A press on a shape or face passes mayChoose, changes
 * the copy and runs the same repaint, which also writes the choice to the record, saves it and
 * tells the listener. Colours keep no copy: SelectColor works on the record directly. The copies
 * must therefore be loaded before a repaint, or old values would be written over the record.
 */
#include "shop/CustomizeTab.h"

#include "audio/AudioManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "save/Colors.h"
#include "save/SaveManager.h"
#include "shop/SpriteManager.h"
#include "shop/TileShake.h"

namespace {

using Player::Colors;

// The position is the shape index and the text is what the record stores, so reordering or
// renaming an entry changes how existing saves are read.
constexpr std::array<std::string_view, 6> kShapeNames{"ball",     "cube",  "triangle",
                                                      "pentagon", "heart", "blob"};
// Where each locked shape and face comes from, said when its tile is pressed.
constexpr std::array<const char*, 6> kShapeSources{
    "",
    "Buy the cube in the shop",
    "Buy the triangle in the shop",
    "Find the pentagon at the far end of the world",
    "Buy Love in the shop to wear the heart",
    "Find the blob resting on a ledge out in the world",
};
constexpr std::array<const char*, 6> kFaceSources{
    "",
    "Unlock with the kill event",
    "Not available yet",
    "Not available yet",
    "Not available yet",
    "Not available yet",
};
// The kills a locked colour's message asks for.
constexpr int kColourKills = 50;
constexpr std::size_t kTintChild = 0;
constexpr std::size_t kLockChild = 1;

// Gives nullptr for a button that lacks the child or its image, and tint then leaves that button
// alone.
platform::Image* tintOf(platform::GameObject& button) {
    return button.childCount() > kTintChild ? button.child(kTintChild).getComponent<platform::Image>()
                                            : nullptr;
}

void tint(platform::GameObject& button, const Colors& color) {
    if (platform::Image* image = tintOf(button)) {
        image->setColor(color.Color().toPlatform());
    }
}

// Without a sprite manager the preview falls back to the circle, the ball's sprite.
platform::SpriteId shapeSprite(int index) {
    return SpriteManager::Instance != nullptr ? SpriteManager::Instance->GetShapeSprite(index)
                                              : platform::SpriteId::Circle;
}

// Without a sprite manager there is no face sprite, and UpdateExtra then hides the face image.
platform::SpriteId faceSprite(int index) {
    return SpriteManager::Instance != nullptr ? SpriteManager::Instance->GetExtraSprite(index)
                                              : platform::SpriteId::None;
}

} // namespace

// Each opening starts with nothing said: an answer about a locked tile belongs to the visit it was
// asked in.
void CustomizeTab::onEnable() {
    say("");
    UpdateTab();
}

void CustomizeTab::onStart() {
    registerInstance(this);
    UpdateTab();
}

void CustomizeTab::onDestroy() {
    clearInstance(this);
}

void CustomizeTab::UpdateTab() {
    if (SaveManager::Instance == nullptr) {
        return;
    }
    const std::pair<platform::Image*, const Colors*> faces[] = {
        {blue, &Colors::blue}, {green, &Colors::green}, {yellow, &Colors::yellow},
        {pink, &Colors::pink}, {red, &Colors::red},     {orange, &Colors::orange},
    };
    for (const auto& [image, color] : faces) {
        if (image != nullptr) {
            image->setColor(color->Color().toPlatform());
        }
    }
    const Game::PlayerSave& save = SaveManager::Instance->state;
    shapeUnlocks = save.GetShapeUnlocks();
    extraUnlocks = save.GetExtraUnlocks();
    // The name decides, not the stored index. An unknown name gives 0, and UpdateShape below
    // writes back both "ball" and 0, so the two fields agree again.
    currentShape = ShapeToInt(save.currentShape.str());
    // Taken over without a range check; UpdateExtra copes with an index that has no button or
    // sprite.
    currentExtra = save.currentFace;
    UpdateButtons();
    UpdateShape();
    UpdateExtra();
}

void CustomizeTab::UpdateButtons() {
    // The lock mark is active exactly when the entry is not unlocked. The loop stops at the
    // shorter of the children and the six flags, and a button without a lock child is passed over.
    const auto showLocks = [this](platform::ObjectHandle parent, const std::array<bool, 6>& unlocks) {
        platform::GameObject* p = scene().get(parent);
        if (p == nullptr) {
            return;
        }
        for (std::size_t i = 0; i < p->childCount() && i < unlocks.size(); ++i) {
            platform::GameObject& button = p->child(i);
            if (button.childCount() > kLockChild) {
                button.child(kLockChild).setActive(!unlocks[i]);
            }
        }
    };
    showLocks(shapeButtons, shapeUnlocks);
    showLocks(extraButtons, extraUnlocks);
}

void CustomizeTab::UpdateShape() {
    // Fading the whole row first means the previous choice need not be remembered.
    DeselectAll(shapeButtons);
    platform::GameObject* parent = scene().get(shapeButtons);
    // No test for a negative index: ShapeToInt and mayChoose let only 0 to 5 into currentShape.
    if (parent != nullptr && static_cast<std::size_t>(currentShape) < parent->childCount()) {
        tint(parent->child(static_cast<std::size_t>(currentShape)), Colors::selectedColor);
    }
    Game::PlayerSave& save = SaveManager::Instance->state;
    if (shape != nullptr) {
        shape->setSprite(shapeSprite(currentShape));
        shape->setColor(save.currentColor.toPlatform());
    }
    // Index and name are written together because UpdateTab reads the name back; changing just the
    // index would be undone at the next opening.
    save.currentShapeInt = currentShape;
    save.currentShape = IntToShape(currentShape);
    SaveManager::Instance->Save();
    // Comes last, when the record already holds the new look, so a listener can read it from
    // there.
    lookChanged();
}

void CustomizeTab::UpdateExtra() {
    DeselectAll(extraButtons);
    platform::GameObject* parent = scene().get(extraButtons);
    // A hand-edited face index outside the buttons selects none of them.
    if (parent != nullptr && currentExtra >= 0 &&
        static_cast<std::size_t>(currentExtra) < parent->childCount()) {
        tint(parent->child(static_cast<std::size_t>(currentExtra)), Colors::selectedColor);
    }
    if (displaySprite != nullptr) {
        const platform::SpriteId sprite = faceSprite(currentExtra);
        displaySprite->setSprite(sprite);
        // An image without a sprite would draw a plain rectangle: a face index past the sprites shows none.
        displaySprite->setEnabled(currentExtra != 0 && sprite != platform::SpriteId::None);
    }
    Game::PlayerSave& save = SaveManager::Instance->state;
    save.currentFace = currentExtra;
    SaveManager::Instance->Save();
    lookChanged();
}

// The button's object name is the key for both the unlock test and the colour, so renaming a
// button in the scene changes what it selects.
void CustomizeTab::SelectColor(platform::ObjectHandle n) {
    platform::GameObject* button = scene().get(n);
    if (button == nullptr || SaveManager::Instance == nullptr) {
        return;
    }
    platform::log("color pressed");
    Game::PlayerSave& save = SaveManager::Instance->state;
    // A locked colour leaves the record and the selection as they were. It gets the message alone;
    // the sound and the shake belong to refuse.
    if (!save.IsColorUnlocked(button->name())) {
        say(platform::Words::counted(kColourKills, "You need {0} kill to unlock this color..",
                                     "You need {0} kills to unlock this color.."));
        return;
    }
    save.currentColor = Colors::GetColor(button->name());
    if (shape != nullptr) {
        shape->setColor(save.currentColor.toPlatform());
    }
    SaveManager::Instance->Save();
    say("");
    // The rings are faded before the pressed one is lit; the other way round the new selection
    // would be faded as well.
    DeselectAll(colorButtons);
    tint(*button, Colors::selectedColor);
    lookChanged();
}

void CustomizeTab::ChangeShape(int c) {
    // The unlock flags start out false, so no shape gets through before UpdateTab has loaded them.
    if (mayChoose(c, shapeUnlocks, shapeButtons, kShapeSources)) {
        currentShape = c;
        UpdateShape();
    }
}

void CustomizeTab::ChangeExtra(int c) {
    if (mayChoose(c, extraUnlocks, extraButtons, kFaceSources)) {
        currentExtra = c;
        UpdateExtra();
    }
}

// Pressing shape 3 while its flag is false shakes the fourth tile and shows the pentagon's source.
// An index outside the flags is turned down silently, as it has no tile or message.
bool CustomizeTab::mayChoose(int c, const std::array<bool, 6>& unlocks, platform::ObjectHandle tiles,
                             const std::array<const char*, 6>& sources) {
    if (c < 0 || c >= static_cast<int>(unlocks.size())) {
        return false;
    }
    const auto i = static_cast<std::size_t>(c);
    if (!unlocks[i]) {
        refuse(tiles, i, sources[i]);
        return false;
    }
    // Clears the refusal of an earlier press, which no longer applies.
    say("");
    return true;
}

// The message and the sound come first and do not depend on the tile; the shake is left out if the
// tile is missing or has no TileShake.
void CustomizeTab::refuse(platform::ObjectHandle parent, std::size_t tile, const char* reason) {
    say(reason);
    Audio::AudioManager::PlayIfPresent("Error");
    const platform::GameObject* p = scene().get(parent);
    if (p != nullptr && tile < p->childCount()) {
        if (TileShake* shake = p->child(tile).getComponent<TileShake>()) {
            shake->Shake();
        }
    }
}

void CustomizeTab::say(const platform::Words& words) {
    if (description != nullptr) {
        description->setText(words);
    }
}

void CustomizeTab::DeselectAll(const std::vector<platform::ObjectHandle>& list) {
    for (platform::ObjectHandle handle : list) {
        // A handle that no longer leads to an object is skipped.
        if (platform::GameObject* button = scene().get(handle)) {
            tint(*button, Colors::fadedColor);
        }
    }
}

void CustomizeTab::DeselectAll(platform::ObjectHandle parent) {
    if (platform::GameObject* p = scene().get(parent)) {
        for (std::size_t i = 0; i < p->childCount(); ++i) {
            tint(p->child(i), Colors::fadedColor);
        }
    }
}

std::string CustomizeTab::IntToShape(int i) {
    return i >= 0 && i < static_cast<int>(kShapeNames.size())
               ? std::string(kShapeNames[static_cast<std::size_t>(i)])
               : std::string("ball");
}

// The comparison is exact, so "Cube" is not the cube and gives 0, the ball.
int CustomizeTab::ShapeToInt(std::string_view s) {
    for (std::size_t i = 0; i < kShapeNames.size(); ++i) {
        if (kShapeNames[i] == s) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void CustomizeTab::lookChanged() {
    // Calling an empty std::function throws, and a screen without a listener is allowed.
    if (onLookChanged) {
        onLookChanged();
    }
}
