#include "shop/ShopPages.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace {

// A page that lies less than this (reference pixels) inside the view still counts as out of it, so
// the end of a glide does not keep the page it left.
constexpr float kInViewSlack = 0.5f;

} // namespace

int ShopPages::pageCount() const {
    const int count = static_cast<int>(buttons.size());
    if (perPage <= 0 || count == 0) {
        return 1;
    }
    return (count + perPage - 1) / perPage;
}

void ShopPages::ShowPage(int p) {
    page_ = std::clamp(p, firstPage, lastPage());
    showPagesInView();
}

int ShopPages::pageOf(std::size_t buttonIndex) const {
    return perPage <= 0 ? firstPage : firstPage + static_cast<int>(buttonIndex) / perPage;
}

int ShopPages::slotOf(std::size_t buttonIndex) const {
    const int index = static_cast<int>(buttonIndex);
    return perPage <= 0 ? index : index % perPage;
}

int ShopPages::slotsPerPage() const {
    return perPage <= 0 ? static_cast<int>(buttons.size()) : perPage;
}

void ShopPages::showPagesInView() {
    const auto* strip = gameObject().getComponent<platform::UiRect>();
    const float offset = strip != nullptr ? strip->offset().x : 0.0f;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int p = pageOf(i);
        // How far the page lies from the view, in reference pixels.
        const float distance = std::abs(static_cast<float>(p) * pageWidth + offset);
        const bool inView = pageWidth > 0.0f && distance < pageWidth - kInViewSlack;
        scene().setActive(buttons[i], p == page_ || inView);
    }
}
