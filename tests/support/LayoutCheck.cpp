#include "LayoutCheck.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/FontCache.h"
#include "platform/render/ReadoutPlacement.h"
#include "platform/render/RenderSystem.h"
#include "platform/text/EmbeddedCatalogues.h"
#include "platform/text/Language.h"
#include "platform/text/PoFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "world/GroundStrip.h"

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

// The rectangle a label's text is placed in: its own, or the whole screen.
platform::ScreenRect areaOf(const platform::TextLabel& label, const platform::RenderSystem& system) {
    const auto* layout = label.gameObject().getComponent<platform::UiRect>();
    return layout != nullptr ? layout->screenRect(system.screenSize(), system.uiScale())
                             : platform::ScreenRect{{}, system.screenSize()};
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

// A label as drawn: its text box, the pixel size it is drawn at, and where it stands in the draw order.
struct ShownText {
    const platform::TextLabel* label;
    platform::ScreenRect box;
    int pixels;
    platform::DrawItem order;
};

platform::DrawItem drawOrder(const platform::DrawItem& item, const platform::Graphic& graphic) {
    platform::DrawItem now = item;
    now.sortOrder = graphic.sortOrder();
    return now;
}

std::string quoted(const platform::TextLabel& label) {
    return "\"" + label.text() + "\"";
}

std::vector<ShownText> shownTexts(const platform::RenderSystem& system) {
    std::vector<ShownText> shown;
    for (const platform::DrawItem& item : system.interfaceItems()) {
        if (item.kind != platform::DrawKind::Text) {
            continue;
        }
        const auto& label =
            *static_cast<const platform::TextLabel*>(static_cast<const platform::Graphic*>(item.item));
        const platform::ScreenRect box = textBox(label, system);
        if (box.size.x > 0.0f && label.drawColor().a > 0.0f) {
            shown.push_back({&label, box, textPixels(label, system), drawOrder(item, label)});
        }
    }
    return shown;
}

std::vector<Placed> textRects(const std::vector<ShownText>& texts) {
    std::vector<Placed> placed;
    for (const ShownText& t : texts) {
        placed.push_back({quoted(*t.label), t.box});
    }
    return placed;
}

// The button a label is part of: the nearest object above it (or itself) with an active button.
const platform::GameObject* buttonOf(const platform::TextLabel& label) {
    for (const platform::GameObject* o = &label.gameObject(); o != nullptr; o = o->parent()) {
        const auto* button = o->getComponent<platform::Button>();
        if (button != nullptr && button->isActiveAndEnabled()) {
            return o;
        }
    }
    return nullptr;
}

std::size_t childIndex(const platform::GameObject& o) {
    const platform::GameObject* parent = o.parent();
    for (std::size_t i = 0; parent != nullptr && i < parent->childCount(); ++i) {
        if (&parent->child(i) == &o) {
            return i;
        }
    }
    return 0;
}

bool sameSize(const platform::ScreenRect& a, const platform::ScreenRect& b) {
    return std::abs(a.size.x - b.size.x) <= kSlack && std::abs(a.size.y - b.size.y) <= kSlack;
}

bool isAncestor(const platform::GameObject& maybe, const platform::GameObject& of) {
    for (const platform::GameObject* o = of.parent(); o != nullptr; o = o->parent()) {
        if (o == &maybe) {
            return true;
        }
    }
    return false;
}

// The plate a button's label sits on: the nearest panel or plate above it, up to the button itself
// (a key cap hung on a button's foot is a plate of its own; an icon the label hangs under is not).
const platform::GameObject* plateOf(const platform::TextLabel& label, const platform::GameObject& button) {
    for (const platform::GameObject* o = label.gameObject().parent(); o != nullptr && o != &button;
         o = o->parent()) {
        const auto* image = o->getComponent<platform::Image>();
        const platform::SpriteId sprite = image != nullptr ? image->sprite() : platform::SpriteId::None;
        if (sprite == platform::SpriteId::Plate || sprite == platform::SpriteId::Panel ||
            sprite == platform::SpriteId::PanelGo) {
            return o;
        }
    }
    return &button;
}

// A button's label keeps a margin of one spacing unit (1 % of the shorter side) from the sides of
// the plate it sits on, and stays within its height.
void textOutsideButtons(const platform::RenderSystem& system, const std::vector<ShownText>& texts,
                        std::vector<std::string>& problems) {
    const platform::Vec2 screen = system.screenSize();
    const float margin = 0.01f * std::min(screen.x, screen.y);
    for (const ShownText& t : texts) {
        const platform::GameObject* button = buttonOf(*t.label);
        if (button == nullptr) {
            continue;
        }
        const platform::GameObject& plate = *plateOf(*t.label, *button);
        platform::ScreenRect room =
            plate.getComponent<platform::UiRect>()->screenRect(screen, system.uiScale());
        room.min.x += margin;
        room.size.x -= 2.0f * margin;
        if (!contains(room, t.box)) {
            problems.push_back(quoted(*t.label) + " " + describe(t.box) +
                               " leaves the margin of its button " + plate.name() + " " + describe(room));
        }
    }
}

// The plate a free label sits on: the nearest plate or panel picture above it (a card, a bubble).
const platform::GameObject* cardOf(const platform::TextLabel& label) {
    for (const platform::GameObject* o = label.gameObject().parent(); o != nullptr; o = o->parent()) {
        const auto* image = o->getComponent<platform::Image>();
        const platform::SpriteId sprite = image != nullptr ? image->sprite() : platform::SpriteId::None;
        if (sprite == platform::SpriteId::Plate || sprite == platform::SpriteId::Panel) {
            return o;
        }
    }
    return nullptr;
}

// A text of its own (no button's caption) keeps a margin of one spacing unit from the sides of the
// plate it stands on and from every button beside it in its line, so a value never runs up to the
// edge of its card or the "+" that changes it.
void textCrowdsNeighbours(const platform::RenderSystem& system, const std::vector<ShownText>& texts,
                          const std::vector<Placed>& buttons, std::vector<std::string>& problems) {
    const platform::Vec2 screen = system.screenSize();
    const float margin = 0.01f * std::min(screen.x, screen.y);
    for (const ShownText& t : texts) {
        if (buttonOf(*t.label) != nullptr) {
            continue;
        }
        if (const platform::GameObject* card = cardOf(*t.label)) {
            const platform::ScreenRect plate =
                card->getComponent<platform::UiRect>()->screenRect(screen, system.uiScale());
            const bool within =
                t.box.min.y + kSlack >= plate.min.y && t.box.max().y <= plate.max().y + kSlack;
            if (within && (t.box.min.x < plate.min.x + margin - kSlack ||
                           t.box.max().x > plate.max().x - margin + kSlack)) {
                problems.push_back(quoted(*t.label) + " " + describe(t.box) + " leaves the margin of " +
                                   card->name() + " " + describe(plate));
            }
        }
        for (const Placed& b : buttons) {
            const bool sameLine =
                t.box.min.y + kSlack < b.rect.max().y && b.rect.min.y + kSlack < t.box.max().y;
            const float gap = std::max(b.rect.min.x - t.box.max().x, t.box.min.x - b.rect.max().x);
            if (sameLine && gap < margin - kSlack) {
                problems.push_back(quoted(*t.label) + " " + describe(t.box) + " crowds the button " + b.name +
                                   " " + describe(b.rect));
            }
        }
    }
}

struct ShownImage {
    const platform::Image* image;
    platform::ScreenRect rect;
    platform::DrawItem order;
};

std::vector<ShownImage> shownImages(const platform::RenderSystem& system) {
    std::vector<ShownImage> shown;
    for (const platform::DrawItem& item : system.interfaceItems()) {
        if (item.kind != platform::DrawKind::Image) {
            continue;
        }
        const auto& image =
            *static_cast<const platform::Image*>(static_cast<const platform::Graphic*>(item.item));
        const auto* layout = image.gameObject().getComponent<platform::UiRect>();
        if (layout != nullptr && image.drawColor().a > 0.0f) {
            shown.push_back(
                {&image, layout->screenRect(system.screenSize(), system.uiScale()), drawOrder(item, image)});
        }
    }
    return shown;
}

// Whether an element shows at its own size: one that pops, beats or fills (scaled away from 1) is in
// motion over the layout, not part of it.
bool atRest(const platform::GameObject& o) {
    const platform::Vec2 scale = o.lossyScale();
    return std::abs(std::abs(scale.x) - 1.0f) < 0.01f && std::abs(std::abs(scale.y) - 1.0f) < 0.01f;
}

// The texts of the layout in front: at rest, and not hidden whole by a panel drawn after them (a
// card and its veil over the screen behind, which the player reads again once the card goes).
std::vector<ShownText> textsInFront(const std::vector<ShownText>& texts,
                                    const std::vector<ShownImage>& images) {
    std::vector<ShownText> front;
    for (const ShownText& t : texts) {
        if (!atRest(t.label->gameObject())) {
            continue;
        }
        const bool hidden = std::any_of(images.begin(), images.end(), [&t](const ShownImage& i) {
            return t.order < i.order && contains(i.rect, t.box) &&
                   !isAncestor(i.image->gameObject(), t.label->gameObject());
        });
        if (!hidden) {
            front.push_back(t);
        }
    }
    return front;
}

// Two texts never share pixels, and no picture drawn over a text hides part of it. A picture is an
// image of its own size at rest (not a backdrop stretched over its parent, nor an effect in motion)
// outside the text's own branch.
void textsCovered(const std::vector<ShownText>& texts, const std::vector<ShownImage>& images,
                  std::vector<std::string>& problems) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (overlap(texts[i].box, texts[j].box)) {
                problems.push_back(quoted(*texts[i].label) + " " + describe(texts[i].box) + " overlaps " +
                                   quoted(*texts[j].label) + " " + describe(texts[j].box));
            }
        }
    }
    for (const ShownImage& i : images) {
        const platform::GameObject& picture = i.image->gameObject();
        if (picture.getComponent<platform::UiRect>()->fillsParent() || !atRest(picture)) {
            continue;
        }
        for (const ShownText& t : texts) {
            if (t.order < i.order && overlap(i.rect, t.box) && !isAncestor(picture, t.label->gameObject())) {
                problems.push_back(picture.name() + " " + describe(i.rect) + " covers " + quoted(*t.label) +
                                   " " + describe(t.box));
            }
        }
    }
}

