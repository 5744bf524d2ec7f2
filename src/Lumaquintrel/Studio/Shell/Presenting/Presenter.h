#pragma once

#include "Lumaquintrel/DivuduvoControls/Look/QtText.h"
#include "Lumaquintrel/Studio/Shell/StudioServices.h"
#include "Platform/Runtime/Signal.h"
#include "Platform/Runtime/Timer.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace lq {

class Scheduler;
class SoundCurve;
class SoundDevices;
class SoundMeters;
class SoundMixer;
class SoundStatus;
class StudioContext;
class StudioMotion;
class StudioNavigationModel;

/// The thinking behind one view. The view declares it, `MixerPresenter { id: mixer }`, so it is made afresh whenever
/// the view appears and goes with it, timers and subscriptions included.
///
/// Its collaborators are there from `appear` on, which is before any property is read or set, and still in its
/// destructor.
class Presenter : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS

public:
    using QObject::QObject;

Q_SIGNALS:
    /// The NOTIFY signal of every property that does not move with the music.
    void changed();

protected:
    /// The place to `follow` signals and to start work.
    virtual void appear() = 0;

    /// Emits `changed` whenever one of the signals is told.
    template <typename... Signals>
    void follow(const Signals&... sources) {
        (observe(sources, [this](const auto&...) { Q_EMIT changed(); }), ...);
    }

    /// Calls `observer` whenever the signal is told, for as long as the presenter lives.
    template <typename Observer, typename... Arguments>
    void observe(const Signal<Arguments...>& source, Observer observer) {
        subscriptions_.push_back(source.connect(std::move(observer)));
    }

    /// See `PresetActionGate`. The action is dropped if the presenter goes first.
    void commitThenAct(std::function<void()> action);

    [[nodiscard]] StudioContext& context() const { return *context_; }
    [[nodiscard]] const StudioServices& services() const;
    /// The controller, for its signals, its links and its preview run; each topic below for what it shows.
    [[nodiscard]] AudioController& audio() const { return services().audio; }
    [[nodiscard]] SoundDevices& soundDevices() const;
    [[nodiscard]] SoundCurve& soundCurve() const;
    [[nodiscard]] SoundMixer& soundMixer() const;
    [[nodiscard]] SoundMeters& soundMeters() const;
    [[nodiscard]] SoundStatus& soundStatus() const;
    [[nodiscard]] Scheduler& scheduler() const;
    [[nodiscard]] StudioNavigationModel& navigation() const;
    [[nodiscard]] StudioMotion& motion() const;

    /// Override it for what has to wait until the view has set the presenter's properties.
    void componentComplete() override {}

private:
    void classBegin() final;

    StudioContext* context_ = nullptr;
    std::vector<Subscription> subscriptions_;
    std::vector<Timer> pendingActions_;
};

}  // namespace lq
