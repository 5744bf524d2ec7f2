#pragma once

#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"

#include <optional>

namespace lq {

/// The output panel's choice of look, its words, and when the idle dot glides across it in silence.
class OutputPanelPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isBars READ isBars NOTIFY changed)
    Q_PROPERTY(QString help READ help NOTIFY changed)
    Q_PROPERTY(QString spokenValue READ spokenValue NOTIFY changed)
    /// `AnimationsLevel`.
    Q_PROPERTY(int level READ level NOTIFY changed)
    /// The dot is gliding now. It begins two seconds after the output fell quiet, and never sooner than two seconds
    /// after it may run at all.
    Q_PROPERTY(bool isDotRunning READ isDotRunning NOTIFY dotChanged)

public:
    /// The least wait before a run begins.
    static constexpr Duration dotLead = 2s;

    [[nodiscard]] bool isBars() const;
    [[nodiscard]] QString help() const;
    [[nodiscard]] QString spokenValue() const;
    [[nodiscard]] int level() const;
    [[nodiscard]] bool isDotRunning() const { return isDotRunning_; }

    Q_INVOKABLE void toggle();

Q_SIGNALS:
    void dotChanged();

private:
    struct DotInput {
        std::optional<double> start;
        bool runs = false;

        bool operator==(const DotInput&) const = default;
    };

    void appear() override;
    void followDot();
    void setDotRunning(bool isRunning);

    std::optional<DotInput> dotInput_;
    bool isDotRunning_ = false;
    Timer dotBegins_;
};

}  // namespace lq
