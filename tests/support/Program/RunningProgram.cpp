/*
 * Starts the program with its output and its log going to two new files, and waits for what it
 * does by running the server's event loop, so that the test's own side keeps working meanwhile.
 * Log waits move a position forward through the file, so each looks only at what follows the last
 * match.
 */
#include "support/Program/RunningProgram.h"

#include <fmt/core.h>

namespace lq {

RunningProgram::RunningProgram(PrivateSoundServer& server, const std::vector<std::string>& command,
                               const std::map<std::string, std::string>& environment)
    : loop_(server.loop()), outputFile_(server.newFile()), logFile_(server.newFile()),
      process_(command, {.environment = environment, .output = outputFile_, .errors = logFile_}) {}

void RunningProgram::waitFor(const std::string& what, const std::function<bool()>& isDone, Duration patience) {
    if (!loop_.runUntil(isDone, patience))
        throw std::runtime_error(fmt::format("Waited in vain for {}. The program's log:\n{}", what, log()));
}

// With "port 80" and "port 81" on two lines, waiting twice for "port " gives "80", then "81". A
// line without its newline yet gives what is written so far.
std::string RunningProgram::waitForLog(const std::string& text) {
    waitFor(fmt::format("\"{}\" to be logged", text),
            [&] { return log().find(text, logPosition_) != std::string::npos; });
    const std::string lines = log();
    logPosition_ = lines.find(text, logPosition_) + text.size();
    return lines.substr(logPosition_, lines.find('\n', logPosition_) - logPosition_);
}

int RunningProgram::waitForExit() {
    waitFor("the program to end", [&] { return !isRunning(); });
    return *process_.exitStatus();
}

// A program that the signal itself ends gives 128 plus its number, 143 for SIGTERM.
int RunningProgram::quit(int signal) {
    process_.signal(signal);
    return waitForExit();
}

}  // namespace lq
