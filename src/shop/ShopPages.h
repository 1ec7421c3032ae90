#pragma once
// The shop's item buttons in shop order (the nine upgrades, then the seven one-off items), split into
// pages of `perPage` buttons. Only the buttons of the shown page are active, and the screen's layout
// places each by its slot on that page, so a pager needs only ShowPage (and perPage to change size).
// With perPage 0 every button is on one page.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

#include <functional>
#include <vector>

class ShopPages : public platform::Behaviour {
public:
    std::vector<platform::ObjectHandle> buttons;
    /// Buttons per page; 0 puts them all on one page.
    int perPage = 0;
    /// Called after the shown page changes, so the screen can place the page's buttons again.
    std::function<void()> onPageShown;

    int pageCount() const;
    int page() const { return page_; }
    /// Shows page p (clamped to the pages there are) and hides every other button.
    void ShowPage(int p);
    /// The slot of a button on the shown page, or -1 when it is on another page.
    int slotOf(std::size_t buttonIndex) const;
    /// How many slots the shown page has.
    int slotCount() const;

protected:
    void onEnable() override { ShowPage(page_); }

private:
    int page_ = 0;
};
