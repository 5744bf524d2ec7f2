/*
 * Boils down Qt's reason for a focus change to one flag, true for Tab, Backtab and shortcut focus,
 * and emits it once the base class has handled the event.
 */
#include "Lumaquintrel/DivuduvoControls/Containers/StudioFocusScope.h"

namespace lq {

StudioFocusScope::StudioFocusScope(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemIsFocusScope);
}

void StudioFocusScope::focusInEvent(QFocusEvent* event) {
    QQuickItem::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    Q_EMIT focusArrived(reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                        reason == Qt::ShortcutFocusReason);
}

}  // namespace lq
