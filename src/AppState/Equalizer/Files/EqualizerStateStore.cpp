/*
 * Loads and saves the settings file while protecting contents that this store does not know. A
 * load turns its failures into outcomes and records two things for later saves: the stamp of the
 * file it found, and whether the file was unreadable. A save consults both through isInTheWay,
 * which lets the write go ahead, asks for the present file to be set aside, or throws. A
 * successful write then renews both records.
 */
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
    // Creates only the support folder. The one named by folderName is made by save, as the file's
    // parent.
    createFolders(support);
    return support / folderName / "state.json";
}

EqualizerStateStore::StateLoadOutcome EqualizerStateStore::load(WallTime now) {
    // The link is resolved once, so that reading and setting aside act on the same path.
    StateLoadOutcome outcome = read(linkedFile(fileURL_), now);
    wasUnreadable_ = std::holds_alternative<Unreadable>(outcome);
    return outcome;
}

std::optional<std::filesystem::path> EqualizerStateStore::save(const EqualizerState& state, WallTime now) {
    const std::filesystem::path file = linkedFile(fileURL_);
    // This and the encoding come before the first change on disk, so a refusal or an invalid state
    // touches nothing.
    const bool setsAside = isInTheWay(file);
    const std::string bytes = EqualizerStateCodec::encode(state);
    if (file.has_parent_path())
        createFolders(file.parent_path());
    // The other program's file moves only once the new one is written, so a full disk leaves it in its place.
    std::optional<std::filesystem::path> setAsideAt;
    try {
        lastSeen_ = writeFileAtomically(file, bytes, privateFileMode, [&] {
            if (setsAside)
                setAsideAt = setFileAside(file, now);
        });
    } catch (const FileError& error) {
        if (setAsideAt)
            throw SetAsideError(error, std::move(*setAsideAt));
        throw;
    }
    wasUnreadable_ = false;
    return setAsideAt;
}

EqualizerStateStore::StateLoadOutcome EqualizerStateStore::read(const std::filesystem::path& file, WallTime now) {
    // From here on the store has looked, though it has no stamp yet. If the file is missing now
    // and one turns up before the next save, that one differs from "no stamp" and is set aside.
    lastSeen_.emplace();
    FileStamp stamp;
    try {
        EqualizerState state = EqualizerStateCodec::decode(readFile(file, maximumByteCount, &stamp));
        lastSeen_ = stamp;
        return Loaded{std::move(state)};
    } catch (const FileError& error) {
        if (error.isMissing())
            return Missing{};
        // Such a file is never read whole, nor waited for, but it is no settings file either.
        if (error.isTooLarge() || error.isNotRegular())
            return setAside(file, error.what(), now);
        return Unreadable{error.what()};
    } catch (const EqualizerStateError& error) {
        if (const auto version = error.newerSchemaVersion()) {
            lastSeen_ = stamp;
            return NewerVersion{*version};
        }
        return setAside(file, error.what(), now);
    } catch (const std::runtime_error& error) {
        return setAside(file, error.what(), now);
    }
}

EqualizerStateStore::StateLoadOutcome EqualizerStateStore::setAside(const std::filesystem::path& file,
                                                                    const std::string& reason, WallTime now) const {
    try {
        std::filesystem::path destination = setFileAside(file, now);
        return Rejected{reason, std::move(destination)};
    } catch (const FileError& error) {
        // The file is still in its place, so it counts as unreadable, and load then makes later
        // saves refuse to replace it.
        return Unreadable{fmt::format("{} (the file could not be set aside: {})", reason, error.what())};
    }
}

bool EqualizerStateStore::isInTheWay(const std::filesystem::path& file) const {
    std::string existing;
    FileStamp stamp;
    try {
        existing = readFile(file, maximumByteCount, &stamp);
    } catch (const FileError& error) {
        // Once the file is gone nothing is left to protect, even if the last load could not read
        // it.
        if (error.isMissing())
            return false;
        if ((error.isTooLarge() || error.isNotRegular()) && !wasUnreadable_)
            return true;
        throw unreadableFileInTheWay(fileURL_, error.code());
    }
    const std::optional<std::int64_t> version = EqualizerStateCodec::declaredSchemaVersion(existing);
    // An empty optional compares less than any number, so a file that declares no version does not
    // get in here, and the dereference below has a value.
    if (version > EqualizerState::currentSchemaVersion)
        throw EqualizerStateError::newerFileOnDisk(*version);
    if (wasUnreadable_)
        throw unreadableFileInTheWay(fileURL_, std::make_error_code(std::errc::file_exists));
    // Before the first load or save there is nothing to compare with, and the answer is no.
    return lastSeen_ && *lastSeen_ != stamp;
}

}  // namespace lq
