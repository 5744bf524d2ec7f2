#pragma once

#include "AppState/Preferences/LaunchStores.h"
#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "Lumaquintrel/Audio/Status/SystemAudioPermissionState.h"
#include "Platform/Runtime/Scheduler.h"

namespace lq {

/// Whether the application may process the system's sound. The permission cannot be read, so it is judged by whether
/// sound arrives, and the judgement is remembered.
class AudioAccess {
public:
    static constexpr Duration checkInterval = 1s;

    /// With `remembers` false nothing is stored, and no start needs proof. `onVerdict` is told when a check has ended:
    /// with the seconds of silence if they show that access is refused.
    AudioAccess(Scheduler& scheduler, const CapturePipeline& pipeline, Preferences& preferences, bool remembers,
                std::function<void(std::optional<int> silentSeconds)> onVerdict)
        : scheduler_(scheduler), pipeline_(pipeline), store_{preferences}, remembers_(remembers),
          onVerdict_(std::move(onVerdict)) {}

    SystemAudioPermissionState permission = SystemAudioPermissionState::checking;
    bool isAwaitingLicense = false;
    bool isAwaitingFirstAsk = false;

    [[nodiscard]] bool isRequired() const { return permission == SystemAudioPermissionState::required; }
    [[nodiscard]] bool wasHeard() const { return stored() == SystemAudioAccess::heard; }
    [[nodiscard]] bool wantsProof(bool isForced) const { return remembers_ && lq::wantsProof(isForced, stored()); }

    void beginCheck();
    void cancelCheck() { check_.cancel(); }
    void noteHeard() { remember(SystemAudioAccess::heard); }

private:
    [[nodiscard]] std::optional<SystemAudioAccess> stored() const { return remembers_ ? store_.load() : std::nullopt; }
    [[nodiscard]] FirstAudioCheck::Evidence evidence() const;
    void remember(SystemAudioAccess access);
    Task<> runCheck();
    void conclude(const FirstAudioCheck::Verdict& verdict);

    Scheduler& scheduler_;
    const CapturePipeline& pipeline_;
    SystemAudioAccessStore store_;
    const bool remembers_;
    std::function<void(std::optional<int>)> onVerdict_;
    Job check_;
};

}  // namespace lq
