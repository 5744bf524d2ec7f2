#pragma once

#include "AppState/Rules/Status/PipelineEvent.h"
#include "CaptureEvents/CapturePipelineEvent.h"

// The rules know nothing of the audio path. These put what the path reports into the rules' terms.

namespace lq {

[[nodiscard]] PipelineEventPolicy::Event policyEvent(const CapturePipelineEvent& event);
[[nodiscard]] StudioNoticeCopy::UnsupportedOutputReason noticeReason(const UnsupportedOutput& reason);

/// The last rebuild for the Settings page: "Device · 812 ms".
[[nodiscard]] std::string transitionText(const CaptureSnapshot& path);

}  // namespace lq
