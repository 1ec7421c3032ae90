#pragma once
// The customisation screen: the player chooses one of six colours, one of six shapes and an extra face
// drawn on top. Every choice goes into the save record at once and is saved; locked shapes and faces
// show a lock and cannot be chosen: pressing one says where it comes from, with the refusal sound and
// a shake of its tile (TileShake).
//
// Each shape and face button has child 0, the image tinted to show whether it is chosen, and child 1,
// the lock mark. Colour buttons are named after their colour ("blue", "green", "yellow", "purple",
// "red", "orange"); their child 0 is the selection ring.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/UniqueInstance.h"
#include "platform/text/Words.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Image;
class TextLabel;
} // namespace platform

class CustomizeTab : public platform::Behaviour, public platform::UniqueInstance<CustomizeTab> {
public:
    platform::TextLabel* description = nullptr;
    // The faces of the six colour buttons.
    platform::Image* blue = nullptr;
    platform::Image* green = nullptr;
    platform::Image* red = nullptr;
    platform::Image* yellow = nullptr;
    platform::Image* pink = nullptr;
    platform::Image* orange = nullptr;
    std::vector<platform::ObjectHandle> colorButtons;
    /// Parents whose children, in index order, are the shape buttons and the face buttons.
    platform::ObjectHandle shapeButtons;
    platform::ObjectHandle extraButtons;
    /// The preview of the player's shape, and of the face on it.
    platform::Image* shape = nullptr;
    platform::Image* displaySprite = nullptr;
    /// Called after every change of the look, so that whoever shows the player can follow it.
    std::function<void()> onLookChanged;

    std::array<bool, 6> shapeUnlocks{};
    std::array<bool, 6> extraUnlocks{};
    int currentShape = 0;
    int currentExtra = 0;

    /// Chooses the colour named by the button's name, if it is unlocked.
    void SelectColor(platform::ObjectHandle n);
    /// Chooses shape c if it is available; a locked shape is refused with where it comes from.
    void ChangeShape(int c);
    /// Chooses face c if it is available; a locked face is refused with where it comes from.
    void ChangeExtra(int c);
    /// Shows the lock marks of locked shapes and faces.
    void UpdateButtons();
    /// Re-reads the record and shows it (run when the screen opens).
    void UpdateTab();

    /// The name of shape index i; "ball" outside 0 to 5.
    static std::string IntToShape(int i);
    /// The index of a shape name; 0 for any other name.
    static int ShapeToInt(std::string_view s);

protected:
    void onEnable() override;
    void onStart() override;
    void onDestroy() override;

private:
    void UpdateShape();
    void UpdateExtra();
    void DeselectAll(const std::vector<platform::ObjectHandle>& list);
    void DeselectAll(platform::ObjectHandle parent);
    void lookChanged();
    /// Whether choice c among tiles may be taken; a locked one is refused with where it comes from.
    bool mayChoose(int c, const std::array<bool, 6>& unlocks, platform::ObjectHandle tiles,
                   const std::array<const char*, 6>& sources);
    /// Says why tile (a child of parent) cannot be chosen, sounds the refusal and shakes the tile.
    void refuse(platform::ObjectHandle parent, std::size_t tile, const char* reason);
    void say(const platform::Words& words);
};
