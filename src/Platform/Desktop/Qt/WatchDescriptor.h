#pragma once

#include "Platform/Runtime/Subscription.h"

namespace lq {

/// Makes the call from Qt's loop whenever the descriptor is readable. The descriptor must outlive the subscription.
Subscription watchDescriptor(int descriptor, std::function<void()> call);

}  // namespace lq
