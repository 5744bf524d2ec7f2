#pragma once

#include "Lumaquintrel/Studio/Shell/Chassis/ChassisRules.h"
#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"

#include <optional>

namespace lq {

/// The readout of what leaves the equalizer: the held peak and a sentence for screen readers. It tells only of
/// changes to its texts, not of every meter frame.
class OutputZonePresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString peakText READ peakText NOTIFY textsChanged)
    Q_PROPERTY(QString spokenSummary READ spokenSummary NOTIFY textsChanged)
    /// `StudioSafetyState`, as the chassis has it.
    Q_PROPERTY(int safetyState READ safetyState NOTIFY textsChanged)
    /// What "Output" takes, so that label and gauge together keep one width.
    Q_PROPERTY(double labelWidth READ labelWidth CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString peakLabel READ peakLabel CONSTANT)
    Q_PROPERTY(QString help READ help CONSTANT)

public:
    [[nodiscard]] static QString label() { return toQt("Output"); }
    [[nodiscard]] static QString peakLabel() { return toQt("Peak"); }
    [[nodiscard]] static QString help() {
        return toQt("The output limiter engages at −1 dBFS; the watchdog mutes faults within one buffer");
    }

    [[nodiscard]] QString peakText() const { return peakText_; }
    [[nodiscard]] QString spokenSummary() const { return spokenSummary_; }
    [[nodiscard]] int safetyState() const { return safetyState_; }
    [[nodiscard]] static double labelWidth();

Q_SIGNALS:
    void textsChanged();

private:
    /// All that the texts are made from.
    struct ReadFrom {
        bool hasSignal = false;
        float peakDB = 0;
        StudioSafetyState state{};

        bool operator==(const ReadFrom&) const = default;
    };

    void appear() override;
    void reread();

    std::optional<ReadFrom> readFrom_;
    QString peakText_;
    QString spokenSummary_;
    int safetyState_ = 0;
};

}  // namespace lq
