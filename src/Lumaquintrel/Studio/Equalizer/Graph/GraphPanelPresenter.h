#pragma once

#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"

#include <QColor>
#include <QVariant>

namespace lq {

/// The response graph as the Equalizer page shows it: which curve, how it looks, and what its gestures do to the
/// equalizer and its undo history. A drag is one undo step, and so is each double-click reset.
class GraphPanelPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// A `PresetCurve`: the band gains in graphic mode, the filters' response in parametric mode.
    Q_PROPERTY(QVariant curve READ curve NOTIFY changed)
    Q_PROPERTY(QList<double> gains READ gains NOTIFY changed)
    /// −1 for none.
    Q_PROPERTY(int selectedBand READ selectedBand NOTIFY changed)
    Q_PROPERTY(bool isSpectrumOn READ isSpectrumOn NOTIFY changed)
    /// The equalizer is not shaping the sound, or a comparison runs: the graph is grey.
    Q_PROPERTY(bool isDimmed READ isDimmed NOTIFY changed)
    /// Laid over the graph while the equalizer is off.
    Q_PROPERTY(QString bypassVeilText READ bypassVeilText CONSTANT)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed)
    /// Only graphic bands can be shaped on the graph.
    Q_PROPERTY(bool isInteractive READ isInteractive NOTIFY changed)
    Q_PROPERTY(bool isEqualizerOn READ isEqualizerOn NOTIFY changed)
    Q_PROPERTY(QString spokenCurve READ spokenCurve NOTIFY changed)
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString graphName READ graphName CONSTANT)

public:
    [[nodiscard]] static QString heading() { return toQt("Response"); }
    [[nodiscard]] static QString graphName() { return toQt("Response curve"); }

    [[nodiscard]] QVariant curve() const;
    [[nodiscard]] QList<double> gains() const;
    [[nodiscard]] int selectedBand() const;
    [[nodiscard]] bool isSpectrumOn() const;
    [[nodiscard]] bool isDimmed() const;
    [[nodiscard]] static QString bypassVeilText() { return "Equalizer off. You are hearing the original signal"; }
    [[nodiscard]] QColor tint() const;
    [[nodiscard]] bool isInteractive() const;
    [[nodiscard]] bool isEqualizerOn() const;
    [[nodiscard]] QString spokenCurve() const;

    Q_INVOKABLE void selectBand(int band);
    Q_INVOKABLE void setGain(int band, float gainDB);
    /// Its own undo step, never merged with a drag before or after it.
    Q_INVOKABLE void resetBand(int band);
    Q_INVOKABLE void endGesture();

private:
    void appear() override;
};

}  // namespace lq
