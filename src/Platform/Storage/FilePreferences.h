#pragma once

#include "Platform/Runtime/Scheduler.h"
#include "Platform/Storage/Preferences.h"

#include <filesystem>
#include <memory>

namespace lq {

/// Preferences kept as one JSON object in a file.
///
/// Reads are answered from memory. Every change is written at once, atomically and flushed, so do not make one per
/// pointer move. Only the changed keys are written over what the file holds at that moment, so keys that another
/// process or another version stored survive. A damaged file is set aside and one that cannot be read is left alone;
/// neither is ever overwritten. A change that could not be stored is tried again with the next one, and, given a
/// scheduler, every `retryDelay` until one succeeds. A file kept behind a symbolic link is replaced where the link
/// leads. Main thread.
class FilePreferences final : public Preferences {
public:
    static constexpr Duration retryDelay = 5s;

    /// "preferences.json" in the named folder of the user's configuration. Throws `FileError` when there is no home.
    [[nodiscard]] static std::filesystem::path defaultPath(std::string_view folderName);

    /// Reads the file, if there is one. Never fails. The scheduler, when given, must outlive this object.
    explicit FilePreferences(std::filesystem::path path, Scheduler* scheduler = nullptr);
    ~FilePreferences() override;

    [[nodiscard]] nlohmann::json value(std::string_view key) const override;
    bool setValue(std::string_view key, nlohmann::json value) override;

private:
    struct Contents;

    bool writeUnsaved();

    std::filesystem::path path_;
    Scheduler* scheduler_;
    std::unique_ptr<Contents> contents_;
    Timer retry_;
};

}  // namespace lq
