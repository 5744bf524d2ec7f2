/*
 * Keeps the Presets page in step with the sound, the output, the catalog, the search and the
 * user's choice. A change of what is listed goes through `refreshRows`, which works out the
 * subject, lists the rows and marks them; a change of the choice alone goes through
 * `refreshChoice`, which only marks. Both are followed by `followChoice`, which tells the page,
 * moves a running Space hold to the new subject and asks for the chosen row to be scrolled into
 * view. `rowIDs_` views keys inside `rows_`, so the two are always renewed together.
 */
#include "Lumaquintrel/Studio/Presets/Page/PresetsPagePresenter.h"

#include "AppState/Catalog/AuditionRowOrder.h"
#include "AppState/Catalog/AutoEqCatalog.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Look/StudioPalette.h"
#include "Lumaquintrel/Services/AutoEqCatalogController.h"
#include "Lumaquintrel/Studio/Presets/Hold/PresetHold.h"
#include "Lumaquintrel/Studio/Presets/Import/PresetImport.h"
#include "Lumaquintrel/Studio/Presets/List/PresetsListRows.h"
#include "Lumaquintrel/Studio/Presets/Page/PresetsPageFacts.h"
#include "Lumaquintrel/Studio/Shell/Presenting/StudioContext.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioPresetSections.h"
#include "Lumaquintrel/Studio/Shell/Window/StudioNativeWindow.h"
#include "Platform/Text/Strings.h"

#include <QGuiApplication>

namespace lq {

PresetsPagePresenter::~PresetsPagePresenter() {
    // A hold never outlives the page that started it.
    stopSpaceHold();
}

void PresetsPagePresenter::appear() {
    const auto refreshing = [this] { refresh(); };
    observe(audio().curveChanged, refreshing);
    observe(audio().devicesChanged, refreshing);
    // The status follows the music (the limiter engages and lets go), and changes nothing of the rows but their
    // tint.
    observe(audio().statusChanged, [this] { refreshTint(); });
    observe(services().autoEqCatalog.changed, refreshing);
    // Space may be let go of where the list cannot hear it: in another window, or in another application.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] { stopSpaceHold(); });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            stopSpaceHold();
    });
    // Asked for after `changed` is observed, so that even a load that ends at once is heard. The
    // refresh below fills the page with what is there already.
    services().autoEqCatalog.loadIfNeeded();
    refresh();
}

const AutoEqCatalog* PresetsPagePresenter::catalog() const {
    return catalog_.get();
}

void PresetsPagePresenter::setQuery(const QString& query) {
    // Setting the same words again stops here, so it neither lists anew nor sends the list back to
    // its top.
    if (query.toStdString() == query_)
        return;
    query_ = query.toStdString();
    // Needed before `refreshRows`, which looks up the headphones by itself only when the catalog
    // or the output has changed, not for a new query.
    refreshHeadphones();
    // A search changes the rows alone: the subject, and so the preview, stay as they were.
    const std::optional<AuditionSubject> shown = subject_;
    refreshRows();
    followChoice(subject_ != shown);
    Q_EMIT queryChanged();
    Q_EMIT topRequested();
}

void PresetsPagePresenter::setListFocused(bool isFocused) {
    if (isFocused == isListFocused_)
        return;
    isListFocused_ = isFocused;
    // Without the focus the list may never hear Space being let go of, and the hold would go on.
    if (!isFocused && isHoldingSpace_)
        stopSpaceHold();
    Q_EMIT changed();
}

void PresetsPagePresenter::refreshHeadphones() {
    const auto outputName = PresetsPageFacts::currentOutputName(soundDevices());
    // Without a catalog the suggestions are cleared each time. With one, they are looked up only
    // when the output's name differs from the one they were made for.
    if (outputName != headphonesOutput_ || !catalog_) {
        // The suggestions stay the same for as long as the output does, however often the search is cleared.
        headphonesOutput_ = outputName;
        suggestions_.clear();
        if (catalog_ && outputName)
            suggestions_ = catalog_->profilesMatching(*outputName);
    }
    headphones_.clear();
    if (!catalog_)
        return;
    // The limit is the size of the catalog, so no match is cut off. `search` gets the trimmed
    // words, while `query_` keeps them as typed.
    headphones_ =
        PresetsListRows::isSearching(query_) ? catalog_->search(trimmed(query_), catalog_->profileCount) : suggestions_;
}