// Neighbours read as one set: labels of one design size and weight, in boxes of one size, that hold
// the same place in parents standing side by side (the captions of a row of like buttons, the names
// of a card's rows) are drawn at one size.
void neighboursApart(const platform::RenderSystem& system, const std::vector<ShownText>& texts,
                     std::vector<std::string>& problems) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const platform::TextLabel& a = *texts[i].label;
        const platform::GameObject* parentA = a.gameObject().parent();
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const platform::TextLabel& b = *texts[j].label;
            const platform::GameObject* parentB = b.gameObject().parent();
            const bool cousins = parentA != nullptr && parentB != nullptr && parentA != parentB &&
                                 parentA->parent() == parentB->parent() &&
                                 childIndex(a.gameObject()) == childIndex(b.gameObject());
            if (cousins && a.fontSize() == b.fontSize() && a.bold() == b.bold() &&
                sameSize(areaOf(a, system), areaOf(b, system)) && texts[i].pixels != texts[j].pixels) {
                problems.push_back(quoted(a) + " is drawn at " + std::to_string(texts[i].pixels) +
                                   " px, its neighbour " + quoted(b) + " at " +
                                   std::to_string(texts[j].pixels) + " px");
            }
        }
    }
}

// Where a picture lies once it rests at its own size: a card popping in grows about its pivot, which
// its scale leaves in place. Only a picture that carries the scale itself can be told.
platform::ScreenRect atItsOwnSize(const ShownImage& shown) {
    const platform::GameObject& o = shown.image->gameObject();
    const platform::Vec2 scale = o.lossyScale();
    const auto* layout = o.getComponent<platform::UiRect>();
    if (atRest(o) || layout->fillsParent() || (o.parent() != nullptr && !atRest(*o.parent())) ||
        std::abs(scale.x) < 0.01f || std::abs(scale.y) < 0.01f) {
        return shown.rect;
    }
    const platform::ScreenRect& r = shown.rect;
    const platform::Vec2 pivot{r.min.x + layout->pivot().x * r.size.x,
                               r.min.y + layout->pivot().y * r.size.y};
    const platform::Vec2 size{r.size.x / std::abs(scale.x), r.size.y / std::abs(scale.y)};
    return {{pivot.x - layout->pivot().x * size.x, pivot.y - layout->pivot().y * size.y}, size};
}

