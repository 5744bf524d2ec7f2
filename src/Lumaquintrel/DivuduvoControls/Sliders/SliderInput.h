#pragma once

#include <QQuickItem>

namespace lq {

/// What all horizontal sliders do with pointer, keys and assistive technology. It draws nothing and keeps no value:
/// it shows `shownValue` and asks its owner for another with `edited`.
class SliderInput : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double shownValue MEMBER shownValue_ NOTIFY shownValueChanged)
    Q_PROPERTY(double minimumValue MEMBER minimumValue_ NOTIFY travelChanged)
    Q_PROPERTY(double maximumValue MEMBER maximumValue_ NOTIFY travelChanged)
    /// One step of an arrow key, and the grid of the pointer where it `snaps`.
    Q_PROPERTY(double stepSize MEMBER stepSize_ NOTIFY stepChanged)
    Q_PROPERTY(bool snaps MEMBER snaps_ NOTIFY stepChanged)
    /// The knob's diameter: its centre stays half of that from either end.
    Q_PROPERTY(double knob MEMBER knob_ NOTIFY travelChanged)
    /// Where the knob's centre is, and where it would be at the value 0.
    Q_PROPERTY(double valueX READ valueX NOTIFY positionsChanged)
    Q_PROPERTY(double zeroX READ zeroX NOTIFY positionsChanged)
    /// How far along its range the value is, from 0 to 1.
    Q_PROPERTY(double fraction READ fraction NOTIFY positionsChanged)
    /// Assistive technology reads and writes a property of this name; a write is a request like any other.
    Q_PROPERTY(double value READ value WRITE request NOTIFY shownValueChanged)

public:
    explicit SliderInput(QQuickItem* parent = nullptr);

    [[nodiscard]] double value() const { return shownValue_; }
    [[nodiscard]] double valueX() const { return positionOf(shownValue_); }
    [[nodiscard]] double zeroX() const { return positionOf(0); }
    [[nodiscard]] double fraction() const { return fractionOf(shownValue_); }

    /// Asks for a value that many steps from the present one, which need not lie on the grid.
    Q_INVOKABLE void stepBy(int steps);

Q_SIGNALS:
    void edited(double value);
    /// The second click of a double click has ended.
    void doubleClicked();

    void shownValueChanged();
    void travelChanged();
    void stepChanged();
    void positionsChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] double travel() const;
    [[nodiscard]] double fractionOf(double value) const;
    [[nodiscard]] double positionOf(double value) const;
    void request(double value);
    void requestValueAt(double x);

    double shownValue_ = 0;
    double minimumValue_ = 0;
    double maximumValue_ = 1;
    double stepSize_ = 0.01;
    bool snaps_ = true;
    double knob_ = 0;
    double pressX_ = 0;
    bool isSecondClick_ = false;
};

}  // namespace lq
