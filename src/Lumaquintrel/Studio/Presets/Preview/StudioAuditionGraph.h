#pragma once

#include "Lumaquintrel/DivuduvoControls/Painting/PaintedItem.h"

#include <QList>
#include <QVariant>

namespace lq {

/// The preview's graph: the previewed curve with its wash, over the grid and the dB labels of the response graph and
/// over the curve that plays, drawn dashed. Everything is grey while the sound is not equalized, but for the dashes.
class StudioAuditionGraph : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// `PresetCurve`s, as a presenter gives them with `QVariant::fromValue`; an undefined ghost draws none.
    Q_PROPERTY(QVariant curve MEMBER curve_ NOTIFY curveChanged)
    Q_PROPERTY(QVariant ghost MEMBER ghost_ NOTIFY ghostChanged)
    /// Lays the pale highlight over the curve.
    Q_PROPERTY(bool isPlaying MEMBER isPlaying_ NOTIFY isPlayingChanged)
    Q_PROPERTY(bool isBypassed MEMBER isBypassed_ NOTIFY isBypassedChanged)
    /// For the grid and for the gains of a band curve; the graphic bands' unless told otherwise.
    Q_PROPERTY(QList<double> frequencies MEMBER frequencies_ NOTIFY frequenciesChanged)

public:
    explicit StudioAuditionGraph(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void curveChanged();
    void ghostChanged();
    void isPlayingChanged();
    void isBypassedChanged();
    void frequenciesChanged();

protected:
    void paint(QPainter& painter) override;
    [[nodiscard]] QMarginsF overhang() const override;

private:
    QVariant curve_;
    QVariant ghost_;
    bool isPlaying_ = false;
    bool isBypassed_ = false;
    QList<double> frequencies_;
};

/// The legend's sample of the dashed curve that plays now.
class StudioDashSwatch : public lq::PaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using PaintedItem::PaintedItem;

protected:
    void paint(QPainter& painter) override;
};

}  // namespace lq
