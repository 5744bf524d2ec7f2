#pragma once

#include "CaptureCore/Mixer/MixerProcessResolution.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lq {

/// The system's answers about processes. It remembers bundle identifiers, which the mixer asks for again and again
/// while it is shown. Main thread.
class SystemProcessIdentity final : public MixerProcessIdentityHost {
public:
    /// `audio` must outlive it.
    explicit SystemProcessIdentity(const AudioSystem& audio) : audio_(audio) {}

    [[nodiscard]] std::optional<std::string> executablePath(ProcessID process) const override;
    [[nodiscard]] bool canFindResponsibleProcess() const override;
    [[nodiscard]] std::optional<ProcessID> responsibleProcess(ProcessID process) const override;
    /// A path that has no identifier is remembered too.
    [[nodiscard]] std::optional<std::string> bundleIdentifier(const std::string& bundlePath) const override;

    /// Lets an application that was replaced on disk be seen for what it now is.
    void clearBundleIdentifierCache() { bundleIdentifierCache_.clear(); }

    /// The apps that `processes` belong to, without this application.
    [[nodiscard]] std::vector<MixerProcessResolution::ProcessGroup>
    appGroups(std::span<const MixerAudioProcess> processes) const;

private:
    const AudioSystem& audio_;
    mutable std::map<std::string, std::optional<std::string>> bundleIdentifierCache_;
};

/// The processes that the app with that key has right now; empty when it has none. Needs no pipeline.
[[nodiscard]] std::vector<AudioObjectID> readProcessObjects(AudioSystem& audio, std::string_view key);

}  // namespace lq
