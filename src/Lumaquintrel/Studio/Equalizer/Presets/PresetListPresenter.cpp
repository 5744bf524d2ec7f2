/*
 * Builds the rows of the preset list and carries what the user does with a row to the sound curve.
 * Signals from the audio side and a new query lead to `refresh`, which rebuilds only when the
 * values the rows are made from differ from last time. Selecting, renaming and moving do not touch
 * the rows themselves; those change in `refresh` alone. A drag lives in `draggingID_` and
 * `translation_` until `drop` turns it into a move.
 */
#include "Lumaquintrel/Studio/Equalizer/Presets/PresetListPresenter.h"

#include "AppState/Equalizer/BuiltInPresets.h"
#include "AppState/Equalizer/Display/PresetOrder.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/Studio/Equalizer/Presets/PresetDrag.h"
#include "Lumaquintrel/Studio/Shell/Navigation/StudioNavigationModel.h"
#include "Lumaquintrel/Studio/Shell/Presenting/StudioContext.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioPresetSections.h"
#include "Lumaquintrel/Studio/Shell/Window/StudioNativeWindow.h"
#include "Platform/Text/Strings.h"

#include <utility>

namespace lq {

void PresetListPresenter::appear() {
    observe(audio().curveChanged, [this] { refresh(); });
    // The status decides the colour but no row, so there is nothing to rebuild.
    observe(audio().statusChanged, [this] { Q_EMIT changed(); });
    observe(audio().devicesChanged, [this] { refresh(); });
    // The signals tell only of later changes, so the first rows are asked for here.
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
    // The row may not be in the list yet. The request then finds no index, and `refresh` asks
    // again once it has put in new rows.
    revealRenamingRow();
}

void PresetListPresenter::revealRenamingRow() {
    // The flag is set only when there is a row to reveal, and it stays set until the queued call
    // runs, so several requests in a row lead to one reveal.
    if (renamingID_.isEmpty() || std::exchange(isRevealAsked_, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the signal, so that a request made in answer to it is queued again.
            // The ID is read only now, so the latest one counts.
            isRevealAsked_ = false;
            if (const int index = rows_.indexOf(renamingID_); index >= 0)
                Q_EMIT revealRequested(index);
        },
        Qt::QueuedConnection);
}

PresetListPresenter::Sources PresetListPresenter::currentSources() const {
    const EqualizerPreset* draftSource = soundCurve().state().draftSourcePreset();
    const auto& notice = soundCurve().draftReplacedNotice();
    // These are copies, not references, because the next `refresh` compares them with the state of
    // that time.
    return {
        .presetsRevision = context().presetRows.revision(),
        .selectedID = soundCurve().selectedPresetID(),
        .draftSourceID = draftSource ? draftSource->id : "",
        .notice = notice ? notice->message() : "",
        .query = query_,
    };
}

void PresetListPresenter::refresh() {
    PresetRowMemo& memo = context().presetRows;
    const std::vector<EqualizerPreset>& presets = soundCurve().presets();
    // Must come before `currentSources`, which reads the memo's revision: otherwise changed
    // presets would go unnoticed until the next call.
    memo.update(presets, soundDevices().sampleRate(), soundCurve().presetsRevision());
    Sources now = currentSources();
    if (now == sources_)
        return;
    // Needs the old sources, so it comes before they are replaced. The first fill has none and
    // does not count as a search.
    const bool isSearched = sources_ && sources_->query != now.query;
    sources_ = std::move(now);

    const QString notice = toQt(sources_->notice);
    const bool isOrdered = canReorder();
    std::vector<PresetRow> rows;
    rows.reserve(presets.size());
    int section = 0;
    for (const StudioPresetSectionView& view : presetSectionViews(
             presets, memo.foldedNames(), soundCurve().state().draftSourcePreset(), query_.toStdString())) {
        const int count = static_cast<int>(view.presets.size());
        for (int position = 0; position < count; ++position) {
            const EqualizerPreset& preset = *view.presets[static_cast<std::size_t>(position)];
            std::shared_ptr<const PresetRowMemo::Shown> shown = memo.of(preset);
            const bool isDraft = preset.id == BuiltInPresets::draftPresetID;
            // Members are initialised in the order written: `key` and `name` read from `shown`
            // before it is moved away. Moving it first would leave them a null pointer.
            rows.push_back({
                .key = shown->key(),
                .name = shown->qtName(),
                .shown = std::move(shown),
                .kind = view.kind,
                .isSelected = preset.id == sources_->selectedID,
                .isDraft = isDraft,
                .isMovable = isOrdered && count > 1,
                .notice = isDraft ? notice : QString{},
                .section = section,
                .position = position,
                .sectionCount = count,
            });
        }
        // Sections are numbered in the order they are shown. `sectionIDs` and `offsetOf` use the
        // number to tell which rows belong together.
        ++section;
    }
    // The rows go in before `changed` is sent, because `emptyText` looks at them when it is read
    // again.
    rows_.setRows(std::move(rows), isSearched);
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
    return soundStatus().isEqualizerInactive() || soundCurve().isAuditioningBypass() ? StudioPalette::inactive
                                                                                     : StudioPalette::accent;
}

void PresetListPresenter::select(const QString& id) {
    // The action holds its own copy of the ID, so it does not depend on how long the caller's
    // string lives.
    commitThenAct([this, id = id.toStdString()] {
        soundCurve().selectPreset(id);
        navigation().setSelectedBand(std::nullopt);
        if (context().window.isEditingText())
            context().window.clearFirstResponder();
    });
}

// With the current name “Flat”, typing “ Warm ” gives “Warm”, while “ Flat ” or only spaces give
// nothing, and the preset keeps its name.
std::optional<std::string> rowRenameTarget(std::string_view typed, std::string_view currentName) {
    std::string name = trimmed(typed);
    if (name.empty() || name == currentName)
        return std::nullopt;
    return name;
}

void PresetListPresenter::rename(const QString& id, const QString& typed) {
    const EqualizerPreset* preset = findPreset(soundCurve().presets(), id.toStdString());
    // The preset can be gone by the time its new name is entered.
    if (!preset)
        return;
    const std::optional<std::string> name = rowRenameTarget(typed.toStdString(), preset->name);
    if (!name)
        return;
    try {
        soundCurve().renamePreset(id.toStdString(), *name);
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
    for (const EqualizerPreset& preset : soundCurve().presets())
        everyID.push_back(preset.id);
    // The offset counts places within the row's section, but the move needs an index among all
    // presets, so both lists go in. Without a destination nothing moves.
    const auto destination = PresetOrder::destinationIndex(id.toStdString(), offset, sectionIDs(row->section), everyID);
    if (destination)
        soundCurve().movePresets(id.toStdString(), *destination);
}

void PresetListPresenter::drag(const QString& id, double translation) {
    const PresetRow* row = rows_.rowOf(id);
    if (!row || !row->isMovable)
        return;
    // The first row to report a drag claims it, and reports from other rows are ignored until that
    // one is dropped.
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
    // Read before the distance is reset below: 120 pt down makes 2 steps.
    const int steps = PresetDrag::steps(translation_);
    draggingID_.clear();
    translation_ = 0;
    // The drag ends before the move, so that no row still has a drag offset when the new order
    // arrives.
    Q_EMIT dragChanged();
    move(id, steps);
}

double PresetListPresenter::offsetOf(const QString& id, const QString& draggingID, double translation) const {
    // Every row asks at each change, and no row is offset while none is dragged.
    if (draggingID.isEmpty())
        return 0;
    const PresetRow* row = rows_.rowOf(id);
    const PresetRow* dragged = rows_.rowOf(draggingID);
    // Only rows of the dragged row's own section step aside, since it can land nowhere else.
    if (!row || !dragged || dragged->section != row->section)
        return 0;
    return PresetDrag::offset(row->position, dragged->position, translation, row->sectionCount);
}

void PresetListPresenter::undoDraftReplacement() {
    // Once the notice is gone, a call leaves the undo history alone and takes back no other change
    // to the curve.
    if (!soundCurve().draftReplacedNotice())
        return;
    if (const auto step = soundCurve().curveUndo().undo(soundCurve().curveSnapshot()))
        soundCurve().restoreCurveSnapshot(*step);
}

}  // namespace lq
