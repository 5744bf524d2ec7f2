#pragma once

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Runtime/Scheduler.h"

#include <memory>

namespace lq {

/// The audio system on the PipeWire server that the environment names. A server that is running can be used as soon as
/// this returns; otherwise, and whenever it goes away, the system keeps trying and announces
/// `property::serviceRestarted` when it has succeeded.
///
/// `scheduler` must outlive it and run on the real clocks. Throws `std::system_error` when PipeWire's own plug-ins are
/// not installed.
[[nodiscard]] std::unique_ptr<AudioSystem> makePipeWireAudioSystem(Scheduler& scheduler);

}  // namespace lq
