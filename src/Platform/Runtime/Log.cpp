/*
 * Passes formatted lines to one replaceable sink, guarded by one mutex, and offers a sink that
 * writes to the journal and, unless that is the same place, to standard error.
 */
#include "Platform/Runtime/Log.h"

#include "Platform/Runtime/ApplicationIdentity.h"

#include <sys/stat.h>
#include <systemd/sd-journal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace lq {
namespace {

std::mutex sinkMutex;
LogSink currentSink;

int journalPriority(LogLevel level) {
    switch (level) {
    case LogLevel::debug: return LOG_DEBUG;
    case LogLevel::info: return LOG_INFO;
    case LogLevel::notice: return LOG_NOTICE;
    case LogLevel::error: break;
    }
    return LOG_ERR;
}

/// A desktop session often connects standard error to the journal, which would then hold every line twice.
bool standardErrorIsTheJournal() {
    // The variable holds device:inode, such as 8:1234, and is inherited even when standard error
    // has been redirected since, so its presence alone proves nothing.
    const char* stream = std::getenv("JOURNAL_STREAM");
    struct stat status {};
    return stream && ::fstat(STDERR_FILENO, &status) == 0 &&
           fmt::format("{}:{}", status.st_dev, status.st_ino) == stream;
}

}  // namespace

LogSink setLogSink(LogSink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void writeToSystemLog(LogLevel level, std::string_view category, std::string_view message) {
    if (level == LogLevel::debug)
        return;
    const std::string line = fmt::format("[{}] {}", category, message);
    sd_journal_send("MESSAGE=%s", line.c_str(), "PRIORITY=%d", journalPriority(level), "CATEGORY=%s",
                    std::string(category).c_str(), "SYSLOG_IDENTIFIER=%s", std::string(applicationIdentifier).c_str(),
                    nullptr);
    // Checked at the first line written and kept for the life of the process.
    static const bool isTheJournal = standardErrorIsTheJournal();
    if (!isTheJournal)
        std::fprintf(stderr, "%s\n", line.c_str());
}

void Logger::write(LogLevel level, fmt::string_view format, fmt::format_args arguments) const {
    // The sink runs under the lock, so it must neither log nor call `setLogSink` itself. Without a
    // sink the arguments are never formatted.
    const std::scoped_lock lock(sinkMutex);
    if (currentSink)
        currentSink(level, category_, fmt::vformat(format, arguments));
}

}  // namespace lq
