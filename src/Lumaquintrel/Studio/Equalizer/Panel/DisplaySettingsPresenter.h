#pragma once

#include "Lumaquintrel/Studio/Equalizer/Panel/HeaderCardPresenter.h"

namespace lq {

/// The display settings card of the graph's header, and its one option: the spectrum behind the curve.
class DisplaySettingsPresenter : public lq::HeaderCardPresenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isSpectrumAvailable READ isSpectrumAvailable NOTIFY changed)
    Q_PROPERTY(bool isSpectrumOn READ isSpectrumOn NOTIFY changed)
    Q_PROPERTY(QString spectrumSubtitle READ spectrumSubtitle NOTIFY changed)
    Q_PROPERTY(QString buttonName READ buttonName CONSTANT)
    Q_PROPERTY(QString buttonHelp READ buttonHelp CONSTANT)
    Q_PROPERTY(QString buttonTitle READ buttonTitle CONSTANT)
    Q_PROPERTY(QString spectrumTitle READ spectrumTitle CONSTANT)

public:
    [[nodiscard]] static QString buttonName() { return toQt("Display settings"); }
    [[nodiscard]] static QString buttonHelp() { return toQt("Choose what the graph draws"); }
    [[nodiscard]] static QString buttonTitle() { return toQt("Display Settings"); }
    [[nodiscard]] static QString spectrumTitle() { return toQt("Spectrum"); }

    DisplaySettingsPresenter() : HeaderCardPresenter(StudioHeaderPopover::displaySettings) {}

    [[nodiscard]] bool isSpectrumAvailable() const;
    [[nodiscard]] bool isSpectrumOn() const;
    [[nodiscard]] QString spectrumSubtitle() const;

    /// Turns the spectrum on or off, and shows or hides it with that.
    Q_INVOKABLE void toggleSpectrum();

private:
    void appear() override;
};

}  // namespace lq
