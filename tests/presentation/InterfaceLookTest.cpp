// The interface's pictures of the player wear the world's look: a pale rim of the shape's colour
// just larger than it, behind it, and a soft highlight at its upper left, over it; both follow the
// shape and colour as they change.

#include "presentation/InterfaceLook.h"
#include "presentation/PlayerLook.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

#include <gtest/gtest.h>

namespace {

using platform::SpriteId;
using platform::Vec2;

TEST(InterfaceLook, TheRimAndHighlightOfTheWorldFollowTheShape) {
    platform::Engine engine;
    platform::GameObject& o = engine.scene().createObject("Preview Shape");
    o.addComponent<platform::UiRect>(platform::anchors::kCenter, Vec2{}, Vec2{200.0f, 200.0f});
    auto& shape = o.addComponent<platform::Image>(SpriteId::Circle);
    shape.setSortOrder(10);
    shape.setColor({0.2f, 0.6f, 1.0f, 1.0f});
    o.addComponent<InterfaceLook>().shape = &shape;
    engine.scene().awaken(o);
    engine.runFrame(1.0f / 60.0f);

    const platform::GameObject* rimObject = o.findChild("Outline");
    const platform::GameObject* lightObject = o.findChild("Highlight");
    ASSERT_NE(rimObject, nullptr);
    ASSERT_NE(lightObject, nullptr);
    const auto& rim = *rimObject->getComponent<platform::Image>();
    const auto& light = *lightObject->getComponent<platform::Image>();
    EXPECT_EQ(rim.sprite(), SpriteId::Circle);
    EXPECT_LT(rim.sortOrder(), shape.sortOrder());
    EXPECT_GE(light.sortOrder(), shape.sortOrder());
    EXPECT_EQ(rimObject->getComponent<platform::UiRect>()->size(), (Vec2{224.0f, 224.0f}));
    // Six tenths of the way to white.
    EXPECT_NEAR(rim.color().r, 0.2f + 0.8f * 0.6f, 1e-5f);
    EXPECT_NEAR(rim.color().b, 1.0f, 1e-5f);
    const Vec2 at = lightObject->getComponent<platform::UiRect>()->offset();
    EXPECT_LT(at.x, 0.0f);
    EXPECT_GT(at.y, 0.0f);

    shape.setSprite(SpriteId::Square);
    shape.setColor({1.0f, 0.2f, 0.2f, 1.0f});
    engine.runFrame(1.0f / 60.0f);
    EXPECT_EQ(rim.sprite(), SpriteId::Square);
    EXPECT_NEAR(rim.color().g, 0.2f + 0.8f * 0.6f, 1e-5f);
    const PlayerLook::Spot spot = PlayerLook::HighlightSpot(SpriteId::Square);
    EXPECT_EQ(lightObject->getComponent<platform::UiRect>()->offset(), spot.at * 200.0f);

    shape.setEnabled(false);
    engine.runFrame(1.0f / 60.0f);
    EXPECT_FALSE(rim.enabled());
    EXPECT_FALSE(light.enabled());
}

} // namespace