void PresetsPagePresenter::refreshTint() {
    // The status changes often while music plays, so the page is told only when the colour really
    // differs.
    if (const QColor now = tint(); now != shownTint_) {
        shownTint_ = now;
        Q_EMIT tintChanged();
    }
}

void PresetsPagePresenter::refresh() {
    refreshRows();
    followChoice(true);
}

// The order matters: catalog and headphones first, then the subject, which is looked up among
// them, then the rows, their identifiers and at last the marks, which need the subject and the
// identifiers. Tells the page nothing about its choice itself; callers follow with `followChoice`.
void PresetsPagePresenter::refreshRows() {
    if (const auto& loaded = services().autoEqCatalog.catalog(); loaded != catalog_) {
        // The rows point into the catalog that goes, so they go first.
        rows_.setRows({});
        rows_.forgetCurves();
        brandIndex_.reset();
        correctionKeys_.reset();
        headphones_.clear();
        suggestions_.clear();
        // Forgets the output too, so that `refreshHeadphones` sees a difference and looks up
        // suggestions in the new catalog although the output is the same.
        headphonesOutput_.reset();
        catalog_ = loaded;
        if (catalog_) {
            brandIndex_.emplace(*catalog_);
            correctionKeys_.emplace(*catalog_);
        }
        refreshHeadphones();
    } else if (PresetsPageFacts::currentOutputName(soundDevices()) != headphonesOutput_) {
        refreshHeadphones();
    }
    subject_ = PresetsPageFacts::selectedSubject(soundCurve(), selectedID_, headphones_, catalog_.get());

    const std::vector<EqualizerPreset>& presets = soundCurve().presets();
    PresetRowMemo& presetRows = context().presetRows;
    // Brought up to date before `foldedNames` is read and before the rows are listed, since both
    // take from the memo what belongs to these presets, this rate and this revision.
    presetRows.update(presets, soundDevices().sampleRate(), soundCurve().presetsRevision());
    const auto sections =
        presetSectionViews(presets, presetRows.foldedNames(), soundCurve().state().draftSourcePreset(), query_);
    const auto outputName = PresetsPageFacts::currentOutputName(soundDevices());
    // Borrows nearly everything: the sections and the output's name are locals here, and the query
    // views `query_`. It is therefore used at once and never kept.
    const PresetsListRows::Input input{
        .sections = sections,
        .headphones = headphones_,
        .brandIndex = brandIndex_ ? &*brandIndex_ : nullptr,
        .correctionKeys = correctionKeys_ ? &*correctionKeys_ : nullptr,
        .openBrands = openBrands_,
        .query = query_,
        .isCatalogLoaded = catalog_ != nullptr,
        .catalogError = services().autoEqCatalog.errorMessage(),
        .outputName = outputName,
        .sampleRate = soundDevices().sampleRate(),
        .presetRows = &presetRows,
    };
    // `setRows` hands `wantedRows_` back empty but with its storage, so the next listing fills
    // memory that is already there. From there on the rows are read from `rows_`.
    PresetsListRows::rows(input, wantedRows_);
    rows_.setRows(wantedRows_);
    // Taken only once the rows are in the model, because the identifiers are views of the keys of
    // those very rows.
    PresetsListRows::rowIDs(rows_.rows(), rowIDs_);
    rows_.mark(highlight(), soundCurve().selectedPresetID());
}

// Needs `subject_` and `rowIDs_` to be current. The chosen row is passed along with the subject's
// key, because a correction can be listed in two rows under one subject. The result is kept for
// `step` and `followChoice`.
const std::optional<std::string>& PresetsPagePresenter::highlight() {
    highlightedRow_ =
        AuditionRowOrder::rowID(subject_ ? std::optional{subject_->key} : std::nullopt, selectedRowID_, rowIDs_);
    return highlightedRow_;
}

