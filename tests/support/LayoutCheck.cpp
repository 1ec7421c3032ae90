/*
 * Turns buttons and texts into screen rectangles and compares these in pairs and with the edges of
 * the screen. layoutProblems takes its elements from the render system, while crowdingProblems
 * takes a group picked by the caller and holds it to a wider margin. Both measure texts through
 * textBox, which uses one shared font cache. They read the layout as it stands, so the frame to be
 * judged must have run before the call. The screens to test sit in a registry that test files fill
 * while the program initialises.
 */
#include "LayoutCheck.h"

#include "platform/core/GameObject.h"
#include "platform/render/FontCache.h"
#include "platform/render/ReadoutPlacement.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace testsupport {
namespace {

// Rectangles computed apart may meet with float noise; less than this is no overlap.
constexpr float kSlack = 0.5f;

// A rectangle with the name a message gives it: the quoted text for entries from textRects, the
// object's name for the others.
struct Placed {
    std::string name;
    platform::ScreenRect rect;
};

// The rectangles must pass each other by more than kSlack on both axes. If a ends at x = 100, a b
// starting at 99.6 is clear of it, while one starting at 99 overlaps if the two also meet in y. A
// rectangle of no size well inside another counts as overlapping, so textRects and placedElement
// leave empty ones out.
bool overlap(const platform::ScreenRect& a, const platform::ScreenRect& b) {
    return a.min.x + kSlack < b.max().x && b.min.x + kSlack < a.max().x && a.min.y + kSlack < b.max().y &&
           b.min.y + kSlack < a.max().y;
}

// On a screen 1280 wide, a right edge at 1280.4 passes and one at 1280.6 does not.
bool inside(const platform::ScreenRect& r, platform::Vec2 screen) {
    return r.min.x >= -kSlack && r.min.y >= -kSlack && r.max().x <= screen.x + kSlack &&
           r.max().y <= screen.y + kSlack;
}

std::string describe(const platform::ScreenRect& r) {
    std::ostringstream out;
    out << "(" << r.min.x << ", " << r.min.y << ")-(" << r.max().x << ", " << r.max().y << ")";
    return out.str();
}

// The function-local static is built on first use, so a registration made by another file's static
// initialiser finds it ready, whatever order the files initialise in.
std::vector<LayoutScreen>& registry() {
    static std::vector<LayoutScreen> screens;
    return screens;
}

platform::FontCache& fonts() {
    static platform::FontCache cache;
    return cache;
}

// A button without a UiRect has no rectangle to compare and is skipped.
std::vector<Placed> buttonRects(const platform::RenderSystem& system) {
    std::vector<Placed> placed;
    for (const platform::Button* button : system.buttons()) {
        const auto* layout = button->gameObject().getComponent<platform::UiRect>();
        if (button->isActiveAndEnabled() && layout != nullptr) {
            placed.push_back(
                {button->gameObject().name(), layout->screenRect(system.screenSize(), system.uiScale())});
        }
    }
    return placed;
}

std::vector<Placed> textRects(const platform::RenderSystem& system) {
    std::vector<Placed> placed;
    for (const platform::DrawItem& item : system.interfaceItems()) {
        if (item.kind != platform::DrawKind::Text) {
            continue;
        }
        // The static casts check nothing at run time; they rely on the test above having let only
        // Text items through.
        const auto& label =
            *static_cast<const platform::TextLabel*>(static_cast<const platform::Graphic*>(item.item));
        const platform::ScreenRect box = textBox(label, system);
        if (box.size.x > 0.0f) {
            placed.push_back({"\"" + label.text() + "\"", box});
        }
    }
    return placed;
}

// Where an element shows: the text a label draws, or the rectangle of anything else.
std::optional<Placed> placedElement(const platform::RenderSystem& system, const platform::GameObject& o) {
    const auto* layout = o.getComponent<platform::UiRect>();
    if (!o.activeInHierarchy() || layout == nullptr) {
        return std::nullopt;
    }
    const auto* label = o.getComponent<platform::TextLabel>();
    const platform::ScreenRect shown = label != nullptr
                                           ? textBox(*label, system)
                                           : layout->screenRect(system.screenSize(), system.uiScale());
    // Anything at most half a pixel wide or high counts as not showing. If kept, it could be
    // reported as overlapping whatever surrounds it.
    if (shown.size.x <= kSlack || shown.size.y <= kSlack) {
        return std::nullopt;
    }
    return Placed{o.name(), shown};
}

} // namespace

