#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"

#include <QColor>

#include <array>

namespace lq {

class MixerMeters;

/// Three little bars that tell that an app plays, fixed at 6, 10 and 8 points. 12 points high, standing on its bottom
/// edge.
class StudioMixerBars : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY lookChanged)

public:
    explicit StudioMixerBars(QQuickItem* parent = nullptr);

    [[nodiscard]] virtual std::array<double, 3> heights() const;

Q_SIGNALS:
    void lookChanged();

protected:
    void paint(QPainter& painter) override;

    /// The heights last drawn, on whole points.
    [[nodiscard]] const std::array<double, 3>& drawnHeights() const { return drawn_; }
    [[nodiscard]] static std::array<double, 3> onWholePoints(std::array<double, 3> heights);

private:
    QColor color_;
    std::array<double, 3> drawn_{};
};

/// The bars moving with the level of the bus `key` in `meters`; the empty key is Other apps'. Without a level they lie
/// at their floor of 3 points.
class StudioMixerSoundSign : public lq::StudioMixerBars {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lq::MixerMeters* meters READ meters WRITE setMeters NOTIFY lookChanged)
    Q_PROPERTY(QString key MEMBER key_ NOTIFY lookChanged)

public:
    explicit StudioMixerSoundSign(QQuickItem* parent = nullptr);

    /// The heights of the bars at `level` 0…1 of the bus.
    [[nodiscard]] static std::array<double, 3> heightsAt(double level);
    [[nodiscard]] std::array<double, 3> heights() const override;

    [[nodiscard]] MixerMeters* meters() const { return meters_; }
    void setMeters(MixerMeters* meters);

private:
    /// Draws again where a bar would stand at another height.
    void followLevels();

    MixerMeters* meters_ = nullptr;
    QString key_;
    QMetaObject::Connection levels_;
};

}  // namespace lq
