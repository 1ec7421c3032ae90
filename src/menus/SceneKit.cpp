/*
 * Builds interface elements from a few common steps: create an object under a parent, add a
 * UiRect, then an Image or a TextLabel, and return the result for the caller to adjust. The larger
 * pieces are made from the smaller: card from plate and plateShadow, button from plate and
 * caption, plateButton from image. Elements from image, plateButton and text come back with a
 * default rectangle, which place then sets. shareTextSizes works on the finished scene instead, so
 * it must come after the labels it is to group.
 */
#include "menus/SceneKit.h"

#include "audio/ButtonSound.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace Game::SceneKit {
namespace {

// Above kCardOrder (60) and kCardTextOrder (62), so a button on a card is drawn over both; its
// caption takes 71.
constexpr int kButtonSortOrder = 70;
const platform::Color kCardFill{0.09f, 0.11f, 0.2f, 0.94f};
const platform::Color kCardEdge{0.32f, 0.38f, 0.58f, 1.0f};
const platform::Color kCardShadow{0.0f, 0.0f, 0.0f, 0.45f};
// A shadow lies a unit below its plate and fades out over three units round it (the PlateShadow
// sprite's fade), so it is at its darkest just under the plate's outline.
constexpr float kShadowDrop = kUnit;
constexpr float kShadowMargin = 3.0f * kUnit;
// A button's top edge: its own colour lightened.
const platform::Color kButtonEdge{1.0f, 1.0f, 1.0f, 0.3f};

} // namespace

platform::GameObject& panel(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                            platform::Vec2 anchor, platform::Vec2 offset, platform::Vec2 size,
                            const platform::Color* fill, int sortOrder) {
    platform::GameObject& o = scene.createObject(name, parent);
    o.addComponent<platform::UiRect>(anchor, offset, size);
    // Without a fill no Image is added: the panel is then only a rectangle to hold children, and
    // sortOrder goes unused.
    if (fill != nullptr) {
        auto& image = o.addComponent<platform::Image>();
        image.setColor(*fill);
        image.setSortOrder(sortOrder);
    }
    return o;
}

platform::GameObject& plate(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                            platform::Vec2 anchor, platform::Vec2 offset, platform::Vec2 size,
                            platform::Color fill, platform::Color edge, int sortOrder) {
    platform::GameObject& o = scene.createObject(name, parent);
    o.addComponent<platform::UiRect>(anchor, offset, size);
    auto& picture = o.addComponent<platform::Image>(platform::SpriteId::Plate);
    picture.setColor(fill);
    picture.setEdgeColor(edge);
    picture.setSortOrder(sortOrder);
    return o;
}

platform::GameObject& plateShadow(platform::Scene& scene, const std::string& name,
                                  platform::GameObject* parent, platform::Vec2 size, int sortOrder) {
    platform::GameObject& o =
        image(scene, name, parent, platform::SpriteId::PlateShadow, kCardShadow, sortOrder);
    // The margin is added on both sides of each axis. For a plate of 320 by 72 the shadow is 320 +
    // 2 * 21.6 = 363.2 wide and 72 + 43.2 = 115.2 high, with its centre 7.2 below the plate's.
    place(o, platform::anchors::kCenter, {0.0f, -kShadowDrop},
          {size.x + 2.0f * kShadowMargin, size.y + 2.0f * kShadowMargin});
    return o;
}

platform::GameObject& card(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                           platform::Vec2 anchor, platform::Vec2 offset, platform::Vec2 size, int sortOrder) {
    // The plate takes sortOrder and its shadow one less, so the shadow is drawn behind the card
    // although it is the card's child. A card at 60 has its shadow at 59, still above the HUD's
    // 40.
    platform::GameObject& o =
        plate(scene, name, parent, anchor, offset, size, kCardFill, kCardEdge, sortOrder);
    // The shadow is a child, so it follows the card when it moves or scales.
    plateShadow(scene, name + " Shadow", &o, size, sortOrder - 1);
    return o;
}

