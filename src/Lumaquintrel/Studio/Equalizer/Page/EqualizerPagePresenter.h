#pragma once

#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"
#include "Lumaquintrel/Studio/Shell/PresetActions/StudioPresetActionModel.h"

#include <QPointer>

namespace lq {

/// The Equalizer page's frame: the preset being edited, its mark and the buttons beside it, New Preset, and the
/// conversion to parametric filters with its alert.
class EqualizerPagePresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// Where New Preset tells of a failure.
    Q_PROPERTY(lq::StudioPresetActionModel* actions MEMBER actions_ NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// "Edited and saved", "Draft", or empty for no mark.
    Q_PROPERTY(QString markText READ markText NOTIFY changed)
    Q_PROPERTY(QString markHelp READ markHelp NOTIFY changed)
    Q_PROPERTY(bool showsRevert READ showsRevert NOTIFY changed)
    Q_PROPERTY(QString revertHelp READ revertHelp NOTIFY changed)
    Q_PROPERTY(bool canSaveAs READ canSaveAs NOTIFY changed)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY changed)
    Q_PROPERTY(bool isGraphic READ isGraphic NOTIFY changed)
    Q_PROPERTY(QString conversionTitle READ conversionTitle NOTIFY changed)
    Q_PROPERTY(QString conversionMessage READ conversionMessage NOTIFY changed)
    /// Of a conversion or a revert that failed; the alert shows while there is one.
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorText NOTIFY changed)
    Q_PROPERTY(QString searchPlaceholder READ searchPlaceholder CONSTANT)
    Q_PROPERTY(QString newPresetTitle READ newPresetTitle CONSTANT)
    Q_PROPERTY(QString newPresetHelp READ newPresetHelp CONSTANT)
    Q_PROPERTY(QString managePresets READ managePresets CONSTANT)
    Q_PROPERTY(QString revertTitle READ revertTitle CONSTANT)
    Q_PROPERTY(QString resetCurveTitle READ resetCurveTitle CONSTANT)
    Q_PROPERTY(QString resetCurveHelp READ resetCurveHelp CONSTANT)
    Q_PROPERTY(QString saveAsTitle READ saveAsTitle CONSTANT)
    Q_PROPERTY(QString saveAsHelp READ saveAsHelp CONSTANT)
    Q_PROPERTY(QString convertTitle READ convertTitle CONSTANT)
    Q_PROPERTY(QString conversionFailed READ conversionFailed CONSTANT)

public:
    [[nodiscard]] static QString searchPlaceholder() { return toQt("Search presets"); }
    [[nodiscard]] static QString newPresetTitle() { return toQt("New Preset"); }
    [[nodiscard]] static QString newPresetHelp() { return toQt("Save this curve as a new preset"); }
    [[nodiscard]] static QString managePresets() { return toQt("Manage Presets"); }
    [[nodiscard]] static QString revertTitle() { return toQt("Revert"); }
    [[nodiscard]] static QString resetCurveTitle() { return toQt("Reset Curve"); }
    [[nodiscard]] static QString resetCurveHelp() { return toQt("Return every band and the preamp to zero"); }
    [[nodiscard]] static QString saveAsTitle() { return toQt("Save As…"); }
    [[nodiscard]] static QString saveAsHelp() {
        return toQt("Save this curve as a preset of your own, under a new name");
    }
    [[nodiscard]] static QString convertTitle() { return toQt("Convert"); }
    [[nodiscard]] static QString conversionFailed() { return toQt("Conversion failed"); }

    [[nodiscard]] QString title() const;
    [[nodiscard]] QString markText() const;
    [[nodiscard]] QString markHelp() const;
    [[nodiscard]] bool showsRevert() const;
    [[nodiscard]] QString revertHelp() const;
    [[nodiscard]] bool canSaveAs() const;
    [[nodiscard]] bool canCreate() const;
    [[nodiscard]] bool isGraphic() const;
    [[nodiscard]] QString conversionTitle() const;
    [[nodiscard]] QString conversionMessage() const;
    [[nodiscard]] bool hasError() const { return errorMessage_.has_value(); }
    [[nodiscard]] QString errorText() const { return toQt(errorMessage_.value_or("Unknown error")); }

    /// Saves the curve under the next free "New Preset" name and signals `created`, so that its row is named at once.
    Q_INVOKABLE void createPreset();
    Q_INVOKABLE void revert();
    Q_INVOKABLE void resetCurve();
    Q_INVOKABLE void convertToParametric();
    Q_INVOKABLE void clearError();
    /// A tap that no control took: band selection and typing end.
    Q_INVOKABLE void deselect();
    Q_INVOKABLE void showPresets();
    /// The spectrum shows as the stored option says, each time the page comes on screen.
    Q_INVOKABLE void showSpectrumAsChosen();

Q_SIGNALS:
    void created(const QString& id);

private:
    void appear() override;
    [[nodiscard]] bool isEditedInPlace() const;
    [[nodiscard]] bool isDraftShown() const;
    void fail(const std::exception& failure);

    QPointer<StudioPresetActionModel> actions_;
    std::optional<std::string> errorMessage_;
};

}  // namespace lq
