#include "AppState/Uninstall/UninstallHelperGate.h"

#include "AppState/Uninstall/UninstallLine.h"
#include "Platform/Runtime/Overloaded.h"

namespace lq {

UninstallHelperGate::Action UninstallHelperGate::handle(const Event& event) {
    if (finished_)
        return Action::wait;
    return std::visit(
        Overloaded{
            [this](const Line& line) {
                if (readUninstallLine(line.text) == UninstallLine::go)
                    sawGo_ = true;
                return sawGo_ ? finishIfGone() : Action::wait;
            },
            // An application that closes the input before "go" has decided against it; after "go" the input closes
            // because the application is on its way out.
            [this](const StdinClosed&) { return sawGo_ ? finishIfGone() : finish(Action::exitUnchanged); },
            [this](const ParentExited&) {
                sawExit_ = true;
                return sawGo_ ? finishIfGone() : Action::wait;
            },
            [this](const GoTimeout&) {
                if (!sawGo_)
                    return Action::wait;
                return sawExit_ ? finishIfGone() : finish(Action::exitUnchanged);
            },
        },
        event);
}

UninstallHelperGate::Action UninstallHelperGate::finishIfGone() {
    return sawExit_ ? finish(Action::run) : Action::wait;
}

UninstallHelperGate::Action UninstallHelperGate::finish(Action action) {
    finished_ = true;
    return action;
}

}  // namespace lq
