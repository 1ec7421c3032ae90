#pragma once
// The shop's item buttons split into pages of `perPage` buttons that lie side by side on a strip,
// `pageWidth` apart. Pages are numbered from `firstPage` up; page 0 sits where the strip rests, so a
// pager that moves the strip (this object's interface offset) by one page width a step brings page
// p into view at the offset -p × pageWidth.
//
// Only the shown page's buttons are active at rest; while the strip glides, the pages it passes
// over stay shown too, so one page slides out as the next slides in. The screen's layout places
// each button by its page and its slot on that page. With perPage 0 every button is on one page.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

#include <cstddef>
#include <vector>

class ShopPages : public platform::Behaviour {
public:
    /// The item buttons in page order.
    std::vector<platform::ObjectHandle> buttons;
    /// Buttons per page; 0 puts them all on one page.
    int perPage = 0;
    /// The number of the leftmost page.
    int firstPage = 0;
    /// How far apart neighbouring pages lie on the strip; 0 shows only the shown page.
    float pageWidth = 0.0f;

    int pageCount() const;
    int lastPage() const { return firstPage + pageCount() - 1; }
    int page() const { return page_; }
    /// Shows page p (clamped to the pages there are).
    void ShowPage(int p);
    /// The page a button is on.
    int pageOf(std::size_t buttonIndex) const;
    /// A button's slot on its own page, from 0.
    int slotOf(std::size_t buttonIndex) const;
    /// The most buttons a page holds.
    int slotsPerPage() const;

protected:
    void onEnable() override { ShowPage(page_); }
    void onUpdate() override { showPagesInView(); }

private:
    /// Activates the buttons of the shown page and of any page the strip's offset brings into view.
    void showPagesInView();

    int page_ = 0;
};
