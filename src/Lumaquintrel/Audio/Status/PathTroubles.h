#pragma once

#include "AppState/Rules/Status/PipelineMessage.h"

#include <optional>
#include <string>

namespace lq {

/// What there is to say about the audio path. The notice shows the most urgent of it.
struct PathTroubles {
    using Message = PipelineEventPolicy::Message;

    std::optional<std::string> watchdogStopped;
    std::optional<std::string> audioError;
    std::optional<std::string> faultNotice;
    std::optional<std::string> permissionReleaseReason;  ///< For the permission page.
    std::optional<Message> releaseMessage;               ///< Why the path was let go.
    std::optional<std::string> releaseStripText;         ///< That message, as it last stood in `audioError`.

    void setAudioError(const std::optional<Message>& message);
    void setPermissionReleaseReason(const std::optional<Message>& message);
    /// Words `releaseMessage` again wherever it shows.
    void rerenderReleaseMessage();
};

}  // namespace lq
