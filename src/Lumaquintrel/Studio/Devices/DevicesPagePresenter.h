#pragma once

#include "Lumaquintrel/Studio/Devices/DevicesPageModel.h"
#include "Lumaquintrel/Studio/Devices/DevicesRowItems.h"
#include "Lumaquintrel/Studio/Devices/DevicesWords.h"
#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"
#include "Lumaquintrel/Studio/Shell/Presenting/RowModel.h"

namespace lq {

/// The Devices page: the outputs that are there and those that are remembered, which one plays, their presets and
/// volumes, the hidden ones, and the input and the sound-effects output, in the words and colours that the page shows.
/// What the page holds and does is `DevicesPageModel`'s.
class DevicesPagePresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* outputs READ outputs CONSTANT)
    Q_PROPERTY(QAbstractItemModel* hidden READ hidden CONSTANT)
    Q_PROPERTY(QAbstractItemModel* presets READ presets CONSTANT)
    Q_PROPERTY(int outputCount READ outputCount NOTIFY changed)
    Q_PROPERTY(int hiddenCount READ hiddenCount NOTIFY changed)
    /// No output is there, remembered or hidden.
    Q_PROPERTY(bool hasNoOutputs READ hasNoOutputs NOTIFY changed)
    Q_PROPERTY(QString selectedUID READ selectedUID NOTIFY changed)

    Q_PROPERTY(bool isFoldOpen READ isFoldOpen NOTIFY changed)
    Q_PROPERTY(QString hiddenSpoken READ hiddenSpoken NOTIFY changed)
    Q_PROPERTY(QString hiddenHeader READ hiddenHeader NOTIFY changed)
    /// "Shown" or "Folded", spoken as the fold header's value.
    Q_PROPERTY(QString foldState READ foldState NOTIFY changed)
    Q_PROPERTY(QString foldNote READ foldNote CONSTANT)
    Q_PROPERTY(QString noOutputsText READ noOutputsText CONSTANT)
    Q_PROPERTY(QString noInputsText READ noInputsText CONSTANT)
    Q_PROPERTY(QString inputTitle READ inputTitle CONSTANT)
    Q_PROPERTY(QString inputHelp READ inputHelp CONSTANT)
    Q_PROPERTY(QString inputPicker READ inputPicker CONSTANT)
    Q_PROPERTY(QString inputLevelName READ inputLevelName CONSTANT)
    Q_PROPERTY(QString noInputLevel READ noInputLevel CONSTANT)
    Q_PROPERTY(QString soundEffectsTitle READ soundEffectsTitle CONSTANT)
    Q_PROPERTY(QString soundEffectsHelp READ soundEffectsHelp CONSTANT)
    Q_PROPERTY(QString soundEffectsPicker READ soundEffectsPicker CONSTANT)
    Q_PROPERTY(QString alertVolumeName READ alertVolumeName CONSTANT)
    Q_PROPERTY(QString noAlertVolume READ noAlertVolume CONSTANT)
    Q_PROPERTY(QString noOutputVolume READ noOutputVolume CONSTANT)
    Q_PROPERTY(QString outputActions READ outputActions CONSTANT)
    Q_PROPERTY(QString switchToOutput READ switchToOutput CONSTANT)
    Q_PROPERTY(QString plays READ plays CONSTANT)
    Q_PROPERTY(QString forgetOutput READ forgetOutput CONSTANT)
    Q_PROPERTY(QString forgetQuestion READ forgetQuestion CONSTANT)
    Q_PROPERTY(QString forget READ forget CONSTANT)
    Q_PROPERTY(QString show READ show CONSTANT)

    Q_PROPERTY(bool hasFailure READ hasFailure NOTIFY changed)
    Q_PROPERTY(QString failureTitle READ failureTitle NOTIFY changed)
    Q_PROPERTY(QString failureDetail READ failureDetail NOTIFY changed)
    /// "Try Again", or nothing when the failure cannot be retried.
    Q_PROPERTY(QString failureAction READ failureAction NOTIFY changed)

    Q_PROPERTY(QStringList inputOptions READ inputOptions NOTIFY changed)
    Q_PROPERTY(QString inputSelection READ inputSelection NOTIFY changed)
    /// The names that the picker shows for its options and its selection, "Unknown" for a device that is not listed.
    Q_PROPERTY(QVariantMap inputTitles READ inputTitles NOTIFY changed)
    Q_PROPERTY(bool isInputSwitching READ isInputSwitching NOTIFY changed)
    Q_PROPERTY(bool hasInputLevel READ hasInputLevel NOTIFY changed)
    Q_PROPERTY(double inputLevel READ inputLevel NOTIFY changed)
    Q_PROPERTY(QString inputLevelText READ inputLevelText NOTIFY changed)

    Q_PROPERTY(QStringList soundEffectsOptions READ soundEffectsOptions NOTIFY changed)
    Q_PROPERTY(QString soundEffectsSelection READ soundEffectsSelection NOTIFY changed)
    Q_PROPERTY(QVariantMap soundEffectsTitles READ soundEffectsTitles NOTIFY changed)
    Q_PROPERTY(bool isSoundEffectsSwitching READ isSoundEffectsSwitching NOTIFY changed)
    Q_PROPERTY(bool hasAlertLevel READ hasAlertLevel NOTIFY changed)
    Q_PROPERTY(double alertLevel READ alertLevel NOTIFY changed)
    Q_PROPERTY(QString alertLevelText READ alertLevelText NOTIFY changed)

