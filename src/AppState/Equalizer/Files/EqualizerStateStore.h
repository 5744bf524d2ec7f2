#pragma once

#include "AppState/Equalizer/EqualizerState.h"
#include "Platform/Storage/Files.h"

#include <filesystem>
#include <variant>

namespace lq {

/// The settings file. It never writes over what it could not read or what a newer version wrote, and it moves a file
/// that it refuses aside. Nor does it write over a file that another program put there since this store last read or
/// wrote it: that one is set aside too. A file kept behind a symbolic link is read, replaced and set aside where the
/// link leads. Synchronous; main thread.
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

    /// A save that failed after it had set the file in its way aside, which is then no longer in its place.
    class SetAsideError : public FileError {
    public:
        SetAsideError(const FileError& cause, std::filesystem::path setAsideAt)
            : FileError(cause), setAsideAt_(std::move(setAsideAt)) {}
        [[nodiscard]] const std::filesystem::path& setAsideAt() const { return setAsideAt_; }

    private:
        std::filesystem::path setAsideAt_;
    };

    explicit EqualizerStateStore(std::filesystem::path fileURL) : fileURL_(std::move(fileURL)) {}

    /// "state.json" in that folder of the user's application data, which is created when missing. Throws `FileError`.
    [[nodiscard]] static std::filesystem::path defaultFileURL(std::string_view folderName);

    [[nodiscard]] const std::filesystem::path& fileURL() const { return fileURL_; }

    /// Never throws. `now` goes into the name of a file that is set aside.
    [[nodiscard]] StateLoadOutcome load(WallTime now);

    /// Throws `EqualizerStateError` or `FileError`, and then leaves the old file whole. Gives where a file that was
    /// changed from outside was set aside before the state took its place; `now` goes into that name. Such a file is
    /// moved only once the state is written, and a failure after the move throws `SetAsideError`.
    std::optional<std::filesystem::path> save(const EqualizerState& state,
                                              WallTime now = std::chrono::system_clock::now());

private:
    [[nodiscard]] StateLoadOutcome read(const std::filesystem::path& file, WallTime now);
    [[nodiscard]] StateLoadOutcome setAside(const std::filesystem::path& file, const std::string& reason,
                                            WallTime now) const;
    /// Whether the file at `file` has to be set aside before it is replaced. Throws when it must not be replaced.
    [[nodiscard]] bool isInTheWay(const std::filesystem::path& file) const;

    std::filesystem::path fileURL_;
    /// The cause may pass, but the caller went on without the file's contents and would replace them with defaults.
    bool wasUnreadable_ = false;
    /// What this store last found at its place or left there; nothing before its first load or save.
    std::optional<std::optional<FileStamp>> lastSeen_;
};

}  // namespace lq
