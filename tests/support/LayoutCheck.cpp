#include "LayoutCheck.h"

#include "platform/core/GameObject.h"
#include "platform/render/FontCache.h"
#include "platform/render/ReadoutPlacement.h"
#include "platform/render/RenderSystem.h"
#include "platform/text/EmbeddedCatalogues.h"
#include "platform/text/Language.h"
#include "platform/text/PoFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

void platform::PrintTo(const Language& language, std::ostream* out) {
    *out << language.code;
}

namespace testsupport {
namespace {

// Rectangles computed apart may meet with float noise; less than this is no overlap.
constexpr float kSlack = 0.5f;

struct Placed {
    std::string name;
    platform::ScreenRect rect;
};

bool overlap(const platform::ScreenRect& a, const platform::ScreenRect& b) {
    return a.min.x + kSlack < b.max().x && b.min.x + kSlack < a.max().x && a.min.y + kSlack < b.max().y &&
           b.min.y + kSlack < a.max().y;
}

bool inside(const platform::ScreenRect& r, platform::Vec2 screen) {
    return r.min.x >= -kSlack && r.min.y >= -kSlack && r.max().x <= screen.x + kSlack &&
           r.max().y <= screen.y + kSlack;
}

std::string describe(const platform::ScreenRect& r) {
    std::ostringstream out;
    out << "(" << r.min.x << ", " << r.min.y << ")-(" << r.max().x << ", " << r.max().y << ")";
    return out.str();
}

std::vector<LayoutScreen>& registry() {
    static std::vector<LayoutScreen> screens;
    return screens;
}

platform::FontCache& fonts() {
    static platform::FontCache cache;
    return cache;
}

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

// Every label the interface draws now.
std::vector<const platform::TextLabel*> drawnLabels(const platform::RenderSystem& system) {
    std::vector<const platform::TextLabel*> labels;
    for (const platform::DrawItem& item : system.interfaceItems()) {
        if (item.kind == platform::DrawKind::Text) {
            labels.push_back(
                static_cast<const platform::TextLabel*>(static_cast<const platform::Graphic*>(item.item)));
        }
    }
    return labels;
}

// The button a label belongs to (its own object's, or its nearest ancestor's), or nullptr.
const platform::Button* buttonOf(const platform::TextLabel& label) {
    for (const platform::GameObject* o = &label.gameObject(); o != nullptr; o = o->parent()) {
        if (const auto* button = o->getComponent<platform::Button>()) {
            return button;
        }
    }
    return nullptr;
}

std::vector<Placed> textRects(const platform::RenderSystem& system) {
    std::vector<Placed> placed;
    for (const platform::TextLabel* shown : drawnLabels(system)) {
        const platform::TextLabel& label = *shown;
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

namespace {

platform::ScreenRect areaOf(const platform::TextLabel& label, const platform::RenderSystem& system) {
    const auto* layout = label.gameObject().getComponent<platform::UiRect>();
    return layout != nullptr ? layout->screenRect(system.screenSize(), system.uiScale())
                             : platform::ScreenRect{{}, system.screenSize()};
}

// The size of a label's text as drawn: large text is measured at the size it is drawn, grown but only
// as far as its box allows.
platform::Vec2 textSize(const platform::TextLabel& label, const std::string& text,
                        const platform::RenderSystem& system) {
    const int pixels =
        label.shownPixelSize(system.uiScale(), system.textScale(), areaOf(label, system).size.x,
                             [&](int size) { return fonts().measure(text, label.bold(), size).x; });
    return fonts().measure(text, label.bold(), pixels);
}

float textWidth(const platform::TextLabel& label, const std::string& text,
                const platform::RenderSystem& system) {
    return textSize(label, text, system).x * std::abs(label.gameObject().lossyScale().y);
}

} // namespace

platform::ScreenRect textBox(const platform::TextLabel& label, const platform::RenderSystem& system) {
    const platform::ScreenRect area = areaOf(label, system);
    const platform::Vec2 text = textSize(label, label.text(), system);
    return text.x > 0.0f ? label.placeText(area, text) : platform::ScreenRect{area.min, {}};
}

std::vector<std::string> unlistedMessages(const platform::RenderSystem& system) {
    // Each message by its context, its English and its English plural.
    using Key = std::tuple<std::string, std::string, std::string>;
    static const std::set<Key> listed = [] {
        std::set<Key> keys;
        const std::optional<platform::PoFile> file = platform::PoFile::parse(platform::embeddedTemplate());
        for (const platform::PoEntry& e : file ? file->entries : std::vector<platform::PoEntry>{}) {
            keys.insert({e.context, e.id, e.idPlural});
        }
        return keys;
    }();
    std::vector<std::string> problems;
    for (const platform::TextLabel* label : drawnLabels(system)) {
        std::vector<const platform::Words*> messages;
        label->words().collectMessages(messages);
        for (const platform::Words* m : messages) {
            if (listed.count({m->context(), m->source(), m->pluralSource()}) == 0) {
                problems.push_back("\"" + m->source() + "\" (on " + label->gameObject().name() +
                                   ") is no message of po/skyfling.pot");
            }
        }
    }
    return problems;
}

std::vector<std::string> layoutProblems(const platform::RenderSystem& system) {
    std::vector<std::string> problems;
    const platform::Vec2 screen = system.screenSize();
    const std::vector<Placed> buttons = buttonRects(system);
    const std::vector<Placed> texts = textRects(system);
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
    const platform::ScreenRect readout = platform::readoutBox(
        fonts().measure(platform::kWidestReadout, false, platform::readoutPixelSize(screen)));
    // A caption, price or title of a button stays on it, however long its words are in a language.
    for (const platform::TextLabel* label : drawnLabels(system)) {
        const platform::Button* button = buttonOf(*label);
        const auto* layout =
            button != nullptr ? button->gameObject().getComponent<platform::UiRect>() : nullptr;
        const platform::ScreenRect box = textBox(*label, system);
        if (layout == nullptr || !button->isActiveAndEnabled() || box.size.x <= 0.0f) {
            continue;
        }
        const platform::ScreenRect plate = layout->screenRect(system.screenSize(), system.uiScale());
        if (!contains(plate, box)) {
            problems.push_back("\"" + label->text() + "\" " + describe(box) + " leaves its button " +
                               button->gameObject().name() + " " + describe(plate));
        }
    }
    // A label's box is the room the layout gives its words; where the English fits it, every
    // language must (where it does not, the box is only an anchor and the text is centred on it).
    for (const platform::TextLabel* label : drawnLabels(system)) {
        const auto* layout = label->gameObject().getComponent<platform::UiRect>();
        if (layout == nullptr) {
            continue;
        }
        const platform::ScreenRect own = layout->screenRect(system.screenSize(), system.uiScale());
        const float shown = textBox(*label, system).size.x;
        const float english = textWidth(*label, label->words().english(), system);
        if (english <= own.size.x + kSlack && shown > own.size.x + kSlack) {
            problems.push_back("\"" + label->text() + "\" (" + std::to_string(static_cast<int>(shown)) +
                               " px) is wider than the room of its English, " + label->gameObject().name() +
                               " " + describe(own));
        }
    }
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

void PrintTo(const LayoutSize& size, std::ostream* out) {
    *out << size.name;
}

void PrintTo(const LayoutScreen& screen, std::ostream* out) {
    *out << screen.name;
}

bool registerLayoutScreen(std::string name, ScreenOpener open, bool fromNewSave) {
    registry().push_back({std::move(name), std::move(open), fromNewSave});
    return true;
}

const std::vector<LayoutScreen>& layoutScreens() {
    return registry();
}

} // namespace testsupport
