/*
 * Writes the report as JSON text, with the places in the Trash only where they are known. A
 * missing `appTrashURL` may mean that the bundle stayed or that its place is unknown; `appMoved`
 * tells which.
 */
#include "AppState/Uninstall/UninstallReport.h"

#include "Platform/Text/Json.h"

namespace lq {

std::string UninstallReport::json() const {
    // Begins as an array and not as null, so a report without items still has a list.
    Json list = Json::array();
    for (const UninstallItemResult& item : items) {
        Json entry{{"name", item.name}, {"path", item.path}, {"result", item.result}};
        if (item.trashURL)
            entry["trashURL"] = *item.trashURL;
        list.push_back(std::move(entry));
    }
    Json report{{"items", std::move(list)}, {"appMoved", appMoved}, {"revealed", revealed}};
    if (appTrashURL)
        report["appTrashURL"] = *appTrashURL;
    return jsonText(report);
}

}  // namespace lq