// Whether the button stands on the interface rather than on the world: drawn under it and holding it
// whole at rest, outside its own branch, there is a plate (a card, a panel, a tile) or the backdrop of
// the screen it belongs to (a menu's veil, an image of one of its parents).
bool onInterface(const platform::Button& button, const platform::ScreenRect& rect,
                 const std::vector<ShownImage>& images) {
    const auto own = std::find_if(images.begin(), images.end(), [&button](const ShownImage& i) {
        return i.image == button.targetGraphic();
    });
    if (own == images.end()) {
        return false;
    }
    const platform::DrawItem order = own->order;
    return std::any_of(images.begin(), images.end(), [&](const ShownImage& i) {
        const platform::GameObject& o = i.image->gameObject();
        const platform::SpriteId sprite = i.image->sprite();
        const bool plate = sprite == platform::SpriteId::Plate || sprite == platform::SpriteId::Panel ||
                           sprite == platform::SpriteId::PanelGo;
        const bool backdrop = plate || isAncestor(o, button.gameObject());
        return backdrop && i.order < order && contains(atItsOwnSize(i), rect) && &o != &button.gameObject() &&
               !isAncestor(button.gameObject(), o);
    });
}

// A label's box is the room the layout gives its words; where the English fits it, every language
// must (where it does not, the box is only an anchor and the text is centred on it).
void widerThanTheEnglish(const platform::RenderSystem& system, const std::vector<ShownText>& texts,
                         std::vector<std::string>& problems) {
    for (const ShownText& t : texts) {
        const platform::TextLabel& label = *t.label;
        const platform::ScreenRect room = areaOf(label, system);
        const float scale = std::abs(label.gameObject().lossyScale().y);
        const float english = fonts().measure(label.words().english(), label.bold(), t.pixels).x * scale;
        if (english <= room.size.x + kSlack && t.box.size.x > room.size.x + kSlack) {
            problems.push_back(quoted(label) + " (" + std::to_string(static_cast<int>(t.box.size.x)) +
                               " px) is wider than the room of its English, " + label.gameObject().name() +
                               " " + describe(room));
        }
    }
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

std::vector<std::string> groundStripProblems(const platform::RenderSystem& system, float groundHeight) {
    std::vector<std::string> problems;
    const platform::Camera* camera = system.mainCamera();
    if (camera == nullptr) {
        problems.emplace_back("the ground strip cannot be placed: no camera shows the world");
        return problems;
    }
    // Screen rectangles have their origin at the window's foot, y up, as the camera's points do.
    const float groundTop = camera->worldToScreen({camera->position().x, groundHeight}).y;
    const std::vector<ShownImage> images = shownImages(system);
    const platform::GameObject* modal = system.modal();
    for (const platform::Button* button : system.buttons()) {
        const auto* layout = button->gameObject().getComponent<platform::UiRect>();
        // Behind a modal card (an advert) a button takes no pointer; it is judged once the card goes.
        const bool behindModal =
            modal != nullptr && &button->gameObject() != modal && !isAncestor(*modal, button->gameObject());
        if (!button->isActiveAndEnabled() || layout == nullptr || behindModal) {
            continue;
        }
        const platform::ScreenRect rect = layout->screenRect(system.screenSize(), system.uiScale());
        if (rect.min.y + kSlack < groundTop && !onInterface(*button, rect, images)) {
            problems.push_back(button->gameObject().name() + " " + describe(rect) +
                               " sits on the ground strip, whose top edge is at " +
                               std::to_string(groundTop));
        }
    }
    return problems;
}

std::vector<std::string> groundStripProblems(const GameFixture& game) {
    return groundStripProblems(game.renderSystem,
                               game.object("Ground Strip").getComponent<World::GroundStrip>()->top);
}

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

int textPixels(const platform::TextLabel& label, const platform::RenderSystem& system) {
    // Large text is measured at the size it is drawn: grown, but only as far as its box allows.
    return label.shownPixelSize(
        system.uiScale(), system.textScale(), areaOf(label, system).size,
        [&](const std::string& text, int size) { return fonts().measure(text, label.bold(), size); });
}

platform::ScreenRect textBox(const platform::TextLabel& label, const platform::RenderSystem& system) {
    const platform::ScreenRect area = areaOf(label, system);
    const platform::Vec2 text = fonts().measure(label.text(), label.bold(), textPixels(label, system));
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
    for (const ShownText& t : shownTexts(system)) {
        std::vector<const platform::Words*> messages;
        t.label->words().collectMessages(messages);
        for (const platform::Words* m : messages) {
            if (listed.count({m->context(), m->source(), m->pluralSource()}) == 0) {
                problems.push_back("\"" + m->source() + "\" (on " + t.label->gameObject().name() +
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
    const std::vector<ShownText> shown = shownTexts(system);
    const std::vector<Placed> texts = textRects(shown);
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
    textOutsideButtons(system, shown, problems);
    const std::vector<ShownImage> images = shownImages(system);
    const std::vector<ShownText> front = textsInFront(shown, images);
    textCrowdsNeighbours(system, front, buttons, problems);
    widerThanTheEnglish(system, shown, problems);
    textsCovered(front, images, problems);
    neighboursApart(system, front, problems);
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

void PrintTo(const LayoutTextSize& size, std::ostream* out) {
    *out << size.name;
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
