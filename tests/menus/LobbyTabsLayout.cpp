// The shop and the customisation screen in the layout check: as they open, and the shop with an
// item chosen and a refused purchase, when the description and the notice both show.

#include "GameFixture.h"
#include "LayoutCheck.h"
#include "platform/core/Scene.h"

namespace {

using testsupport::GameFixture;

const bool shopRegistered =
    testsupport::registerLayoutScreen("shop", [](GameFixture& game) { game.clickButton("Shop Button"); });
const bool shopRefusalRegistered = testsupport::registerLayoutScreen("shop refusal", [](GameFixture& game) {
    game.clickButton("Shop Button");
    game.clickButton("explosion");
    game.clickButton("Buy");
});
const bool customizeRegistered = testsupport::registerLayoutScreen(
    "customize", [](GameFixture& game) { game.clickButton("Customize Button"); });

} // namespace
