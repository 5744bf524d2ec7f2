#include "Lumaquintrel/DivuduvoControls/Look/HelpCandidates.h"

namespace lq {

void HelpCandidates::update(QQuickItem* item, bool isCandidate) {
    items_.removeIf([&](const QQuickItem* known) { return known == nullptr || known == item; });
    if (item && isCandidate)
        items_.append(item);
    Q_EMIT changed();
}

QQuickItem* HelpCandidates::innermost() const {
    QQuickItem* found = nullptr;
    for (QQuickItem* item : items_) {
        if (item && !(found && item->isAncestorOf(found)))
            found = item;
    }
    return found;
}

}  // namespace lq
