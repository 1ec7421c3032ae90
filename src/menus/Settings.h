#pragma once
// The settings screen: graphics mode, control direction, aiming sensitivity (0-4), difficulty (0-2),
// music and sounds, and the desktop's music and effects volumes. Opening it re-reads the record,
// saves it and re-applies the graphics mode; every change is saved at once. The music and sound
// switches show the current choice, which the options keep between games. Two further screens,
// accessibility and keys, open in place of the card; the settings always open on their own card.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

#include <array>
#include <vector>

namespace platform {
class Image;
class TextLabel;
} // namespace platform

namespace Menus {

class Settings : public platform::Behaviour {
public:
    /// The difficulty's names, easiest first; a boss's health is scaled by a half, one, or one and a
    /// half.
    static constexpr std::array<const char*, 3> kDifficultyNames{"EASY", "NORMAL", "HARD"};

    // Copies of the record's settings while the screen is open.
    bool performance = false;
    bool pull = false;
    int sensitivity = 0;
    int difficulty = 0;

    platform::Image* pBtn = nullptr;
    platform::Image* gBtn = nullptr;
    platform::Image* pullBtn = nullptr;
    platform::Image* pushBtn = nullptr;
    /// Sliders: children are the bars in order, each with one child shown while the bar is lit.
    platform::ObjectHandle senSlider;
    platform::ObjectHandle diffSlider;
    /// What the sliders stand at, in words: the sensitivity's step of five, the difficulty's name.
    platform::TextLabel* senValue = nullptr;
    platform::TextLabel* diffValue = nullptr;

    /// The music and sound switches (tinted chosen while on) and their captions.
    platform::Image* musicSwitch = nullptr;
    platform::Image* soundsSwitch = nullptr;
    platform::TextLabel* musicState = nullptr;
    platform::TextLabel* soundsState = nullptr;
    /// The volumes in per cent.
    platform::TextLabel* musicVolumeText = nullptr;
    platform::TextLabel* effectsVolumeText = nullptr;

    /// The settings' own card, and the screens opened from it (accessibility, keys), which are
    /// children of this screen and take the card's place while open.
    platform::ObjectHandle card;
    platform::ObjectHandle shadow;
    std::vector<platform::ObjectHandle> subScreens;

    /// Shows one of subScreens in place of the card.
    void OpenSubScreen(platform::ObjectHandle screen);
    /// Hides every sub-screen and shows the card again.
    void CloseSubScreens();
    /// Goes back to the card from an open sub-screen; false when the card is already up.
    bool CloseOpenSubScreen();

    void Performance();
    void Graphics();
    void Pull(bool p);
    /// One step down (negative) or up (positive); 0 changes nothing. Saved either way.
    void ChangeSensitivity(int s);
    void ChangeDifficulty(int s);
    void SetMusic(bool b);
    void SetSounds(bool b);
    /// A tenth down or up, within 0 to 1.
    void ChangeMusicVolume(int s);
    void ChangeEffectsVolume(int s);

    /// Shows the chosen buttons, writes the graphics mode and direction into the record, saves it and
    /// re-applies the graphics mode.
    void UpdateButtons();
    /// Lights bars 0 to v of a slider.
    void LightSlider(platform::ObjectHandle slider, int v);

protected:
    void onEnable() override;

private:
    void showOptions();
    /// Lights both sliders and writes their values.
    void showSteps();
    void changeVolume(float& volume, int s);
};

} // namespace Menus