public:
    [[nodiscard]] QAbstractItemModel* outputs() { return &outputs_; }
    [[nodiscard]] QAbstractItemModel* hidden() { return &hidden_; }
    [[nodiscard]] QAbstractItemModel* presets() { return &presets_; }
    [[nodiscard]] int outputCount() const { return outputs_.rowCount(); }
    [[nodiscard]] int hiddenCount() const { return hidden_.rowCount(); }
    [[nodiscard]] bool hasNoOutputs() const { return outputCount() == 0 && hiddenCount() == 0; }
    [[nodiscard]] QString selectedUID() const { return toQt(page_->selectedUID()); }

    [[nodiscard]] bool isFoldOpen() const { return page_->isFoldOpen(); }
    [[nodiscard]] QString hiddenSpoken() const;
    [[nodiscard]] QString hiddenHeader() const;
    [[nodiscard]] QString foldState() const;
    [[nodiscard]] static QString foldNote() { return toQt(DevicesWords::foldNote); }
    [[nodiscard]] static QString noOutputsText();
    [[nodiscard]] static QString noInputsText();
    [[nodiscard]] static QString inputTitle() { return toQt(DevicesWords::inputTitle); }
    [[nodiscard]] static QString inputHelp() { return toQt(DevicesWords::inputHelp); }
    [[nodiscard]] static QString inputPicker() { return toQt(DevicesWords::inputPicker); }
    [[nodiscard]] static QString inputLevelName() { return toQt(DevicesWords::inputLevelName); }
    [[nodiscard]] static QString noInputLevel() { return toQt(DevicesWords::noInputLevel); }
    [[nodiscard]] static QString soundEffectsTitle() { return toQt(DevicesWords::soundEffectsTitle); }
    [[nodiscard]] static QString soundEffectsHelp() { return toQt(DevicesWords::soundEffectsHelp); }
    [[nodiscard]] static QString soundEffectsPicker() { return toQt(DevicesWords::soundEffectsPicker); }
    [[nodiscard]] static QString alertVolumeName() { return toQt(DevicesWords::alertVolumeName); }
    [[nodiscard]] static QString noAlertVolume() { return toQt(DevicesWords::noAlertVolume); }
    [[nodiscard]] static QString noOutputVolume() { return toQt(DevicesWords::noOutputVolume); }
    [[nodiscard]] static QString outputActions() { return toQt(DevicesWords::outputActions); }
    [[nodiscard]] static QString switchToOutput() { return toQt(DevicesWords::switchToOutput); }
    [[nodiscard]] static QString plays() { return toQt(DevicesWords::plays); }
    [[nodiscard]] static QString forgetOutput() { return toQt(DevicesWords::forgetOutput); }
    [[nodiscard]] static QString forgetQuestion() { return toQt(DevicesWords::forgetQuestion); }
    [[nodiscard]] static QString forget() { return toQt(DevicesWords::forget); }
    [[nodiscard]] static QString show() { return toQt(DevicesWords::show); }

    [[nodiscard]] bool hasFailure() const { return page_->switchFailure() != nullptr; }
    [[nodiscard]] QString failureTitle() const;
    [[nodiscard]] QString failureDetail() const;
    [[nodiscard]] QString failureAction() const;

    [[nodiscard]] QStringList inputOptions() const;
    [[nodiscard]] QString inputSelection() const;
    [[nodiscard]] bool isInputSwitching() const;
    [[nodiscard]] bool hasInputLevel() const;
    [[nodiscard]] double inputLevel() const;
    [[nodiscard]] QString inputLevelText() const;

    [[nodiscard]] QStringList soundEffectsOptions() const;
    [[nodiscard]] QString soundEffectsSelection() const;
    [[nodiscard]] bool isSoundEffectsSwitching() const;
    [[nodiscard]] bool hasAlertLevel() const;
    [[nodiscard]] double alertLevel() const;
    [[nodiscard]] QString alertLevelText() const;

    [[nodiscard]] QVariantMap inputTitles() const;
    [[nodiscard]] QVariantMap soundEffectsTitles() const;

    // Choosing and switching an output.
    Q_INVOKABLE void selectRow(const QString& uid);
    /// A double click, Switch, or Return after a choice: only an output that is connected is switched to.
    Q_INVOKABLE void activateRow(const QString& uid);
    Q_INVOKABLE void moveSelection(int step);
    /// Return while the list has the keyboard. Whether the key was taken.
    Q_INVOKABLE bool pressReturn();
    Q_INVOKABLE void retry();

    // What the pointer and the keyboard turn to.
    Q_INVOKABLE void hover(const QString& uid, bool isInside);
    Q_INVOKABLE void volumeFocused(const QString& uid);
    /// Any level of the page was touched: Return no longer switches.
    Q_INVOKABLE void levelTouched() { page_->levelTouched(); }

    // An output's preset, volume and place in the lists.
    Q_INVOKABLE void setRowVolume(const QString& uid, double volume);
    Q_INVOKABLE void choosePreset(const QString& uid, const QString& presetID);
    Q_INVOKABLE void setHidden(const QString& uid, bool isHidden);
    Q_INVOKABLE void askToForget(const QString& uid);
    Q_INVOKABLE void cancelForget();
    Q_INVOKABLE void forgetRow(const QString& uid);
    Q_INVOKABLE void toggleFold();

    // The input and the sound effects.
    Q_INVOKABLE void chooseInput(const QString& uid);
    Q_INVOKABLE void chooseSoundEffects(const QString& uid);
    Q_INVOKABLE void setInputLevel(double level);
    Q_INVOKABLE void setAlertLevel(double level);

private:
    void appear() override;
    void publish();
    [[nodiscard]] DevicesOutputItem itemOf(const OutputList::Row& row, const DevicesWords::StatusFacts& facts) const;

    RowModel<DevicesOutputItem> outputs_;
    RowModel<DevicesHiddenItem> hidden_;
    RowModel<DevicesPresetItem> presets_;
    /// Last, so that it stops following the controller before the rows go.
    std::optional<DevicesPageModel> page_;
};

}  // namespace lq
