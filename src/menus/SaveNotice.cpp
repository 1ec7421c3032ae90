#include "menus/SaveNotice.h"

#include "menus/MenuKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/text/Words.h"
#include "save/SaveManager.h"

namespace Menus {
namespace {

// A folder line longer than this many bytes is cut from the left.
constexpr std::size_t kMostFolderBytes = 44;

} // namespace

std::string SaveNotice::shownFolder(const std::filesystem::path& folder, std::size_t most) {
    const std::string text = folder.string();
    if (text.size() <= most) {
        return text;
    }
    // Cut at a separator, so that no name (nor a letter of one) is split; a last name longer than
    // the line is shown whole.
    const std::size_t cut = text.find('/', text.size() - most + 2);
    const std::string tail = cut == std::string::npos ? folder.filename().string() : text.substr(cut + 1);
    return "\u2026/" + tail;
}

void SaveNotice::onStart() {
    const SaveStore& store = SaveManager::Instance->store();
    if (!store.keptCopy()) {
        gameObject().setActive(false);
        return;
    }
    const SaveStore::KeptCopy& copy = *store.keptCopy();
    Game::MenuKit::say(what, copy.unreadable ? "Your save could not be read, so the game starts afresh."
                                             : "A value in your save could not be read and was reset.");
    Game::MenuKit::say(fileName, platform::Words("A copy was kept as {0}",
                                                 {platform::Words::verbatim(copy.path.filename().string())}));
    Game::MenuKit::say(
        folder,
        platform::Words("in the folder {0}",
                        {platform::Words::verbatim(shownFolder(copy.path.parent_path(), kMostFolderBytes))}));
    // The notice stands alone: the first start's card waits under it, hidden.
    platform::GameObject* under = scene().get(beneath);
    hidBeneath_ = under != nullptr && under->activeSelf();
    scene().setActive(beneath, false);
}

void SaveNotice::Dismiss() {
    SaveManager::Instance->store().dismissKeptCopy();
    gameObject().setActive(false);
    if (hidBeneath_) {
        hidBeneath_ = false;
        scene().setActive(beneath, true);
    }
}

} // namespace Menus
