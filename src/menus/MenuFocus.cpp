#include "menus/MenuFocus.h"

#include "menus/PauseMenu.h"
#include "menus/RunScreens.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigation.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "run/RunState.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Menus {
namespace {

using platform::FocusMove;
using platform::Key;
using platform::PadButton;
using platform::ScreenRect;

// The ring stands this far outside the button (in reference pixels: 1.2 spacing units), glides to a
// new button in about a tenth of a second and breathes gently so that it catches the eye.
constexpr float kRingOutset = 1.2f * 7.2f;
// The time constant of an exponential glide, in seconds: 63% of the way is covered after 0.035 and
// about 94% after 0.1.
constexpr float kRingGlideTime = 0.035f;
constexpr float kBreathPeriod = 1.4f;
constexpr float kTwoPi = 6.2831853f;

// The stick steers the menus too: pushed past this towards one side, it moves focus once.
constexpr float kStickFlick = 0.6f;

// The length is tested, not each axis: (0.5, 0.4) has length 0.64 and reads as Right although
// neither part reaches 0.6. An exact diagonal counts as vertical.
std::optional<FocusMove> stickDirection(platform::Vec2 stick) {
    if (stick.length() < kStickFlick) {
        return std::nullopt;
    }
    if (std::abs(stick.x) > std::abs(stick.y)) {
        return stick.x > 0.0f ? FocusMove::Right : FocusMove::Left;
    }
    return stick.y > 0.0f ? FocusMove::Up : FocusMove::Down;
}

// The key and the d-pad button of each way focus moves, in the order a press is looked for.
struct DirectionControls {
    FocusMove move;
    Key key;
    PadButton pad;
};
constexpr DirectionControls kDirections[] = {{FocusMove::Up, Key::Up, PadButton::DpadUp},
                                             {FocusMove::Down, Key::Down, PadButton::DpadDown},
                                             {FocusMove::Left, Key::Left, PadButton::DpadLeft},
                                             {FocusMove::Right, Key::Right, PadButton::DpadRight}};

// Whether the keys, the d-pad or the stick still hold a direction.
bool holds(const platform::Input& input, FocusMove move) {
    for (const DirectionControls& d : kDirections) {
        if (d.move == move && (input.keyHeld(d.key) || input.padHeld(d.pad))) {
            return true;
        }
    }
    return stickDirection(input.frame().padStick) == move;
}

std::optional<FocusMove> moveOf(const platform::Input& input) {
    for (const DirectionControls& d : kDirections) {
        if (input.keyPressed(d.key) || input.padPressed(d.pad)) {
            return d.move;
        }
    }
    return std::nullopt;
}

// The walk starts at the object itself, so a root counts as under itself. That lets the start
// button serve as a root of its own.
bool under(const platform::GameObject& object, const std::vector<const platform::GameObject*>& roots) {
    for (const platform::GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (std::find(roots.begin(), roots.end(), o) != roots.end()) {
            return true;
        }
    }
    return false;
}

ScreenRect rectOf(const platform::Button& button) {
    const auto* rect = button.gameObject().getComponent<platform::UiRect>();
    return rect != nullptr ? rect->screenRect() : ScreenRect{};
}

// What the ring goes round: the button and the images on it, some of which reach past it (the ring
// round a colour swatch), as a circle when the button is round.
ScreenRect outlineOf(const platform::Button& button, bool& round) {
    ScreenRect area = rectOf(button);
    const platform::GameObject& object = button.gameObject();
    // Widens the area to take in each active direct child with an image: a button from 10 to 50
    // with an image from 5 to 55 gives 5 to 55. Children without an image, such as a bare caption,
    // do not count.
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        const platform::GameObject& child = object.child(i);
        const auto* rect = child.getComponent<platform::UiRect>();
        if (!child.activeSelf() || rect == nullptr || child.getComponent<platform::Image>() == nullptr) {
            continue;
        }
        const ScreenRect r = rect->screenRect();
        const platform::Vec2 low{std::min(area.min.x, r.min.x), std::min(area.min.y, r.min.y)};
        const platform::Vec2 high{std::max(area.max().x, r.max().x), std::max(area.max().y, r.max().y)};
        area = {low, high - low};
    }
    const auto* image = object.getComponent<platform::Image>();
    round = image != nullptr && image->sprite() == platform::SpriteId::Circle;
    // Squares the area on its longer side about the same middle, so the circle is not stretched:
    // 40 by 30 becomes 40 by 40.
    if (round) {
        const float side = std::max(area.size.x, area.size.y);
        const platform::Vec2 middle = area.min + area.size * 0.5f;
        area = {middle - platform::Vec2{side, side} * 0.5f, {side, side}};
    }
    return area;
}

