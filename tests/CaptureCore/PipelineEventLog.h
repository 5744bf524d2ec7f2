/*
 * Turns a pipeline event into one short line of text, so that tests can compare whole event
 * sequences as strings. The line keeps what tells events apart, such as reason, device and error
 * detail, and leaves out the counters of the snapshot.
 */
#pragma once

#include "CaptureEvents/CapturePipelineEvent.h"
#include "Platform/Runtime/Overloaded.h"

#include <fmt/core.h>

namespace lq {

/// An event without its snapshot, as a line that a test can expect and a failure can show.
inline std::string eventLine(const CapturePipelineEvent& event) {
    using namespace CaptureEvent;
    using fmt::format;
    // There is no catch-all handler, so a new event type does not compile until it has a line
    // here.
    return std::visit(Overloaded{
                          [](const RenderFaultDetected&) { return format("render fault"); },
                          [](const RenderFaultRecoveryAbandoned& news) {
                              return format("abandoned after {} on {}", news.consecutiveFaultCount,
                                            news.previousDeviceUID);
                          },
                          [](const CaptureSilentWhileOthersPlayed& news) {
                              return format("silent for {} s on {}", news.seconds, news.previousDeviceUID);
                          },
                          [](const SoundHeardWhileReleased&) { return format("sound heard"); },
                          [](const CaptureDeliveredAudio&) { return format("delivered audio"); },
                          [](const OutputRebuilt& news) {
                              // The brackets keep the device visible even when its name is empty:
                              // "from [speakers]" as against "from []".
                              return format("rebuilt for {} from [{}]", rawValue(news.reason), news.previousDeviceUID);
                          },
                          [](const OutputRebuildFailed& news) {
                              return format("failed for {} from [{}]: {}", rawValue(news.reason),
                                            news.previousDeviceUID, news.error.detail);
                          },
                          [](const OutputUnsupported& news) {
                              // The device comes from the snapshot here, so the line names the
                              // output that is unsupported, as in "receiver is multichannel(6)",
                              // not the one before it.
                              return format("{} is {}", news.snapshot.deviceUID, description(news.reason));
                          },
                          [](const ServiceRestarted& news) {
                              // A bool is written as a word, which gives "recovery=true".
                              return format("service restarted, recovery={}", news.recoveryScheduled);
                          },
                          [](const ListeningForSoundChanged&) { return format("listening changed"); },
                      },
                      event);
}

}  // namespace lq
