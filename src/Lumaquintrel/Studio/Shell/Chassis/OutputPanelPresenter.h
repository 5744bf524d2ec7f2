#pragma once

#include "AppState/Rules/Meters/OutputPanel.h"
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
    /// Where the gliding dot is, in the card's points, and how long its tail is behind it.
    Q_PROPERTY(double dotX READ dotX NOTIFY dotMoved)
    Q_PROPERTY(double dotTail READ dotTail NOTIFY dotMoved)
    Q_PROPERTY(bool isDotMovingRight READ isDotMovingRight NOTIFY dotMoved)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString hint READ hint CONSTANT)

public:
    [[nodiscard]] static QString name() { return toQt("Output view"); }
    [[nodiscard]] static QString hint() { return toQt("Switches the view"); }

    /// The least wait before a run begins.
    static constexpr Duration dotLead = 2s;
    /// The dot moves in steps of its own pace rather than the display's. Each step costs the window a whole frame,
    /// however few points it draws again, and fifteen a second keep a small dot gliding for a quarter of the cost.
    static constexpr Duration dotStep = std::chrono::duration_cast<Duration>(1s) / 15;

    [[nodiscard]] bool isBars() const;
    [[nodiscard]] QString help() const;
    [[nodiscard]] QString spokenValue() const;
    [[nodiscard]] int level() const;
    [[nodiscard]] bool isDotRunning() const { return isDotRunning_; }
    [[nodiscard]] double dotX() const { return dot_.x; }
    [[nodiscard]] double dotTail() const { return dot_.tail; }
    [[nodiscard]] bool isDotMovingRight() const { return dot_.isMovingRight; }

    Q_INVOKABLE void toggle();

Q_SIGNALS:
    void dotChanged();
    void dotMoved();

private:
    struct DotInput {
        std::optional<double> start;
        bool runs = false;

        bool operator==(const DotInput&) const = default;
    };

    void appear() override;
    void followDot();
    void setDotRunning(bool isRunning);
    void moveDot();

    std::optional<DotInput> dotInput_;
    bool isDotRunning_ = false;
    double dotBegin_ = 0;
    OutputPanelDot::Position dot_ = OutputPanelDot::position(0);
    Timer dotBegins_;
    Timer dotMoves_;
};

}  // namespace lq
