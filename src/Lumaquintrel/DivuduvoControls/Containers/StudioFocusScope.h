#pragma once

#include <QQuickItem>

namespace lq {

/// A focus scope that tells how the keyboard came to it: by Tab or another key, or some other way (a click, a
/// closing menu that gives the keyboard back, the window becoming active).
class StudioFocusScope : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit StudioFocusScope(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void focusArrived(bool byKeyboard);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace lq
