/*
 * Keeps a list of hovered items, reported through `update`, from which `innermost` picks the one
 * to show its tip. Apart from that, an event filter on the whole application tracks whether a key
 * or the pointer was used last.
 */
#include "Lumaquintrel/DivuduvoControls/Look/HelpCandidates.h"

#include <QCoreApplication>
#include <QEvent>

namespace lq {

HelpCandidates::HelpCandidates(QObject* parent) : QObject(parent) {
    // The keys and the pointer as they reach a window, before any item has a say.
    QCoreApplication::instance()->installEventFilter(this);
}

bool HelpCandidates::eventFilter(QObject* watched, QEvent* event) {
    // An application filter also sees the events sent to other objects; those are ignored here.
    if (watched->isWindowType()) {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress)
            setQuiet(true);
        else if (type == QEvent::MouseMove || type == QEvent::Enter)
            setQuiet(false);
    }
    // The filter just watches: every event goes on to its receiver.
    return false;
}

void HelpCandidates::setQuiet(bool isQuiet) {
    if (isQuiet_ == isQuiet)
        return;
    isQuiet_ = isQuiet;
    Q_EMIT quietChanged();
}

void HelpCandidates::update(QQuickItem* item, bool isCandidate) {
    // Also drops items destroyed since, whose pointers are now null. Taking out the item itself
    // keeps it from being listed twice.
    items_.removeIf([&](const QQuickItem* known) { return known == nullptr || known == item; });
    if (item && isCandidate)
        items_.append(item);
    Q_EMIT changed();
}

QQuickItem* HelpCandidates::innermost() const {
    QQuickItem* found = nullptr;
    for (QQuickItem* item : items_) {
        // A row never replaces a button found inside it, whichever was added first. Of items not
        // nested in each other, the last one added wins.
        if (item && !(found && item->isAncestorOf(found)))
            found = item;
    }
    return found;
}

}  // namespace lq
