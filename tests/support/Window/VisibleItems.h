#pragma once

#include <QQuickItem>
#include <QQuickWindow>

#include <vector>

namespace lq {

/// Every item of the window that is shown, with all that is shown inside it; a hidden item hides what it holds.
inline std::vector<const QQuickItem*> visibleItems(const QQuickWindow& window) {
    std::vector<const QQuickItem*> shown;
    std::vector<const QQuickItem*> items{window.contentItem()};
    while (!items.empty()) {
        const QQuickItem* item = items.back();
        items.pop_back();
        if (!item->isVisible())
            continue;
        shown.push_back(item);
        const QList<QQuickItem*> children = item->childItems();
        items.insert(items.end(), children.begin(), children.end());
    }
    return shown;
}

}  // namespace lq