// A partly visible rectangle passes, but one that is empty or only touches the screen's edge does
// not.
bool onScreen(const ScreenRect& r, platform::Vec2 screen) {
    return r.size.x > 0.0f && r.size.y > 0.0f && r.max().x > 0.0f && r.max().y > 0.0f && r.min.x < screen.x &&
           r.min.y < screen.y;
}

} // namespace

// The handle may outlast its button's use, so this gives null once the object is gone or the
// button is disabled or hidden.
platform::Button* MenuFocus::focused() const {
    const platform::GameObject* o = scene().get(focused_);
    auto* button = o != nullptr ? o->getComponent<platform::Button>() : nullptr;
    return button != nullptr && button->interactable() && button->isActiveAndEnabled() ? button : nullptr;
}

std::vector<const platform::GameObject*> MenuFocus::screenOnTop() const {
    const platform::RenderSystem* system = platform::RenderSystem::of(engine());
    if (system != nullptr && system->modal() != nullptr) {
        return {system->modal()};
    }
    if (screens != nullptr) {
        if (const platform::GameObject* menu = screens->openMenu()) {
            return {menu};
        }
    }
    const PauseMenu* pause = PauseMenu::Instance;
    if (pause != nullptr && pause->paused()) {
        const platform::GameObject* overlay = scene().get(pause->overlay);
        return overlay != nullptr ? std::vector<const platform::GameObject*>{overlay}
                                  : std::vector<const platform::GameObject*>{};
    }
    const Run::RunState* run = Run::RunState::Instance;
    if (run == nullptr || run->playing || screens == nullptr) {
        return {};
    }
    const platform::GameObject* panel = scene().get(run->lobby ? screens->lobbyPanel : screens->summaryPanel);
    const platform::GameObject* start = scene().get(run->startButton);
    std::vector<const platform::GameObject*> roots;
    for (const platform::GameObject* o : {panel, start}) {
        if (o != nullptr) {
            roots.push_back(o);
        }
    }
    return roots;
}

std::vector<platform::Button*>
MenuFocus::buttonsOn(const std::vector<const platform::GameObject*>& roots) const {
    std::vector<platform::Button*> found;
    const platform::RenderSystem* system = platform::RenderSystem::of(engine());
    if (system == nullptr || roots.empty()) {
        return found;
    }
    for (platform::Button* button : system->buttons()) {
        if (button->interactable() && button->isActiveAndEnabled() && under(button->gameObject(), roots) &&
            onScreen(rectOf(*button), system->screenSize())) {
            found.push_back(button);
        }
    }
    return found;
}

std::size_t MenuFocus::startingFocus(const std::vector<platform::Button*>& buttons,
                                     const std::vector<ScreenRect>& rects) const {
    // Preference is the outer loop, so an earlier preferred handle wins wherever its button stands
    // in the list. The index returned serves both lists, which must run in parallel.
    for (const platform::ObjectHandle handle : preferred) {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->gameObject().handle() == handle) {
                return i;
            }
        }
    }
    return platform::firstInReadingOrder(rects);
}

