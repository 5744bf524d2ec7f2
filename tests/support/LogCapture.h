#pragma once

#include "Platform/Runtime/Log.h"

#include <string>
#include <vector>

namespace lq {

/// Collects the log's messages for as long as it lives.
class LogCapture {
public:
    LogCapture()
        : previous_(setLogSink(
              [this](LogLevel, std::string_view, std::string_view message) { lines_.emplace_back(message); })) {}
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { setLogSink(std::move(previous_)); }

    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    LogSink previous_;
};

}  // namespace lq
