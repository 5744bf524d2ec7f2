#pragma once

#include <string>
#include <variant>

namespace lq {

/// When the uninstall helper may act: only once the application has said "go" and has also gone, in either order. One
/// thread at a time.
class UninstallHelperGate {
public:
    struct Line {
        std::string text;  ///< As read, line ending included.
    };
    struct StdinClosed {};
    struct ParentExited {};
    struct GoTimeout {};  ///< Some time after a "go", while the application has not yet gone.
    using Event = std::variant<Line, StdinClosed, ParentExited, GoTimeout>;

    enum class Action {
        wait,
        run,            ///< Run the plan now, then exit.
        exitUnchanged,  ///< Exit without touching anything.
    };

    /// After `run` or `exitUnchanged`, every event is answered with `wait`.
    Action handle(const Event& event);

    [[nodiscard]] bool sawGo() const { return sawGo_; }
    [[nodiscard]] bool sawExit() const { return sawExit_; }

private:
    Action finishIfGone();
    Action finish(Action action);

    bool sawGo_ = false;
    bool sawExit_ = false;
    bool finished_ = false;
};

}  // namespace lq
