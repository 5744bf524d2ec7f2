#include "Lumaquintrel/Studio/Equalizer/Presets/PresetListPresenter.h"

#include "AppState/Equalizer/BuiltInPresets.h"
#include "AppState/Equalizer/Display/PresetOrder.h"
#include "AppState/Rules/ShownName.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/Studio/Equalizer/Presets/PresetDrag.h"
#include "Lumaquintrel/Studio/Shell/Navigation/StudioNavigationModel.h"
#include "Lumaquintrel/Studio/Shell/Presenting/StudioContext.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioPresetSections.h"
#include "Lumaquintrel/Studio/Shell/Window/StudioNativeWindow.h"
#include "Platform/Text/Folding.h"
#include "Platform/Text/Strings.h"

#include <utility>

namespace lq {

void PresetListPresenter::appear() {
    observe(audio().curveChanged, [this] { refresh(); });
    observe(audio().statusChanged, [this] { Q_EMIT changed(); });
    observe(audio().devicesChanged, [this] { refresh(); });
    refresh();
}

void PresetListPresenter::setQuery(const QString& query) {
    if (query == query_)
        return;
    query_ = query;
    refresh();
}

void PresetListPresenter::setRenamingID(const QString& id) {
    if (id == renamingID_)
        return;
    renamingID_ = id;
    Q_EMIT changed();
    revealRenamingRow();
}

void PresetListPresenter::revealRenamingRow() {
    if (renamingID_.isEmpty() || std::exchange(isRevealAsked_, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            isRevealAsked_ = false;
            if (const int index = rows_.indexOf(renamingID_); index >= 0)
                Q_EMIT revealRequested(index);
        },
        Qt::QueuedConnection);
}

bool PresetListPresenter::isMadeFromCurrentSources() const {
    const EqualizerPreset* draftSource = audio().state().draftSourcePreset();
    const std::string notice = audio().draftReplacedNotice() ? audio().draftReplacedNotice()->message() : "";
    return sources_.query == query_ && sources_.selectedID == audio().selectedPresetID() &&
           sources_.draftSourceID == (draftSource ? draftSource->id : "") && sources_.notice == notice &&
           sources_.sampleRate == audio().sampleRate() && sources_.presets == audio().presets();
}

void PresetListPresenter::relist() {
    listed_.clear();
    for (StudioPresetSection& section : presetSections(audio(), "")) {
        std::vector<Listed>& listed = listed_.emplace_back();
        listed.reserve(section.presets.size());
        for (EqualizerPreset& preset : section.presets) {
            // As shown: a name that came from a file before its import was cleaned may still hold anything.
            listed.push_back({.key = toQt(preset.id),
                              .shownName = toQt(shownName(preset.name)),
                              .foldedName = searchedName(preset.name)});
            listed.back().preset = std::make_shared<const EqualizerPreset>(std::move(preset));
        }
    }
}

void PresetListPresenter::refresh() {
    if (isMadeFromCurrentSources())
        return;
    const EqualizerPreset* draftSource = audio().state().draftSourcePreset();
    const std::string draftSourceID = draftSource ? draftSource->id : "";
    if (sources_.draftSourceID != draftSourceID || sources_.presets != audio().presets()) {
        sources_.presets = audio().presets();
        sources_.draftSourceID = draftSourceID;
        relist();
    }
    const std::string notice = audio().draftReplacedNotice() ? audio().draftReplacedNotice()->message() : "";
    sources_.selectedID = audio().selectedPresetID();
    sources_.notice = notice;
    sources_.sampleRate = audio().sampleRate();
    const bool isSearched = std::exchange(sources_.query, query_) != query_;

    // The same rows as `presetSections` gives for the query, of the presets listed already.
    const std::string wanted = localizedLowercased(trimmed(query_.toStdString()));
    const bool isOrdered = canReorder();
    std::vector<PresetRow> rows;
    int section = 0;
    for (const std::vector<Listed>& listed : listed_) {
        std::vector<const Listed*> shown;
        for (const Listed& preset : listed) {
            if (wanted.empty() || preset.foldedName.find(wanted) != std::string::npos)
                shown.push_back(&preset);
        }
        if (shown.empty())
            continue;
        for (int position = 0; position < std::ssize(shown); ++position) {
            const Listed& preset = *shown[position];
            const bool isDraft = preset.preset->id == BuiltInPresets::draftPresetID;
            rows.push_back({
                .key = preset.key,
                .name = preset.shownName,
                .preset = preset.preset,
                .isSelected = preset.preset->id == sources_.selectedID,
                .isDraft = isDraft,
                .isMovable = isOrdered && shown.size() > 1,
                .notice = isDraft ? toQt(notice) : QString{},
                .section = section,
                .position = position,
                .sectionCount = static_cast<int>(shown.size()),
            });
        }
        ++section;
    }
    rows_.setRows(std::move(rows), audio().sampleRate(), isSearched);
    Q_EMIT changed();
    revealRenamingRow();
}

QString PresetListPresenter::emptyText() const {
    return rows_.rows().empty() ? "No presets match “" + query_ + "”." : QString{};
}

bool PresetListPresenter::canReorder() const {
    return isBlank(query_.toStdString());
}

QColor PresetListPresenter::activeColor() const {
    return audio().isEqualizerInactive() || audio().isAuditioningBypass() ? StudioPalette::inactive
                                                                          : StudioPalette::accent;
}

void PresetListPresenter::select(const QString& id) {
    commitThenAct([this, id = id.toStdString()] {
        audio().selectPreset(id);
        navigation().setSelectedBand(std::nullopt);
        if (context().window.isEditingText())
            context().window.clearFirstResponder();
    });
}

std::optional<std::string> rowRenameTarget(std::string_view typed, std::string_view currentName) {
    std::string name = trimmed(typed);
    if (name.empty() || name == currentName)
        return std::nullopt;
    return name;
}

void PresetListPresenter::rename(const QString& id, const QString& typed) {
    const EqualizerPreset* preset = findPreset(audio().presets(), id.toStdString());
    if (!preset)
        return;
    const std::optional<std::string> name = rowRenameTarget(typed.toStdString(), preset->name);
    if (!name)
        return;
    try {
        audio().renamePreset(id.toStdString(), *name);
    } catch (const std::exception& failure) {
        if (actions_)
            actions_->showError(toQt(failure.what()));
    }
}

std::vector<std::string> PresetListPresenter::sectionIDs(int section) const {
    std::vector<std::string> ids;
    for (const PresetRow& row : rows_.rows()) {
        if (row.section == section)
            ids.push_back(row.key.toStdString());
    }
    return ids;
}

void PresetListPresenter::move(const QString& id, int offset) {
    const PresetRow* row = rows_.rowOf(id);
    if (!row || !row->isMovable)
        return;
    std::vector<std::string> everyID;
    for (const EqualizerPreset& preset : audio().presets())
        everyID.push_back(preset.id);
    const auto destination = PresetOrder::destinationIndex(id.toStdString(), offset, sectionIDs(row->section), everyID);
    if (destination)
        audio().movePresets(id.toStdString(), *destination);
}

void PresetListPresenter::drag(const QString& id, double translation) {
    const PresetRow* row = rows_.rowOf(id);
    if (!row || !row->isMovable)
        return;
    if (draggingID_.isEmpty())
        draggingID_ = id;
    if (draggingID_ != id)
        return;
    translation_ = translation;
    Q_EMIT dragChanged();
}

void PresetListPresenter::drop(const QString& id) {
    if (draggingID_.isEmpty() || draggingID_ != id)
        return;
    const int steps = PresetDrag::steps(translation_);
    draggingID_.clear();
    translation_ = 0;
    Q_EMIT dragChanged();
    move(id, steps);
}

double PresetListPresenter::offsetOf(const QString& id, const QString& draggingID, double translation) const {
    const PresetRow* row = rows_.rowOf(id);
    const PresetRow* dragged = draggingID.isEmpty() ? nullptr : rows_.rowOf(draggingID);
    if (!row || !dragged || dragged->section != row->section)
        return 0;
    return PresetDrag::offset(row->position, dragged->position, translation, row->sectionCount);
}

void PresetListPresenter::undoDraftReplacement() {
    if (!audio().draftReplacedNotice())
        return;
    if (const auto step = audio().curveUndo().undo(audio().curveSnapshot()))
        audio().restoreCurveSnapshot(*step);
}

}  // namespace lq
