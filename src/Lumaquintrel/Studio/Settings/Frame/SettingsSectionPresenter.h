#pragma once

#include "Platform/Runtime/Signal.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace lq {

class AudioController;
class Scheduler;
class SoundCurve;
class SoundDevices;
class SoundMeters;
class SoundMixer;
class SoundStatus;
class UpdateController;
class UsageController;

/// What a section of the Settings page is given by the page, which outlives the section's view.
struct SettingsSectionServices {
    AudioController& audio;
    Scheduler& scheduler;
    UsageController& usage;
    UpdateController& updates;
};

/// The thinking behind one section of the Settings page. The page owns it, so it lives as long as the page, not the
/// section's view: what it holds survives a visit to another section. Main thread.
class SettingsSectionPresenter : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit SettingsSectionPresenter(const SettingsSectionServices& services) : services_(services) {}

Q_SIGNALS:
    void changed();

protected:
    /// Emits `changed` whenever one of the signals is told.
    template <typename... Signals>
    void follow(const Signals&... sources) {
        (subscriptions_.push_back(sources.connect([this](const auto&...) { Q_EMIT changed(); })), ...);
    }

    /// The controller, for its signals, its links and its preview run; each topic below for what it shows.
    [[nodiscard]] AudioController& audio() const { return services_.audio; }
    [[nodiscard]] SoundDevices& soundDevices() const;
    [[nodiscard]] SoundCurve& soundCurve() const;
    [[nodiscard]] SoundMixer& soundMixer() const;
    [[nodiscard]] SoundMeters& soundMeters() const;
    [[nodiscard]] SoundStatus& soundStatus() const;
    [[nodiscard]] Scheduler& scheduler() const { return services_.scheduler; }
    [[nodiscard]] UsageController& usage() const { return services_.usage; }
    [[nodiscard]] UpdateController& updates() const { return services_.updates; }

private:
    SettingsSectionServices services_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace lq
