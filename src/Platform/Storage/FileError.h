#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace lq {

/// A file operation that failed. `what()` is a sentence for the user that names the file and the cause.
class FileError : public std::runtime_error {
public:
    /// `participle` completes "“name” couldn’t be …", for example "read" or "saved".
    FileError(const std::filesystem::path& path, std::string_view participle, std::error_code code);
    FileError(const std::filesystem::path& path, std::string_view participle, std::error_code code,
              std::string_view cause);
    FileError(const FileError&) = default;
    FileError& operator=(const FileError&) = default;
    /// Defined in the library, so that its type information has one home there, which every catch in the process
    /// names.
    ~FileError() override;

    [[nodiscard]] std::error_code code() const { return code_; }
    [[nodiscard]] bool isMissing() const { return code_ == std::errc::no_such_file_or_directory; }
    [[nodiscard]] bool isTooLarge() const { return code_ == std::errc::file_too_large; }
    /// A FIFO, a device or a socket, where a regular file was expected.
    [[nodiscard]] bool isNotRegular() const { return code_ == std::errc::invalid_argument; }

private:
    std::error_code code_;
};

/// The error that the last system call left in `errno`.
[[nodiscard]] std::error_code lastSystemError();

}  // namespace lq
