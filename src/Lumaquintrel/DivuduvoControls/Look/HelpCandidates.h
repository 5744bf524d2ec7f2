#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>

namespace lq {

/// The items under the pointer that have a tool tip. Of a row and a button in it, only the button shows its own.
/// Main thread; one for each engine.
class HelpCandidates : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QQuickItem* innermost READ innermost NOTIFY changed)
    /// A key was pressed since the pointer last moved: whatever the keys do, such as stepping through a list under
    /// a still pointer, the tool tip of what lies under it would only be in the way.
    Q_PROPERTY(bool isQuiet READ isQuiet NOTIFY quietChanged)

public:
    explicit HelpCandidates(QObject* parent = nullptr);

    Q_INVOKABLE void update(QQuickItem* item, bool isCandidate);

    [[nodiscard]] QQuickItem* innermost() const;
    [[nodiscard]] bool isQuiet() const { return isQuiet_; }

Q_SIGNALS:
    void changed();
    void quietChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setQuiet(bool isQuiet);

    QList<QPointer<QQuickItem>> items_;
    bool isQuiet_ = false;
};

}  // namespace lq
