#include "Platform/Desktop/Qt/MakeHotkeyService.h"

#include "Platform/Desktop/Qt/PortalHotkeyService.h"
#include "Platform/Desktop/Qt/XHotkeyService.h"

namespace lq {

std::unique_ptr<HotkeyService> makeHotkeyService() {
    // Under Wayland a grab would succeed too, but would only see what is typed into X11 windows.
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        return std::make_unique<XHotkeyService>();
    return std::make_unique<PortalHotkeyService>();
}

}  // namespace lq