std::vector<std::string> crowdingProblems(const platform::RenderSystem& system,
                                          const std::vector<const platform::GameObject*>& elements) {
    std::vector<std::string> problems;
    const platform::Vec2 screen = system.screenSize();
    // At 1280x720 and at 720x1280 the shorter side is 720, so the margin is 28.8 pixels on all
    // four sides; with the slack, a left edge passes from 28.3 on.
    const float inset = 0.04f * std::min(screen.x, screen.y);
    std::vector<Placed> placed;
    for (const platform::GameObject* o : elements) {
        if (o != nullptr) {
            if (std::optional<Placed> p = placedElement(system, *o)) {
                placed.push_back(*p);
            }
        }
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const platform::ScreenRect& r = placed[i].rect;
        if (r.min.x < inset - kSlack || r.min.y < inset - kSlack || r.max().x > screen.x - inset + kSlack ||
            r.max().y > screen.y - inset + kSlack) {
            problems.push_back(placed[i].name + " leaves the safe area: " + describe(r));
        }
        // Starting past i compares each pair once and never an element with itself.
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            if (overlap(r, placed[j].rect)) {
                problems.push_back(placed[i].name + " " + describe(r) + " overlaps " + placed[j].name + " " +
                                   describe(placed[j].rect));
            }
        }
    }
    return problems;
}

bool contains(const platform::ScreenRect& outer, const platform::ScreenRect& inner) {
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max().x <= outer.max().x + kSlack && inner.max().y <= outer.max().y + kSlack;
}

platform::ScreenRect textBox(const platform::TextLabel& label, const platform::RenderSystem& system) {
    const auto* layout = label.gameObject().getComponent<platform::UiRect>();
    // A label without a UiRect is placed within the whole screen.
    const platform::ScreenRect area = layout != nullptr
                                          ? layout->screenRect(system.screenSize(), system.uiScale())
                                          : platform::ScreenRect{{}, system.screenSize()};
    // Large text is measured at the size it is drawn: grown, but only as far as its box allows.
    const int pixels = label.shownPixelSize(system.uiScale(), system.textScale(), area.size.x, [&](int size) {
        return fonts().measure(label.text(), label.bold(), size).x;
    });
    // Measured again at the chosen size: the callback above hands back widths only, and the height
    // is needed to place the text.
    const platform::Vec2 text = fonts().measure(label.text(), label.bold(), pixels);
    // A text without width gets an empty box at the area's corner, which textRects and
    // placedElement then drop.
    return text.x > 0.0f ? label.placeText(area, text) : platform::ScreenRect{area.min, {}};
}

std::vector<std::string> layoutProblems(const platform::RenderSystem& system) {
    std::vector<std::string> problems;
    const platform::Vec2 screen = system.screenSize();
    const std::vector<Placed> buttons = buttonRects(system);
    const std::vector<Placed> texts = textRects(system);
    // Reported as a problem in its own right, so that a layout whose texts could not be measured
    // never passes as one without faults.
    if (!fonts().ready()) {
        problems.emplace_back("text cannot be measured: the font library did not start");
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            if (overlap(buttons[i].rect, buttons[j].rect)) {
                problems.push_back("buttons overlap: " + buttons[i].name + " " + describe(buttons[i].rect) +
                                   " and " + buttons[j].name + " " + describe(buttons[j].rect));
            }
        }
    }
    // The reserved box is measured from a constant text and not from the readout of the moment, so
    // the result does not change with the current frame time.
    const platform::ScreenRect readout = platform::readoutBox(
        fonts().measure(platform::kWidestReadout, false, platform::readoutPixelSize(screen)));
    // Texts are not compared with buttons or with each other, since a caption normally lies on its
    // own button. One element can add both messages.
    for (const std::vector<Placed>* group : {&buttons, &texts}) {
        for (const Placed& p : *group) {
            if (!inside(p.rect, screen)) {
                problems.push_back(p.name + " leaves the window: " + describe(p.rect));
            }
            if (overlap(p.rect, readout)) {
                problems.push_back(p.name + " lies on the frame-time readout " + describe(readout));
            }
        }
    }
    return problems;
}

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// type it prints.
void PrintTo(const LayoutSize& size, std::ostream* out) {
    *out << size.name;
}

void PrintTo(const LayoutScreen& screen, std::ostream* out) {
    *out << screen.name;
}

// Names are not compared, so registering one twice gives two entries. Across files the order
// follows static initialisation, which the language leaves open.
bool registerLayoutScreen(std::string name, ScreenOpener open, bool fromNewSave) {
    registry().push_back({std::move(name), std::move(open), fromNewSave});
    return true;
}

// This is the live list: a later registration may move its elements and invalidate references and
// iterators into it.
const std::vector<LayoutScreen>& layoutScreens() {
    return registry();
}

} // namespace testsupport