void MenuFocus::onUpdate() {
    const std::vector<const platform::GameObject*> roots = screenOnTop();
    const platform::ObjectHandle screen = roots.empty() ? platform::ObjectHandle{} : roots.front()->handle();
    const bool newScreen = screen != screen_;
    if (newScreen) {
        // Leaving a screen keeps its focus for the next visit; arriving takes the one kept there.
        std::erase_if(remembered_, [this](const auto& entry) { return entry.first == screen_; });
        if (!screen_.isNull() && !focused_.isNull()) {
            remembered_.emplace_back(screen_, focused_);
        }
        const auto kept = std::find_if(remembered_.begin(), remembered_.end(),
                                       [screen](const auto& entry) { return entry.first == screen; });
        focused_ = kept != remembered_.end() ? kept->second : platform::ObjectHandle{};
        chosen_ = !focused_.isNull();
        screen_ = screen;
    }

    const std::vector<platform::Button*> buttons = buttonsOn(roots);
    const platform::Input& input = engine().input();
    if (input.pointerPressed()) {
        shown_ = false;
    }
    if (buttons.empty()) {
        // A screen coming back shows its buttons a frame late; its focus waits for them.
        if (ring != nullptr) {
            ring->gameObject().setActive(false);
        }
        ringPlaced_ = false;
        return;
    }
    std::vector<ScreenRect> rects;
    rects.reserve(buttons.size());
    for (const platform::Button* button : buttons) {
        rects.push_back(rectOf(*button));
    }
    const auto current = std::find_if(buttons.begin(), buttons.end(), [this](const platform::Button* b) {
        return b->gameObject().handle() == focused_;
    });
    // Until the player moves it, focus keeps to where the screen starts it, as the screen settles
    // (the start button comes back a frame after a menu closes).
    chosen_ = chosen_ && current != buttons.end();
    std::size_t index =
        chosen_ ? static_cast<std::size_t>(current - buttons.begin()) : startingFocus(buttons, rects);

    const bool confirm = input.keyPressed(Key::Enter) || input.padPressed(PadButton::South);
    // A flick of the stick is one press, as a key's is; held, either repeats.
    const std::optional<FocusMove> flick = stickDirection(input.frame().padStick);
    std::optional<FocusMove> pressed = moveOf(input);
    if (!pressed && flick && flick != lastFlick_) {
        pressed = flick;
    }
    lastFlick_ = flick;
    const std::optional<FocusMove> move = repeat_.next(
        pressed, [&input](FocusMove m) { return holds(input, m); }, engine().time().unscaledDeltaTime);
    if (move) {
        // The first press only shows where focus is; the next ones move it.
        if (shown_) {
            index = platform::moveFocus(rects, index, *move);
            chosen_ = true;
        }
        shown_ = true;
    }
    focused_ = buttons[index]->gameObject().handle();
    if (confirm) {
        shown_ = true;
    }
    bool round = false;
    const ScreenRect outline = outlineOf(*buttons[index], round);
    if (ring != nullptr) {
        ring->setSprite(round ? platform::SpriteId::FocusCircle : platform::SpriteId::FocusRing);
    }
    placeRing(outline, newScreen || !ringPlaced_);
    if (confirm) {
        buttons[index]->activate();
    }
}

void MenuFocus::placeRing(const ScreenRect& target, bool snap) {
    if (ring == nullptr) {
        return;
    }
    ring->gameObject().setActive(shown_);
    if (!shown_) {
        ringPlaced_ = false;
        return;
    }
    const platform::RenderSystem* system = platform::RenderSystem::of(engine());
    const float scale = system != nullptr ? system->uiScale() : 1.0f;
    // In screen pixels: at scale 2 the outset is 17.28, so a button 100 wide gets a ring 134.56
    // wide.
    const float outset = kRingOutset * scale;
    const ScreenRect wanted{target.min - platform::Vec2{outset, outset},
                            target.size + platform::Vec2{2.0f * outset, 2.0f * outset}};
    const float delta = engine().time().unscaledDeltaTime;
    if (snap) {
        ringRect_ = wanted;
    } else {
        // Eases towards the new button on real time, so it glides in a paused game as well.
        const float t = 1.0f - std::exp(-delta / kRingGlideTime);
        // The share covered depends on elapsed time, about 0.38 for a frame of 1/60 s, so the
        // glide takes equally long at different frame rates.
        ringRect_.min = platform::lerp(ringRect_.min, wanted.min, t);
        ringRect_.size = platform::lerp(ringRect_.size, wanted.size, t);
    }
    ringPlaced_ = true;
    ringClock_ += static_cast<double>(delta);
    auto* rect = ring->gameObject().getComponent<platform::UiRect>();
    // ringRect_ is in screen pixels while the rect takes reference pixels, hence the division,
    // which a scale of 0 would break.
    if (rect != nullptr && scale > 0.0f) {
        rect->setOffset(ringRect_.min * (1.0f / scale));
        rect->setSize(ringRect_.size * (1.0f / scale));
    }
    // breath swings between 0 and 1, which keeps the alpha between 0.75 and 1: it starts at 0.875
    // and peaks after a quarter period, 0.35 s.
    const float breath = 0.5f + 0.5f * std::sin(static_cast<float>(ringClock_) * kTwoPi / kBreathPeriod);
    ring->setFadeAlpha(0.75f + 0.25f * breath);
}

} // namespace Menus
