/*
 * Edits a private copy of the selected preset's filters and writes it back in one step. `appear`
 * takes the copy and remembers the preset's ID; the setters parse typed text and change the copy
 * through `edit`, which rebuilds the rows and signals. `validation` is the single judge of the
 * draft: it supplies the text on the sheet and also decides whether `applyNow` may write. Up to
 * that write, the sound curve keeps its own bands.
 */
#include "Lumaquintrel/Studio/Equalizer/Filters/ParametricEditorPresenter.h"

#include "AppState/Equalizer/BuiltInPresets.h"
#include "AppState/Equalizer/Display/PlainDecimalStyle.h"
#include "EQCore/GraphicEQError.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Studio/Equalizer/Filters/FilterWords.h"

#include <fmt/format.h>

namespace lq {
namespace {

// One style serves both directions: `rowOf` writes a field with it and the setter reads the typed
// text with it. A change here alters what is shown and what is accepted together.
constexpr PlainDecimalStyle<double> frequencyStyle{.fractionDigits = {0, 1}, .commaIsAlwaysDecimal = false};
constexpr PlainDecimalStyle<double> qStyle{.fractionDigits = {1, 2}, .commaIsAlwaysDecimal = true};
constexpr PlainDecimalStyle<float> gainStyle{.fractionDigits = {1, 1}, .commaIsAlwaysDecimal = true};

// Turns the parser's exception into an empty result, so that a setter can skip its edit and leave
// the draft as it was.
template <typename Value>
std::optional<Value> parsed(const PlainDecimalStyle<Value>& style, const QString& text) {
    try {
        return style.parseStrategy().parse(text.toStdString());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The type travels as its position in `allEqualizerFilterTypes`, the same index that `typeNames`
// lists and `setType` takes, so the three must keep using one order. A gain of exactly 0 does not
// count as a cut.
ParametricEditorRow rowOf(int index, const EqualizerBand& band) {
    return {.key = index,
            .type = static_cast<int>(std::ranges::find(allEqualizerFilterTypes, band.type) -
                                     allEqualizerFilterTypes.begin()),
            .frequency = toQt(frequencyStyle.format(band.freqHz)),
            .q = toQt(qStyle.format(band.q)),
            .gain = toQt(gainStyle.format(band.gainDb)),
            .isPass = isPassFilter(band.type),
            .isCut = band.gainDb < 0,
            .typeName = toQt(filterFieldName(FilterField::type, index)),
            .frequencyName = toQt(filterFieldName(FilterField::frequency, index)),
            .qName = toQt(filterFieldName(FilterField::q, index)),
            .gainName = toQt(filterFieldName(FilterField::gain, index))};
}

}  // namespace

// The draft and the preset's ID are taken at the same moment, because `isOpenedPresetSelected`
// later relies on the ID to tell where the draft belongs.
void ParametricEditorPresenter::appear() {
    draft_ = soundCurve().bands();
    openedPresetID_ = soundCurve().selectedPresetID();
    follow(audio().devicesChanged, audio().curveChanged);
    publish();
}

void ParametricEditorPresenter::publish() {
    std::vector<ParametricEditorRow> rows;
    for (std::size_t index = 0; index < draft_.size(); ++index)
        rows.push_back(rowOf(static_cast<int>(index), draft_[index]));
    // The rows are replaced before the signal, so whoever reacts to `changed` finds them in step
    // with the draft.
    rows_.setRows(rows);
    Q_EMIT changed();
}

QStringList ParametricEditorPresenter::typeNames() const {
    QStringList names;
    for (const EqualizerFilterType type : allEqualizerFilterTypes)
        names.append(toQt(filterTypeName(type)));
    return names;
}

// A repeated index emits nothing, and one outside the draft is refused; with an empty draft that
// is every index.
void ParametricEditorPresenter::select(int index) {
    if (index == selected_ || index < 0 || index >= std::ssize(draft_))
        return;
    selected_ = index;
    Q_EMIT changed();
}

double ParametricEditorPresenter::sampleRate() const {
    return soundDevices().sampleRate();
}

void ParametricEditorPresenter::edit(int index, const std::function<void(EqualizerBand&)>& change) {
    if (index < 0 || index >= std::ssize(draft_))
        return;
    // A failure of the last Apply concerned the old draft, so an edit drops it. Otherwise
    // `validation` would go on returning it.
    errorMessage_.reset();
    change(draft_[static_cast<std::size_t>(index)]);
    selected_ = index;
    publish();
}

void ParametricEditorPresenter::setType(int index, int type) {
    if (type < 0 || type >= std::ssize(allEqualizerFilterTypes))
        return;
    edit(index, [&](EqualizerBand& band) {
        band.type = allEqualizerFilterTypes[static_cast<std::size_t>(type)];
        // A pass filter carries no gain, so the old one is cleared. A peak at −3 dB turned into a
        // low pass and back into a peak comes back at 0 dB.
        if (isPassFilter(band.type))
            band.gainDb = 0;
    });
}

// Only the form of the text is checked here. A frequency of 5 Hz enters the draft, and
// `validation` then explains why it cannot be applied.
void ParametricEditorPresenter::setFrequency(int index, const QString& text) {
    if (const auto hertz = parsed(frequencyStyle, text))
        edit(index, [&](EqualizerBand& band) { band.freqHz = *hertz; });
}

void ParametricEditorPresenter::setQ(int index, const QString& text) {
    if (const auto q = parsed(qStyle, text))
        edit(index, [&](EqualizerBand& band) { band.q = *q; });
}

void ParametricEditorPresenter::setGain(int index, const QString& text) {
    if (const auto gain = parsed(gainStyle, text))
        edit(index, [&](EqualizerBand& band) { band.gainDb = *gain; });
}

// Reports the first problem only, in a fixed order: a failed Apply, then a changed selection, then
// the filters from first to last.
std::optional<std::string> ParametricEditorPresenter::validation() const {
    if (errorMessage_)
        return errorMessage_;
    if (!isOpenedPresetSelected()) {
        const EqualizerPreset* opened = findPreset(soundCurve().state().presets, openedPresetID_);
        return opened ? fmt::format("These filters are for “{}”, which is no longer selected. Nothing will be changed.",
                                    opened->name)
                      : "The preset that these filters are for is gone. Nothing will be changed.";
    }
    for (std::size_t index = 0; index < draft_.size(); ++index) {
        const EqualizerBand& band = draft_[index];
        const std::string filter = fmt::format("Filter {}: ", index + 1);
        // Checked ahead of `filter()`, so a frequency out of range gets this wording and not the
        // one from `filterProblem`.
        if (!EqualizerBand::frequencyRangeHz.contains(band.freqHz))
            return filter + "frequency must be between 10 and " + groupedText(20000) + " Hz.";
        // The filter is built only to see whether it is refused; the result is thrown away.
        try {
            (void)band.filter();
        } catch (const GraphicEQError& error) {
            return filter + filterProblem(error);
        }
    }
    return std::nullopt;
}

QString ParametricEditorPresenter::validationMessage() const {
    return toQt(validation());
}

QString ParametricEditorPresenter::status() const {
    return toQt(validation().value_or("Valid"));
}

// A selection that moved from the opened preset to its draft copy still counts as the same preset.
bool ParametricEditorPresenter::isOpenedPresetSelected() const {
    const std::string& shown = soundCurve().selectedPresetID();
    return shown == openedPresetID_ ||
           BuiltInPresets::isDraftCopy(openedPresetID_, shown, soundCurve().state().draftSourcePresetId);
}

void ParametricEditorPresenter::apply() {
    commitThenAct([this] { applyNow(); });
}

// The check is made here and not in `apply`, since ending the typing can still change the draft.
void ParametricEditorPresenter::applyNow() {
    if (validation())
        return;
    try {
        soundCurve().editCurve([&](EqualizerState& state) { state.setActiveParametricBands(draft_); });
    } catch (const std::exception& failure) {
        // Without `applied` the sheet stays open, and the stored reason becomes the validation
        // message until the next edit.
        errorMessage_ = failure.what();
        Q_EMIT changed();
        return;
    }
    // Reached only after the edit succeeded, so a failed Apply keeps the undo history.
    soundCurve().curveUndo().clear();
    soundCurve().scheduleStateSave();
    soundCurve().applyCurve();
    Q_EMIT applied();
}

}  // namespace lq
