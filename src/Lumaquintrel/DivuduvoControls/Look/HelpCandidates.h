#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>

namespace lq {

/// The items under the pointer that have a tool tip. Of a row and a button in it, only the button shows its own.
class HelpCandidates : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QQuickItem* innermost READ innermost NOTIFY changed)

public:
    Q_INVOKABLE void update(QQuickItem* item, bool isCandidate);

    [[nodiscard]] QQuickItem* innermost() const;

Q_SIGNALS:
    void changed();

private:
    QList<QPointer<QQuickItem>> items_;
};

}  // namespace lq