void PresetsPagePresenter::refreshChoice() {
    subject_ = PresetsPageFacts::selectedSubject(soundCurve(), selectedID_, headphones_, catalog_.get());
    rows_.mark(highlight(), soundCurve().selectedPresetID());
    followChoice(true);
}

// `tellsPage` is false when only the rows changed, as after a search that leaves the subject
// alone; the tint, the hold and the reveal are looked after either way.
void PresetsPagePresenter::followChoice(bool tellsPage) {
    if (tellsPage)
        Q_EMIT changed();
    refreshTint();

    // With Space held, each subject that the choice reaches is heard in turn, however it was chosen.
    if (isHoldingSpace_ && selectedID_ != heldSelectedID_) {
        heldSelectedID_ = selectedID_;
        startHold();
    }

    // The choice counts as revealed even when its row is not listed. Later refreshes with the same
    // choice then leave the scroll position to the user.
    if (const std::pair choice{selectedID_, selectedRowID_}; choice != revealed_) {
        revealed_ = choice;
        if (highlightedRow_)
            if (const int index = rows_.indexOf(*highlightedRow_); index >= 0)
                Q_EMIT revealRequested(index);
    }
}

void PresetsPagePresenter::choose(std::optional<std::string> selectedID, std::optional<std::string> rowID) {
    selectedID_ = std::move(selectedID);
    selectedRowID_ = std::move(rowID);
    // A choice changes which rows are marked, and no row else.
    refreshChoice();
}

// The pointer leads into the model's rows and holds only until they are next replaced. An
// identifier that is no longer listed gives null.
const PresetsListRow* PresetsPagePresenter::rowOf(const QString& rowID) const {
    const int index = rows_.indexOf(rowID.toStdString());
    return index < 0 ? nullptr : &rows_.rows()[static_cast<std::size_t>(index)];
}

void PresetsPagePresenter::chooseRow(const QString& rowID) {
    const PresetsListRow* row = rowOf(rowID);
    if (!row || !PresetsListRows::isChoosable(*row))
        return;
    // Kept as two things: the identifier tells what is chosen, the full key tells in which of its
    // rows. Both are copied into strings, as `key` is only a view.
    choose(std::string{AuditionRowOrder::presetID(row->key())}, std::string{row->key()});
}

void PresetsPagePresenter::playRow(const QString& rowID) {
    const PresetsListRow* row = rowOf(rowID);
    if (!row)
        return;
    if (row->kind == PresetsRowKind::preset) {
        if (const EqualizerPreset* preset = findPreset(soundCurve().presets(), row->key()))
            play(AuditionSubject{preset->id, *preset, std::nullopt});
    } else if (row->kind == PresetsRowKind::correction) {
        // Copied before playing, because `play` ends in a refresh that replaces the rows, and
        // `row` with them.
        const AutoEqCatalogProfile profile = *row->profile;
        try {
            play(AuditionSubject{PresetsPageFacts::correctionKey(profile), profile.parametricPreset(), profile});
        } catch (const AutoEqCatalogError&) {
            // Such a profile is never listed; a catalog holds only profiles that make presets.
        }
    }
}

void PresetsPagePresenter::step(int offset) {
    // Walks from the highlighted row through the choosable rows only, so headers, brands and
    // dividers are passed over. With no row to go to, the choice stays.
    if (const auto row = AuditionRowOrder::step(offset, highlightedRow_, rowIDs_))
        choose(std::string{AuditionRowOrder::presetID(*row)}, *row);
}

void PresetsPagePresenter::toggleBrand(const QString& brandID) {
    const std::string id = brandID.toStdString();
    // `erase` tells how many it removed: 0 means that the brand was folded, so it is opened;
    // otherwise it has just been folded.
    if (openBrands_.erase(id) == 0)
        openBrands_.insert(id);
    const std::optional<AuditionSubject> shown = subject_;
    refreshRows();
    followChoice(subject_ != shown);
}

void PresetsPagePresenter::setHovered(bool isInside, const QString& rowID) {
    auto next = PresetsListRows::hovered(hoveredID_, isInside, rowID.toStdString());
    if (next == hoveredID_)
        return;
    hoveredID_ = std::move(next);
    Q_EMIT hoverChanged();
}

