#pragma once

#include "support/Server/PrivateSoundServer.h"

#include <csignal>

namespace lq {

/// One launch of the real program, which is killed with this object. A wait that runs out of patience throws, with the
/// program's log.
class RunningProgram {
public:
    RunningProgram(PrivateSoundServer& server, const std::vector<std::string>& command,
                   const std::map<std::string, std::string>& environment);

    [[nodiscard]] pid_t pid() const { return process_.pid(); }
    [[nodiscard]] bool isRunning() { return !process_.exitStatus(); }

    [[nodiscard]] std::string output() const { return contentsOf(outputFile_); }
    [[nodiscard]] std::string log() const { return contentsOf(logFile_); }

    /// Longer than `PrivateSoundServer::patience` only for what the program itself puts off.
    void waitFor(const std::string& what, const std::function<bool()>& isDone,
                 Duration patience = PrivateSoundServer::patience);
    /// Waits for `text` to be logged after the text that was last waited for, and gives the rest of its line.
    std::string waitForLog(const std::string& text);

    /// Both give the exit status.
    int waitForExit();
    int quit(int signal = SIGTERM);

private:
    EventLoop& loop_;
    std::filesystem::path outputFile_;
    std::filesystem::path logFile_;
    ChildProcess process_;
    std::size_t logPosition_ = 0;
};

}  // namespace lq
