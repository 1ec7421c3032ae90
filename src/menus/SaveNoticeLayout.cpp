// The save notice's card: its heading, what happened, the kept copy's name and folder, OK at the foot.

#include "menus/MenuKit.h"
#include "menus/MenuScreens.h"
#include "menus/SaveNotice.h"
#include "menus/SettingsRows.h"
#include "menus/StepBack.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace Menus {
namespace {

namespace anchors = platform::anchors;
using namespace Game::MenuKit;
using platform::GameObject;

constexpr platform::Vec2 kCard{SettingsRows::kCardWidth, units(46.0f)};
constexpr float kWhatTop = kBelowHeading + units(1.0f);
constexpr float kLinePitch = units(5.0f);
constexpr float kLineWidth = SettingsRows::kCardWidth - units(6.0f);

} // namespace

platform::ObjectHandle buildSaveNotice(platform::Scene& scene, platform::ObjectHandle firstStart) {
    GameObject& card = screen(scene, "Save Notice", kCard);
    GameObject& root = *card.parent();
    auto& notice = root.addComponent<SaveNotice>();
    notice.beneath = firstStart;
    root.addComponent<StepBack>().closeInner = [&notice] {
        notice.Dismiss();
        return true;
    };
    // Each line has the card's width inside its margins: the file's name and folder run long. The
    // notice writes its lines as it opens.
    const auto line = [&scene, &card](const std::string& name, float top, const platform::Words& words,
                                      float size, platform::Color color) {
        platform::TextLabel& label = Game::SceneKit::textLine(scene, name, card, anchors::kTop, {0.0f, -top},
                                                              words, size, kLineWidth, kCardTextOrder);
        label.setColor(color);
        return &label;
    };
    line("Save Notice Heading", units(3.0f), "SAVE NOT READ", kHeadingSize, kText)->setBold(true);
    notice.what = line("Save Notice What", kWhatTop, {}, kSmallSize, kText);
    notice.fileName = line("Save Notice File", kWhatTop + 1.5f * kLinePitch, {}, kSmallSize, kSecondaryText);
    notice.folder = line("Save Notice Folder", kWhatTop + 2.5f * kLinePitch, {}, kSmallSize, kSecondaryText);
    button(scene, "Save Notice OK", &card, anchors::kBottom, {0.0f, units(3.0f)}, kBackSize, "OK", kGoButton,
           kBodySize, [&notice] { notice.Dismiss(); });
    return root.handle();
}

} // namespace Menus
