#pragma once

#include "Platform/Desktop/HotkeyService.h"

#include <memory>

namespace lq {

/// The one that works in this session. It needs Qt's application object.
[[nodiscard]] std::unique_ptr<HotkeyService> makeHotkeyService();

}  // namespace lq