platform::TextLabel& label(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                           platform::Vec2 anchor, platform::Vec2 offset, const platform::Words& text,
                           float fontSize, int sortOrder) {
    platform::GameObject& o = scene.createObject(name, parent);
    // The width is a default of twelve font sizes: a label of size 23 gets 276 by 32.2. Callers
    // that need another width use textLine.
    o.addComponent<platform::UiRect>(anchor, offset, platform::Vec2{fontSize * 12.0f, lineHeight(fontSize)});
    auto& l = o.addComponent<platform::TextLabel>(text, fontSize);
    l.setSortOrder(sortOrder);
    // Text keeps to the side of its rectangle that it is anchored to.
    if (anchor.x == 0.0f) {
        l.setAlignment(platform::TextAlignment::Left);
    } else if (anchor.x == 1.0f) {
        l.setAlignment(platform::TextAlignment::Right);
    } else {
        // Only an exact 0 or 1 picks a side; every other horizontal anchor, 0.5 or 0.9 alike,
        // centres the text.
        l.setAlignment(platform::TextAlignment::Center);
    }
    return l;
}

platform::TextLabel& textLine(platform::Scene& scene, const std::string& name, platform::GameObject& parent,
                              platform::Vec2 anchor, platform::Vec2 offset, const platform::Words& text,
                              float fontSize, float width, int sortOrder) {
    platform::TextLabel& l = label(scene, name, &parent, anchor, offset, text, fontSize, sortOrder);
    // Replaces just the default width, as the height is the same formula again. The alignment that
    // label took from the anchor stays, so a wider line still keeps its text to that side.
    l.gameObject().getComponent<platform::UiRect>()->setSize({width, lineHeight(fontSize)});
    return l;
}

platform::GameObject& button(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                             platform::Vec2 anchor, platform::Vec2 offset, platform::Vec2 size,
                             const platform::Words& caption, platform::Color fill,
                             std::function<void()> onClick) {
    platform::GameObject& o =
        plate(scene, name, parent, anchor, offset, size, fill, kButtonEdge, kButtonSortOrder);
    auto& b = o.addComponent<platform::Button>();
    b.addClickListener(std::move(onClick));
    // The sound is optional: in an engine without a ClipLibrary service the button gets no
    // ButtonSound and still calls its listener.
    if (const auto* clips = scene.engine().services().find<platform::ClipLibrary>()) {
        o.addComponent<ButtonSound>().sound = clips->clip("menu-click");
    }
    // The qualifier is needed because the parameter named caption hides the function. The text
    // follows the button's height, so a button 72 high gets a caption of 32.4, drawn one order
    // above the plate to stay visible on it.
    SceneKit::caption(scene, o, caption, size.y * 0.45f, kButtonSortOrder + 1);
    return o;
}

platform::GameObject& plateButton(platform::Scene& scene, const std::string& name,
                                  platform::GameObject* parent, platform::SpriteId sprite, int sortOrder,
                                  std::function<void()> onClick) {
    platform::GameObject& o = image(scene, name, parent, sprite, {1.0f, 1.0f, 1.0f, 1.0f}, sortOrder);
    auto& b = o.addComponent<platform::Button>();
    // An empty std::function throws when called, so none is registered; a caller may pass an empty
    // one and add a listener to the returned object's Button later.
    if (onClick) {
        b.addClickListener(std::move(onClick));
    }
    if (const auto* clips = scene.engine().services().find<platform::ClipLibrary>()) {
        o.addComponent<ButtonSound>().sound = clips->clip("menu-click");
    }
    return o;
}

platform::GameObject& image(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                            platform::SpriteId sprite, platform::Color color, int sortOrder) {
    platform::GameObject& o = scene.createObject(name, parent);
    // The rectangle is left at its defaults: the caller must size it, with place or through the
    // UiRect itself.
    o.addComponent<platform::UiRect>();
    auto& picture = o.addComponent<platform::Image>(sprite);
    picture.setColor(color);
    picture.setSortOrder(sortOrder);
    return o;
}

platform::TextLabel& caption(platform::Scene& scene, platform::GameObject& parent,
                             const platform::Words& text, float fontSize, int sortOrder) {
    platform::GameObject& o = scene.createObject(parent.name() + " Caption", &parent);
    // A unit clear of the button's sides, so that large text never runs to its edges.
    o.addComponent<platform::UiRect>().setFillsParent(true, kUnit);
    auto& l = o.addComponent<platform::TextLabel>(text, fontSize);
    l.setBold(true);
    l.setAlignment(platform::TextAlignment::Center);
    l.setSortOrder(sortOrder);
    return l;
}

