#pragma once

#include "AppState/Equalizer/EqualizerPreset.h"
#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"
#include "Lumaquintrel/Studio/Shell/PresetActions/PresetExporter.h"

#include <optional>

namespace lq {

/// Rename, duplicate, export and delete, for one preset at a time, and the one alert that tells of any preset
/// operation that failed. A page declares one and hands it to every preset menu it builds; `StudioPresetActions`
/// presents what it asks for.
class StudioPresetActionModel : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// Of the preset whose rename sheet is open; empty for none.
    Q_PROPERTY(QString renamingID READ renamingID NOTIFY changed)
    /// Of the preset whose deletion awaits an answer; empty for none.
    Q_PROPERTY(QString deletingID READ deletingID NOTIFY changed)
    Q_PROPERTY(QString deleteButtonTitle READ deleteButtonTitle NOTIFY changed)
    Q_PROPERTY(QString deleteMessage READ deleteMessage NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorText NOTIFY changed)
    Q_PROPERTY(QString deleteTitle READ deleteTitle CONSTANT)
    Q_PROPERTY(QString errorTitle READ errorTitle CONSTANT)
    /// The accessible name of the button that opens a preset's menu.
    Q_PROPERTY(QString menuName READ menuName CONSTANT)
    Q_PROPERTY(QString renameItem READ renameItem CONSTANT)
    Q_PROPERTY(QString duplicateItem READ duplicateItem CONSTANT)
    Q_PROPERTY(QString exportItem READ exportItem CONSTANT)
    Q_PROPERTY(QString deleteItem READ deleteItem CONSTANT)

public:
    [[nodiscard]] QString renamingID() const { return toQt(renaming_); }
    [[nodiscard]] QString deletingID() const;
    [[nodiscard]] QString deleteButtonTitle() const;
    [[nodiscard]] QString deleteMessage() const;
    [[nodiscard]] bool hasError() const { return errorMessage_.has_value(); }
    [[nodiscard]] QString errorText() const { return toQt(errorMessage_.value_or("Unknown error")); }
    [[nodiscard]] static QString deleteTitle() { return toQt("Delete this preset?"); }
    [[nodiscard]] static QString errorTitle() { return toQt("Preset operation failed"); }
    [[nodiscard]] static QString menuName() { return toQt("Preset actions"); }
    [[nodiscard]] static QString renameItem() { return toQt("Rename…"); }
    [[nodiscard]] static QString duplicateItem() { return toQt("Duplicate"); }
    [[nodiscard]] static QString exportItem() { return toQt("Export…"); }
    [[nodiscard]] static QString deleteItem() { return toQt("Delete…"); }

    /// The dimmed line at the top of the preset's menu; empty for a preset that has none.
    Q_INVOKABLE [[nodiscard]] QString infoText(const QString& id) const;
    Q_INVOKABLE [[nodiscard]] bool canRename(const QString& id) const;
    Q_INVOKABLE [[nodiscard]] bool canDuplicate(const QString& id) const;
    Q_INVOKABLE [[nodiscard]] bool canExport(const QString& id) const { return canRename(id); }
    Q_INVOKABLE [[nodiscard]] bool canDelete(const QString& id) const;

    Q_INVOKABLE void rename(const QString& id);
    Q_INVOKABLE void endRenaming();
    Q_INVOKABLE void duplicate(const QString& id);
    /// Opens the desktop's file dialog, offering a name made from the preset's, unless the preset cannot be exported.
    /// The dialog is the exporter's own, so nothing in the window follows it.
    Q_INVOKABLE void exportPreset(const QString& id);
    Q_INVOKABLE void askToDelete(const QString& id);
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE void cancelDelete();
    /// For the page's other preset operations, so that one alert tells of them all.
    Q_INVOKABLE void showError(const QString& message);
    Q_INVOKABLE void clearError();

    /// A name that a file may have, without its extension.
    [[nodiscard]] static std::string exportFileName(std::string_view presetName);
    /// What the draft is, for the Equalizer page's mark; `sourceName` is of the preset it was copied from.
    [[nodiscard]] static std::string draftCopyExplanation(const std::optional<std::string>& sourceName);
    [[nodiscard]] static std::string deleteConfirmationMessage(const EqualizerPreset& preset);

private:
    void appear() override;
    void setError(std::optional<std::string> message);
    [[nodiscard]] const EqualizerPreset* deleting() const;

    std::string renaming_;
    std::optional<std::string> deleting_;
    std::optional<std::string> errorMessage_;
    PresetExporter exporter_;
};

}  // namespace lq
