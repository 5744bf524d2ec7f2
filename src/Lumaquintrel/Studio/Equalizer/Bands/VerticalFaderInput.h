#pragma once

#include <QQuickItem>

namespace lq {

/// What a band's fader does with pointer and keys. It draws nothing and keeps no value: it asks for one with `edited`.
/// Main thread.
class VerticalFaderInput : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The gain that the arrow keys step from, which may differ from where the knob is drawn.
    Q_PROPERTY(double value MEMBER value_ NOTIFY valueChanged)
    Q_PROPERTY(double knobHeight READ knobHeight CONSTANT)

public:
    explicit VerticalFaderInput(QQuickItem* parent = nullptr);

    [[nodiscard]] static double knobHeight();
    /// Where the knob's centre lies for a gain, in a fader of that height.
    Q_INVOKABLE [[nodiscard]] double centreY(double gainDB, double height) const;

    /// Asks for the gain `delta` dB away, on the half-decibel grid.
    Q_INVOKABLE void stepBy(double delta);

Q_SIGNALS:
    void edited(double value);
    /// A press, and whatever drag followed it, has ended.
    void gestureEnded();
    /// The second click of a double click has ended.
    void doubleClicked();
    void valueChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void requestValueAt(double y);
    void endGesture();

    double value_ = 0;
    bool isPressed_ = false;
    bool isSecondClick_ = false;
};

}  // namespace lq
