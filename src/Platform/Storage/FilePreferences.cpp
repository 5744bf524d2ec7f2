#include "Platform/Storage/FilePreferences.h"

#include "Platform/Runtime/Log.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Folders.h"

#include <nlohmann/json.hpp>

#include <map>

namespace lq {
namespace {

using nlohmann::json;

constexpr Logger logger{"preferences"};

constexpr std::size_t maximumFileBytes = 16 * 1024 * 1024;
constexpr int maximumDepth = 64;
constexpr int indentation = 2;

/// Copying and writing JSON recurse, so a document nested beyond reason counts as damaged.
std::optional<json> parseObject(const std::string& bytes) {
    bool isTooDeep = false;
    const auto watchDepth = [&](int depth, json::parse_event_t, json&) {
        isTooDeep = isTooDeep || depth > maximumDepth;
        return !isTooDeep;
    };
    json document = json::parse(bytes, watchDepth, false);
    if (isTooDeep || !document.is_object())
        return std::nullopt;
    return document;
}

/// What the file holds now; nothing when it is missing or was damaged. Throws when there is a file that can be neither
/// used nor set aside.
std::optional<json> readOrSetAside(const std::filesystem::path& path) {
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
    json stored = json::object();
    std::map<std::string, json, std::less<>> unsaved;  ///< Null for a removal.
};

std::filesystem::path FilePreferences::defaultPath(std::string_view folderName) {
    return Folders::configuration() / folderName / "preferences.json";
}

FilePreferences::FilePreferences(std::filesystem::path path)
    : path_(std::move(path)), contents_(std::make_unique<Contents>()) {
    try {
        contents_->stored = readOrSetAside(path_).value_or(json::object());
    } catch (const FileError& error) {
        logger.error("load failed: {}", error.what());
    }
}

FilePreferences::~FilePreferences() = default;

json FilePreferences::value(std::string_view key) const {
    const auto change = contents_->unsaved.find(key);
    return change != contents_->unsaved.end() ? change->second : contents_->stored.value(std::string{key}, json{});
}

bool FilePreferences::setValue(std::string_view key, json newValue) {
    const json oldValue = value(key);
    // JSON calls 1 and 1.0 equal; the typed getters do not.
    if (contents_->unsaved.empty() && oldValue == newValue && oldValue.is_number_float() == newValue.is_number_float())
        return true;
    contents_->unsaved.insert_or_assign(std::string{key}, std::move(newValue));

    try {
        // Where the file has been lost or damaged since it was read, what is known here is the best there is.
        json merged = readOrSetAside(path_).value_or(contents_->stored);
        for (const auto& [changedKey, changedValue] : contents_->unsaved)
            if (changedValue.is_null())
                merged.erase(changedKey);
            else
                merged[changedKey] = changedValue;
        createFolders(path_.parent_path());
        writeFileAtomically(path_, merged.dump(indentation, ' ', false, json::error_handler_t::replace) + '\n');
        *contents_ = {.stored = std::move(merged), .unsaved = {}};
        return true;
    } catch (const FileError& error) {
        logger.error("save failed: {}", error.what());
        return false;
    }
}

}  // namespace lq