platform::TextLabel& text(platform::Scene& scene, const std::string& name, platform::GameObject& parent,
                          float fontSize, platform::TextAlignment alignment, int sortOrder) {
    platform::GameObject& o = scene.createObject(name, &parent);
    o.addComponent<platform::UiRect>();
    // Starts with no words, to be filled in by the caller. Alignment is passed in, since there is
    // no anchor yet to take it from as label does.
    auto& l = o.addComponent<platform::TextLabel>("", fontSize);
    l.setAlignment(alignment);
    l.setSortOrder(sortOrder);
    return l;
}

// The element must already have a UiRect. Using the anchor as the pivot too makes like points
// meet: with a horizontal anchor of 1 the element's right edge lies on its parent's right edge,
// and an offset of -7.2 then leaves a gap of one unit.
void place(platform::GameObject& o, platform::Vec2 anchor, platform::Vec2 offset, platform::Vec2 size) {
    auto* rect = o.getComponent<platform::UiRect>();
    rect->setAnchor(anchor);
    rect->setPivot(anchor);
    rect->setOffset(offset);
    rect->setSize(size);
}

} // namespace Game::SceneKit

namespace Game::SceneKit {
namespace {

// Labels that read as one set: the same size and weight, at the same place in sibling parents.
struct NeighbourKey {
    // Captions of buttons in one row share a key: each is child 0 of its own button, and the row
    // is the grandparent of them all. It is compared by address, which is enough for grouping but
    // gives the sets no meaningful order.
    const platform::GameObject* grandparent;
    std::size_t place;
    float fontSize;
    bool bold;

    // The map treats keys as equal when neither is less, so each field must take part: leaving out
    // bold, for one, would merge bold and regular labels into one set.
    bool operator<(const NeighbourKey& o) const {
        return std::tie(grandparent, place, fontSize, bold) <
               std::tie(o.grandparent, o.place, o.fontSize, o.bold);
    }
};

// Counts all children, not just labels, so an icon ahead of the label in one row but not in the
// next puts their labels in different sets. The object must have a parent.
std::size_t placeInParent(const platform::GameObject& o) {
    const platform::GameObject& parent = *o.parent();
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        if (&parent.child(i) == &o) {
            return i;
        }
    }
    return 0;
}

} // namespace

void shareTextSizes(platform::Scene& scene) {
    std::map<NeighbourKey, std::vector<platform::TextLabel*>> sets;
    scene.forEachObject([&sets](platform::GameObject& o) {
        auto* label = o.getComponent<platform::TextLabel>();
        const platform::GameObject* parent = o.parent();
        // The key needs both a parent and a grandparent, so a label directly under a top-level
        // object is left out. The parent test comes before parent->parent() and before
        // placeInParent, which both rely on it.
        if (label == nullptr || o.getComponent<platform::UiRect>() == nullptr || parent == nullptr ||
            parent->parent() == nullptr) {
            return;
        }
        sets[{parent->parent(), placeInParent(o), label->fontSize(), label->bold()}].push_back(label);
    });
    for (auto& [key, labels] : sets) {
        // A label alone in its set has nothing to match, so its own samples stay untouched.
        if (labels.size() < 2) {
            continue;
        }
        // Their words rather than their letters, so that the set grows alike in every language.
        std::vector<platform::Words> texts;
        // Keeps the first of equal words, so a caption repeated on several rows is listed once.
        const auto add = [&texts](const platform::Words& words) {
            if (std::find(texts.begin(), texts.end(), words) == texts.end()) {
                texts.push_back(words);
            }
        };
        // Gathers from the whole set before anything is written, so that each label gets the same
        // list. Labels A (with a sample X) and B give A, X, B, and both receive all three.
        for (const platform::TextLabel* label : labels) {
            add(label->words());
            std::for_each(label->sizeSamples().begin(), label->sizeSamples().end(), add);
        }
        for (platform::TextLabel* label : labels) {
            // This replaces the label's samples, but loses none: its earlier ones were gathered
            // into texts above.
            label->setSizeSamples(texts);
        }
    }
}

} // namespace Game::SceneKit
