#pragma once

#include "CaptureCore/Devices/OutputFormatSignature.h"
#include "CaptureCore/Pipeline/Path/PipelineReusability.h"
#include "CaptureEvents/CapturePipelineError.h"
#include "Platform/Audio/PropertyListener.h"

namespace lq {

/// Listens to everything that makes up one output's format, and remembers what that format was.
class OutputFormatWatch {
public:
    /// `onChange` says that something was announced. Whether anything differs is for `signature` to tell.
    OutputFormatWatch(AudioSystem& audio, PipelineReusability& reusability, std::function<void()> onChange);

    /// Throws, also while it is installed. A failure leaves no listener behind, or else marks the pipeline.
    void registerOutputFormatListener(AudioObjectID device);

    /// Listeners whose removal is not confirmed are kept, for the next call to try again.
    [[nodiscard]] std::optional<CapturePipelineError> removeOutputFormatListener();

    [[nodiscard]] bool isInstalled() const { return device_ != noAudioObject; }
    [[nodiscard]] std::size_t registrationCount() const { return registrations_.size(); }

    /// As it was right after the registration.
    [[nodiscard]] const std::optional<OutputFormatSignature>& signature() const { return signature_; }

private:
    struct Registration {
        AudioObjectID object;
        PropertyListener listener;
    };

    void add(AudioObjectID object, PropertyAddress address);
    [[nodiscard]] bool registrationStillPresent(const Registration& registration) const;

    AudioSystem& audio_;
    PipelineReusability& reusability_;
    std::function<void()> onChange_;

    AudioObjectID device_ = noAudioObject;
    std::optional<std::string> deviceUID_;
    std::vector<Registration> registrations_;
    std::optional<OutputFormatSignature> signature_;
};

}  // namespace lq
