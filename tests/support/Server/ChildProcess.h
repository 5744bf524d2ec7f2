#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lq {

/// A program that a test has started. It is killed with this object, and also when the thread that started it dies.
class ChildProcess {
public:
    struct Options {
        std::map<std::string, std::string> environment;  ///< On top of this process's.
        int input = -1;                                  ///< A descriptor to read from.
        std::filesystem::path output = "/dev/null";      ///< Appended to, as is `errors`.
        std::filesystem::path errors = "/dev/null";
    };

    /// The exit status of a program that could not be started.
    static constexpr int cannotRun = 127;

    ChildProcess(const std::vector<std::string>& command, const Options& options);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { kill(); }

    [[nodiscard]] pid_t pid() const { return pid_; }

    /// None while it runs; 128 plus the signal when one has ended it.
    [[nodiscard]] std::optional<int> exitStatus();

    void signal(int number);
    /// SIGKILL, and waits for the end.
    void kill();

private:
    void reap(int flags);

    pid_t pid_ = 0;
    std::optional<int> exitStatus_;
};

}  // namespace lq
