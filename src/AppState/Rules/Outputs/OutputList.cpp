/*
 * Joins profiles and present devices into one row for each UID, then splits the rows into
 * connected, remembered and hidden. Profiles go in first as away rows; present devices then
 * overwrite name and state, but leave the profile's preset and last-seen time alone.
 */
#include "AppState/Rules/Outputs/OutputList.h"

#include "AppState/Rules/Outputs/NameOrder.h"
#include "AppState/Rules/ShownName.h"

#include <map>

namespace lq::OutputList {
namespace {

State stateOf(OutputDevicePicker::RowState state) {
    switch (state) {
    case OutputDevicePicker::RowState::current: return State::playing;
    case OutputDevicePicker::RowState::switching: return State::switching;
    case OutputDevicePicker::RowState::available: break;
    }
    return State::connected;
}

Row awayRow(const DeviceProfile& profile) {
    return {.uid = profile.deviceUID,
            .name = shownName(profile.deviceName),
            .state = State::away,
            .presetID = profile.presetId,
            .hasOwnPreset = true,
            .lastSeen = profile.lastSeen};
}

}  // namespace

std::vector<Row> Sections::shownRows() const {
    std::vector<Row> rows = connected;
    rows.insert(rows.end(), remembered.begin(), remembered.end());
    return rows;
}

Sections sections(const std::vector<OutputDevicePicker::Device>& devices, const std::optional<std::string>& currentUID,
                  const std::optional<std::string>& switchingUID, const std::vector<DeviceProfile>& profiles,
                  const std::string& activePresetID, const HiddenOutputs& hidden) {
    // Every output with a profile is away until it turns out to be present.
    std::map<std::string, Row> rowsByUID;
    // Where two profiles share a UID, `try_emplace` keeps the first.
    for (const DeviceProfile& profile : profiles) {
        if (!profile.deviceUID.empty())
            rowsByUID.try_emplace(profile.deviceUID, awayRow(profile));
    }
    for (const OutputDevicePicker::Row& present : OutputDevicePicker::rows(devices, currentUID, switchingUID)) {
        // Finds the profile's row or, for a device without one, adds a row that carries the active
        // preset and leaves `hasOwnPreset` false.
        Row& row =
            rowsByUID.try_emplace(present.uid, Row{.uid = present.uid, .presetID = activePresetID}).first->second;
        row.name = present.name;
        row.state = stateOf(present.state);
    }

    Sections result;
    for (const auto& [uid, row] : rowsByUID) {
        // A hidden output that starts to play moves back to the connected rows, and is hidden
        // again once it stops. One that is only being switched to stays hidden.
        if (row.state != State::playing && hidden.contains(uid))
            result.hidden.push_back(row);
        else
            (row.state == State::away ? result.remembered : result.connected).push_back(row);
    }
    // The map yields its rows by UID, so each section still needs its name order.
    sortInNameOrder(result.connected);
    sortInNameOrder(result.remembered);
    sortInNameOrder(result.hidden);
    return result;
}

}  // namespace lq::OutputList
