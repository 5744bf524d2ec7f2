#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace lq {

enum class LogLevel { debug, info, notice, error };

using LogSink = std::function<void(LogLevel, std::string_view category, std::string_view message)>;

/// Chooses where every line goes, and answers the sink that it replaces. Until it is called, lines go nowhere.
LogSink setLogSink(LogSink sink);

/// The sink of the application: standard error and the journal. Debug lines are left out.
void writeToSystemLog(LogLevel level, std::string_view category, std::string_view message);

/// Writes lines under one category. Any thread but the audio thread.
class Logger {
public:
    constexpr explicit Logger(std::string_view category) : category_(category) {}

    template <typename... Arguments>
    void debug(fmt::format_string<Arguments...> format, Arguments&&... arguments) const {
        write(LogLevel::debug, format, fmt::make_format_args(arguments...));
    }

    template <typename... Arguments>
    void info(fmt::format_string<Arguments...> format, Arguments&&... arguments) const {
        write(LogLevel::info, format, fmt::make_format_args(arguments...));
    }

    template <typename... Arguments>
    void notice(fmt::format_string<Arguments...> format, Arguments&&... arguments) const {
        write(LogLevel::notice, format, fmt::make_format_args(arguments...));
    }

    template <typename... Arguments>
    void error(fmt::format_string<Arguments...> format, Arguments&&... arguments) const {
        write(LogLevel::error, format, fmt::make_format_args(arguments...));
    }

private:
    void write(LogLevel level, fmt::string_view format, fmt::format_args arguments) const;

    std::string_view category_;
};

}  // namespace lq
