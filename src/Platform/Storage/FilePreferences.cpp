#include "Platform/Storage/FilePreferences.h"

#include "Platform/Runtime/Log.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Folders.h"
#include "Platform/Text/Json.h"

#include <map>

namespace lq {
namespace {

constexpr Logger logger{"preferences"};

constexpr std::size_t maximumFileBytes = std::size_t{16} * 1024 * 1024;

std::optional<Json> parseObject(std::string_view bytes) {
    try {
        Json document = parseJson(bytes);
        if (document.is_object())
            return document;
    } catch (const JsonError& error) {
        logger.error("damaged file: {}", error.what());
    }
    return std::nullopt;
}

/// What the file holds now; nothing when it is missing or was damaged. Throws when there is a file that can be neither
/// used nor set aside.
std::optional<Json> readOrSetAside(const std::filesystem::path& path) {
    std::string bytes;
    try {
        bytes = readFile(path, maximumFileBytes);
    } catch (const FileError& error) {
        if (error.isMissing())
            return std::nullopt;
        throw;
    }
    if (auto object = parseObject(bytes))
        return object;
    const auto keptAt = setFileAside(path, std::chrono::system_clock::now());
    logger.error("damaged file: set aside as {}", keptAt.filename().string());
    return std::nullopt;
}

}  // namespace

struct FilePreferences::Contents {
    Json stored = Json::object();
    std::map<std::string, Json, std::less<>> unsaved;  ///< Null for a removal.
};

std::filesystem::path FilePreferences::defaultPath(std::string_view folderName) {
    return Folders::configuration() / folderName / "preferences.json";
}

FilePreferences::FilePreferences(std::filesystem::path path, Scheduler* scheduler)
    : path_(std::move(path)), scheduler_(scheduler), contents_(std::make_unique<Contents>()) {
    try {
        contents_->stored = readOrSetAside(linkedFile(path_)).value_or(Json::object());
    } catch (const FileError& error) {
        logger.error("load failed: {}", error.what());
    }
}

FilePreferences::~FilePreferences() = default;

Json FilePreferences::value(std::string_view key) const {
    const auto change = contents_->unsaved.find(key);
    return change != contents_->unsaved.end() ? change->second : contents_->stored.value(std::string{key}, Json{});
}

bool FilePreferences::setValue(std::string_view key, Json newValue) {
    const Json oldValue = value(key);
    // JSON calls 1 and 1.0 equal; the typed getters do not.
    if (contents_->unsaved.empty() && oldValue == newValue && oldValue.is_number_float() == newValue.is_number_float())
        return true;
    contents_->unsaved.insert_or_assign(std::string{key}, std::move(newValue));
    return writeUnsaved();
}

bool FilePreferences::writeUnsaved() {
    retry_.cancel();
    try {
        // Where the file has been lost or damaged since it was read, what is known here is the best there is.
        const std::filesystem::path file = linkedFile(path_);
        Json merged = readOrSetAside(file).value_or(contents_->stored);
        for (const auto& [changedKey, changedValue] : contents_->unsaved) {
            if (changedValue.is_null())
                merged.erase(changedKey);
            else
                merged[changedKey] = changedValue;
        }
        createFolders(file.parent_path());
        writeFileAtomically(file, jsonText(merged, JsonLayout::pretty));
        *contents_ = {.stored = std::move(merged), .unsaved = {}};
        return true;
    } catch (const FileError& error) {
        logger.error("save failed: {}", error.what());
        // Space comes back without a word, and a kill before the next change would lose this one.
        if (scheduler_)
            retry_ = scheduler_->after(retryDelay, [this] { writeUnsaved(); });
        return false;
    }
}

}  // namespace lq
