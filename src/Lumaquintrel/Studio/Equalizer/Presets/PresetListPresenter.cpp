#include "Lumaquintrel/Studio/Equalizer/Presets/PresetListPresenter.h"

#include "AppState/Equalizer/BuiltInPresets.h"
#include "AppState/Equalizer/Display/PresetOrder.h"
#include "AppState/Equalizer/Display/PresetSummary.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/Studio/Equalizer/Presets/PresetDrag.h"
#include "Lumaquintrel/Studio/Shell/Navigation/StudioNavigationModel.h"
#include "Lumaquintrel/Studio/Shell/Presenting/StudioContext.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioCurves.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioPresetSections.h"
#include "Lumaquintrel/Studio/Shell/Window/StudioNativeWindow.h"
#include "Platform/Text/Strings.h"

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

void PresetListPresenter::refresh() {
    const std::string notice = audio().draftReplacedNotice() ? audio().draftReplacedNotice()->message() : "";
    std::vector<PresetRow> wanted;
    const auto sections = presetSections(audio(), query_.toStdString());
    for (int section = 0; section < std::ssize(sections); ++section) {
        const auto& presets = sections[section].presets;
        for (int position = 0; position < std::ssize(presets); ++position) {
            const EqualizerPreset& preset = presets[position];
            PresetCurve curve = StudioCurves::of(preset, audio().sampleRate());
            const bool isDraft = preset.id == BuiltInPresets::draftPresetID;
            wanted.push_back({
                .key = toQt(preset.id),
                .name = toQt(preset.name),
                .summary = toQt(PresetSummary::gainDescription(curve.gainsDb)),
                .spokenName = toQt(preset.name + ", " + std::string{presetKindWord(presetKind(preset))}),
                .curve = std::move(curve),
                .isSelected = preset.id == audio().selectedPresetID(),
                .isDraft = isDraft,
                .section = section,
                .position = position,
                .sectionCount = static_cast<int>(presets.size()),
                .notice = isDraft ? toQt(notice) : QString{},
            });
        }
    }
    rows_.setRows(wanted);
    Q_EMIT changed();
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

void PresetListPresenter::rename(const QString& id, const QString& name) {
    if (findPreset(audio().presets(), id.toStdString()) == nullptr)
        return;
    try {
        audio().renamePreset(id.toStdString(), name.toStdString());
    } catch (const std::exception& failure) {
        if (actions_)
            actions_->showError(toQt(failure.what()));
    }
}

const PresetRow* PresetListPresenter::rowOf(const QString& id) const {
    const auto& rows = rows_.rows();
    const auto found = std::ranges::find(rows, id, &PresetRow::key);
    return found == rows.end() ? nullptr : &*found;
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
    const PresetRow* row = rowOf(id);
    if (!row || !canReorder() || row->sectionCount < 2)
        return;
    std::vector<std::string> everyID;
    for (const EqualizerPreset& preset : audio().presets())
        everyID.push_back(preset.id);
    const auto destination = PresetOrder::destinationIndex(id.toStdString(), offset, sectionIDs(row->section), everyID);
    if (destination)
        audio().movePresets(id.toStdString(), *destination);
}

void PresetListPresenter::drag(const QString& id, double translation) {
    const PresetRow* row = rowOf(id);
    if (!row || !canReorder() || row->sectionCount < 2)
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
    const PresetRow* row = rowOf(id);
    const PresetRow* dragged = draggingID.isEmpty() ? nullptr : rowOf(draggingID);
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
