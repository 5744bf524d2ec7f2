#include "AppState/Equalizer/Files/EqualizerStateStore.h"

#include "AppState/Equalizer/Files/EqualizerStateCodec.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Folders.h"

#include <fmt/format.h>

namespace lq {
namespace {

/// Room for some 40,000 presets.
constexpr std::size_t maximumByteCount = std::size_t{64} * 1024 * 1024;

FileError unreadableFileInTheWay(const std::filesystem::path& file, std::error_code code) {
    return {file, "saved", code, "The settings in it could not be read, so they were left as they are"};
}

}  // namespace

std::filesystem::path EqualizerStateStore::defaultFileURL(std::string_view folderName) {
    const std::filesystem::path support = Folders::applicationSupport();
    createFolders(support);
    return support / folderName / "state.json";
}

EqualizerStateStore::StateLoadOutcome EqualizerStateStore::load(WallTime now) {
    StateLoadOutcome outcome = read(now);
    wasUnreadable_ = std::holds_alternative<Unreadable>(outcome);
    return outcome;
}

void EqualizerStateStore::save(const EqualizerState& state) {
    requireReplaceable();
    const std::string bytes = EqualizerStateCodec::encode(state);
    if (fileURL_.has_parent_path())
        createFolders(fileURL_.parent_path());
    writeFileAtomically(fileURL_, bytes);
    wasUnreadable_ = false;
}

EqualizerStateStore::StateLoadOutcome EqualizerStateStore::read(WallTime now) const {
    try {
        return Loaded{EqualizerStateCodec::decode(readFile(fileURL_, maximumByteCount))};
    } catch (const FileError& error) {
        if (error.isMissing())
            return Missing{};
        return Unreadable{error.what()};
    } catch (const EqualizerStateError& error) {
        if (const auto version = error.newerSchemaVersion())
            return NewerVersion{*version};
        return setAside(error.what(), now);
    } catch (const std::runtime_error& error) {
        return setAside(error.what(), now);
    }
}

EqualizerStateStore::StateLoadOutcome EqualizerStateStore::setAside(const std::string& reason, WallTime now) const {
    try {
        std::filesystem::path destination = setFileAside(fileURL_, now);
        return Rejected{reason, std::move(destination)};
    } catch (const FileError& error) {
        return Unreadable{fmt::format("{} (the file could not be set aside: {})", reason, error.what())};
    }
}

void EqualizerStateStore::requireReplaceable() const {
    std::string existing;
    try {
        existing = readFile(fileURL_, maximumByteCount);
    } catch (const FileError& error) {
        if (error.isMissing())
            return;
        throw unreadableFileInTheWay(fileURL_, error.code());
    }
    const std::optional<std::int64_t> version = EqualizerStateCodec::declaredSchemaVersion(existing);
    if (version > EqualizerState::currentSchemaVersion)
        throw EqualizerStateError::newerFileOnDisk(*version);
    if (wasUnreadable_)
        throw unreadableFileInTheWay(fileURL_, std::make_error_code(std::errc::file_exists));
}

}  // namespace lq
