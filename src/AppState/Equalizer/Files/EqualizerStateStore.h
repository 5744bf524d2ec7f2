#pragma once

#include "AppState/Equalizer/EqualizerState.h"

#include <filesystem>
#include <variant>

namespace lq {

/// The settings file. It never writes over what it could not read or what a newer version wrote, and it moves a file
/// that it refuses aside. Synchronous; main thread.
class EqualizerStateStore {
public:
    struct Loaded {
        EqualizerState state;
    };
    /// The file is still in its place, and saves fail for as long as it is.
    struct Unreadable {
        std::string reason;
    };
    /// Likewise.
    struct NewerVersion {
        std::int64_t schemaVersion;
    };
    struct Rejected {
        std::string reason;
        std::filesystem::path setAsideAt;
    };
    struct Missing {};

    using StateLoadOutcome = std::variant<Loaded, Unreadable, NewerVersion, Rejected, Missing>;

    explicit EqualizerStateStore(std::filesystem::path fileURL) : fileURL_(std::move(fileURL)) {}

    /// "state.json" in that folder of the user's application data, which is created when missing. Throws `FileError`.
    [[nodiscard]] static std::filesystem::path defaultFileURL(std::string_view folderName);

    [[nodiscard]] const std::filesystem::path& fileURL() const { return fileURL_; }

    /// Never throws. `now` goes into the name of a file that is set aside.
    [[nodiscard]] StateLoadOutcome load(WallTime now);

    /// Throws `EqualizerStateError` or `FileError`, and then leaves the old file whole.
    void save(const EqualizerState& state);

private:
    [[nodiscard]] StateLoadOutcome read(WallTime now) const;
    [[nodiscard]] StateLoadOutcome setAside(const std::string& reason, WallTime now) const;
    void requireReplaceable() const;

    std::filesystem::path fileURL_;
    /// The cause may pass, but the caller went on without the file's contents and would replace them with defaults.
    bool wasUnreadable_ = false;
};

}  // namespace lq
