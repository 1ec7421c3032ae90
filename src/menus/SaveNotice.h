#pragma once
// The notice shown over the first screen when the save could not be read fully: what happened (the
// game started afresh, or one value went back to its default), and the name and folder of the copy
// of the old text kept beside the save. It stands alone until OK (or Escape) dismisses it, then the
// screen it hid comes up; once dismissed it stays away for the rest of the session.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {
class TextLabel;
}

namespace Menus {

class SaveNotice : public platform::Behaviour {
public:
    /// The screen the notice hides while it is up (the first start), shown again after it if it was up.
    platform::ObjectHandle beneath;
    platform::TextLabel* what = nullptr;
    platform::TextLabel* fileName = nullptr;
    platform::TextLabel* folder = nullptr;

    /// Closes the notice for the session and brings up what it hid.
    void Dismiss();

    /// The folder as shown: whole when short, else its last components after "…/", so that the
    /// line stays on the card (the log names the whole path).
    static std::string shownFolder(const std::filesystem::path& folder, std::size_t most);

protected:
    void onStart() override;

private:
    bool hidBeneath_ = false;
};

} // namespace Menus
