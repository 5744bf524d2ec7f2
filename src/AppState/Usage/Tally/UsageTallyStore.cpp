/*
 * Turns a tally into JSON and back for the preferences. `forEachField` names the fields of each
 * record, and the overloads of `read` and `written` are chosen by field type and call themselves
 * for nested records. Loading starts from a default tally and overwrites the fields that are
 * stored, so a field added later simply keeps its default. Saving leaves out optionals that hold
 * nothing.
 */
#include "AppState/Usage/Tally/UsageTallyStore.h"

#include "AppState/Preferences/StoredJson.h"
#include "AppState/Usage/Crashes/CrashLocation.h"

#include <limits>

namespace lq {
namespace {

// Each record lists its fields once, and `read` and `written` both go by that list.

void forEachField(std::type_identity<UsageDailySnapshot>, auto& snapshot, auto visit) {
    // These names are the stored keys. Renaming one makes stored snapshots unreadable, because a
    // snapshot needs all three.
    visit("crashes", snapshot.crashes);
    visit("crashAt", snapshot.crashAt);
    visit("notices", snapshot.notices);
}

// The tag selects the list, which leaves `auto&` free to bind to a mutable record when reading and
// to a const one when writing.
void forEachField(std::type_identity<UsageDailyState>, auto& state, auto visit) {
    visit("delivered", state.delivered);
    visit("base", state.base);
    visit("baseDay", state.baseDay);
}

// Renaming a key here makes an older stored value look missing, so that field falls back to its
// default.
void forEachField(std::type_identity<UsageTally>, auto& tally, auto visit) {
    visit("daysCounted", tally.daysCounted);
    visit("lastDay", tally.lastDay);
    visit("pages", tally.pages);
    visit("gaps", tally.gaps);
    visit("restarts", tally.restarts);
    visit("guards", tally.guards);
    visit("crashes", tally.crashes);
    visit("crashAt", tally.crashAt);
    visit("abnormalExits", tally.abnormalExits);
    visit("uses", tally.uses);
    visit("callModeSwitches", tally.callModeSwitches);
    visit("outputSwitches", tally.outputSwitches);
    visit("updateFailures", tally.updateFailures);
    visit("notices", tally.notices);
    visit("daily", tally.daily);
    visit("lastHeadphonesID", tally.lastHeadphonesID);
    visit("lastPreset", tally.lastPreset);
    visit("lastSaved", tally.lastSaved);
    visit("weekStart", tally.weekStart);
}

// Limits the record templates to types that have a field list; a new record needs both a list and
// a place here.
template <class Type>
concept Record =
    std::same_as<Type, UsageTally> || std::same_as<Type, UsageDailyState> || std::same_as<Type, UsageDailySnapshot>;

// A count beyond the largest stops there, as counting does; one below zero is none.
void read(const JsonReader& json, UsageCount& count) {
    constexpr UsageCount largest = std::numeric_limits<UsageCount>::max();
    // The range is tested as a double before the integer is read. `largest` rounds up to 2^63 in
    // that form, so any value below it fits into a `UsageCount`.
    if (const double value = json.float64(); value <= 0)
        count = 0;
    else if (value >= static_cast<double>(largest))
        count = largest;
    else
        count = json.integer();
}

void read(const JsonReader& json, std::string& text) {
    text = json.string();
}

void read(const JsonReader& json, std::vector<std::string>& texts) {
    texts = json.strings();
}

template <HasRawValues Enum>
void read(const JsonReader& json, Enum& value) {
    // Enumerations are stored by word, not by number, so reordering the enumerators does not
    // change the meaning of stored data.
    const std::optional<Enum> known = fromRawValue<Enum>(json.string());
    if (!known)
        json.refuse("a known name");
    value = *known;
}

void read(const JsonReader& json, std::set<UsagePage>& pages) {
    for (const JsonReader& element : json.elements()) {
        UsagePage page{};
        // `page` is only a place to read into; a page listed twice ends up in the set once.
        read(element, page);
        pages.insert(page);
    }
}

void read(const JsonReader& json, UsageCounts& counts) {
    for (const auto& [name, count] : json.members())
        read(count, counts[name]);
}

template <class Value>
void read(const JsonReader& json, std::optional<Value>& value) {
    // `emplace` first creates a default value, and the matching overload then fills it in place.
    read(json, value.emplace());
}

template <Record Type>
void read(const JsonReader& json, Type& record) {
    // Half a snapshot would misstate what the server has heard. Any other field may be missing.
    constexpr bool requiresEveryField = std::same_as<Type, UsageDailySnapshot>;
    forEachField(std::type_identity<Type>{}, record, [&](std::string_view name, auto& field) {
        // For a snapshot the key is looked up even when it is absent, so the gap is not passed
        // over. For the other records an absent key leaves the field untouched.
        if (requiresEveryField || json.find(name))
            read(json[name], field);
    });
}

// Takes the types that convert to JSON by themselves: counts, texts, lists of texts and maps of
// counts. The more specific overloads below win for the rest.
template <class Value>
Json written(const Value& value) {
    return value;
}

template <HasRawValues Enum>
Json written(const Enum& value) {
    return rawValue(value);
}

Json written(const std::set<UsagePage>& pages) {
    return jsonArray(pages, rawValue<UsagePage>);
}

template <class Value>
Json written(const std::optional<Value>& value) {
    // None becomes null, which the record overload leaves out, so on loading it is the same as a
    // missing field.
    return value ? written(*value) : Json{};
}

template <Record Type>
Json written(const Type& record) {
    Json object;
    forEachField(std::type_identity<Type>{}, record, [&](const char* name, const auto& field) {
        if (Json value = written(field); !value.is_null())
            object[name] = std::move(value);
    });
    return object;
}

UsageTally decodeTally(const JsonReader& json) {
    UsageTally tally;
    read(json, tally);
    // Entries are converted one for one, so their number and order stay as stored.
    for (std::string& entry : tally.crashAt)
        entry = CrashLocation::migrateCrashEntry(entry);
    return tally;
}

}  // namespace

UsageTally UsageTallyStore::load() const {
    return loadJson(defaults_, key, decodeTally).value_or(UsageTally{});
}

// Writes the complete tally under one key, replacing what was there; nothing is merged.
void UsageTallyStore::save(const UsageTally& tally) const {
    saveJson(defaults_, key, written(tally));
}

}  // namespace lq
