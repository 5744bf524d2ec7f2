/*
 * Stores the kind of each output as a JSON object that maps its uid to the raw text of the kind.
 */
#include "AppState/Preferences/OutputKindMemoryStore.h"

#include "AppState/Preferences/StoredJson.h"

namespace lq {
namespace {

OutputKindMemory decode(const JsonReader& object) {
    OutputKindMemory::Kinds kinds;
    if (const std::optional<JsonReader> stored = object.find("kinds")) {
        for (const auto& [uid, text] : stored->members()) {
            if (const auto kind = fromRawValue<OutputKind>(text.string()))
                kinds[uid] = *kind;
        }
    }
    return OutputKindMemory{kinds};
}

}  // namespace

OutputKindMemory OutputKindMemoryStore::load() const {
    return loadJson(defaults, key, decode).value_or(OutputKindMemory{});
}

void OutputKindMemoryStore::save(const OutputKindMemory& memory) const {
    // Starts as an object so that an empty memory is stored as an empty object, which the members
    // call in decode can walk.
    Json kinds = Json::object();
    for (const auto& [uid, kind] : memory.kinds())
        kinds[uid] = rawValue(kind);
    saveJson(defaults, key, Json::object({{"kinds", kinds}}));
}

}  // namespace lq