QColor PresetsPagePresenter::tint() const {
    // `||` binds tighter than `?:`, so either condition alone gives the inactive colour.
    return soundStatus().isEqualizerInactive() || soundCurve().isAuditioningBypass() ? StudioPalette::inactive
                                                                                     : StudioPalette::accent;
}

bool PresetsPagePresenter::canRestoreBuiltIns() const {
    return soundCurve().state().hasRemovedBuiltInPresets();
}

bool PresetsPagePresenter::canCreateFromCurrent() const {
    return soundCurve().hasSelectedPreset();
}

// A preset is selected even without an output, while a correction needs one and is otherwise left
// alone. Each path that plays or fails ends in a full refresh.
void PresetsPagePresenter::play(const AuditionSubject& subject) {
    if (!subject.correction) {
        selectedID_ = subject.preset.id;
        soundCurve().selectPreset(subject.preset.id);
        refresh();
        return;
    }
    if (!PresetsPageFacts::currentOutputName(soundDevices()))
        return;
    try {
        // The choice moves only after this has succeeded. If it throws, the notice tells why, with
        // "Unknown error" for an empty reason, and the correction stays chosen as it was.
        soundCurve().playCatalogPreset(*subject.correction);
    } catch (const std::exception& error) {
        const std::string_view why = error.what();
        notice_ = StudioPageNotice{.title = "Couldn’t play “" + subject.correction->model + "”",
                                   .detail = std::string{why.empty() ? "Unknown error" : why},
                                   .offersImport = false};
        refresh();
        return;
    }
    // From here on the choice names the preset that the correction became, no longer its "autoeq:"
    // key.
    selectedID_ = subject.preset.id;
    notice_.reset();
    refresh();
}

void PresetsPagePresenter::playSubject() {
    if (subject_)
        play(*subject_);
}

void PresetsPagePresenter::startHold() {
    if (subject_)
        PresetHold::startHold(soundDevices(), soundCurve(), soundStatus(), *subject_);
}

void PresetsPagePresenter::startSpaceHold() {
    isHoldingSpace_ = true;
    // Noted as already held, so `followChoice` starts another hold only when the choice moves on
    // from here.
    heldSelectedID_ = selectedID_;
    startHold();
}

// Also called when Space is not down, from the window and application signals and the destructor.
// The flag is cleared first, so no later change of choice starts a hold again.
void PresetsPagePresenter::stopSpaceHold() {
    isHoldingSpace_ = false;
    PresetHold::endHold(soundCurve());
}

void PresetsPagePresenter::chooseFileToImport() {
    importer_.ask(context().window, [this](std::optional<std::filesystem::path> file) {
        // The desktop's dialog tells only a file or a cancel, never a failure of its own, so the page has no
        // "Couldn’t import the file" to show for it; a cancel leaves any notice as it was.
        if (file)
            importFile(*file);
        else
            Q_EMIT changed();
    });
    Q_EMIT changed();
}

// The outcome is either a refusal, which becomes the notice and leaves the choice alone, or an
// import, which clears the notice. The choice moves to the imported preset only when the import
// names one.
void PresetsPagePresenter::importFile(const std::filesystem::path& file) {
    auto outcome = PresetImport::importFile(audio(), file);
    if (auto* refusal = std::get_if<StudioPageNotice>(&outcome)) {
        notice_ = std::move(*refusal);
    } else {
        notice_.reset();
        if (auto& added = std::get<PresetImport::Imported>(outcome).presetID)
            selectedID_ = std::move(added);
    }
    refresh();
}

void PresetsPagePresenter::restoreBuiltIns() {
    try {
        // A copy is changed and then committed whole, so if restoring throws, the curve's own
        // state has not been touched. The selected preset is passed on unchanged.
        EqualizerState restored = soundCurve().state();
        restored.restoreBuiltInPresets();
        soundCurve().commitState(restored, soundCurve().selectedPresetID(), false);
    } catch (const std::exception& failure) {
        if (actions_)
            actions_->showError(toQt(failure.what()));
    }
}

}  // namespace lq
