#include "shop/ShopPages.h"

#include "platform/core/Scene.h"

#include <algorithm>

int ShopPages::pageCount() const {
    const int count = static_cast<int>(buttons.size());
    if (perPage <= 0 || count == 0) {
        return 1;
    }
    return (count + perPage - 1) / perPage;
}

void ShopPages::ShowPage(int p) {
    page_ = std::clamp(p, 0, pageCount() - 1);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        scene().setActive(buttons[i], slotOf(i) >= 0);
    }
    if (onPageShown) {
        onPageShown();
    }
}

int ShopPages::slotOf(std::size_t buttonIndex) const {
    const int index = static_cast<int>(buttonIndex);
    if (perPage <= 0) {
        return index;
    }
    return index / perPage == page_ ? index % perPage : -1;
}

int ShopPages::slotCount() const {
    if (perPage <= 0) {
        return static_cast<int>(buttons.size());
    }
    const int remaining = static_cast<int>(buttons.size()) - page_ * perPage;
    return std::clamp(remaining, 0, perPage);
}
