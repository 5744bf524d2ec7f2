#pragma once

#include "Lumaquintrel/Studio/Settings/General/SettingsChoiceItem.h"
#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"
#include "Lumaquintrel/Studio/Shell/Presenting/RowModel.h"

namespace lq {

/// The Dock icon row: which artwork the task bar shows, and the menu that chooses it. A choice whose artwork cannot be
/// set leaves the selection as it was and says why in the caption.
class DockIconPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(bool isCaptionWarning READ isCaptionWarning NOTIFY changed)
    Q_PROPERTY(QString selectionTitle READ selectionTitle NOTIFY changed)
    /// The number of the selection among the choices.
    Q_PROPERTY(int selection READ selection NOTIFY changed)
    Q_PROPERTY(bool hasSelectionArtwork READ hasSelectionArtwork NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* choices READ choices CONSTANT)

public:
    [[nodiscard]] static QString title();
    [[nodiscard]] QString caption() const;
    [[nodiscard]] bool isCaptionWarning() const;
    [[nodiscard]] QString selectionTitle() const;
    [[nodiscard]] int selection() const;
    [[nodiscard]] bool hasSelectionArtwork() const;
    [[nodiscard]] QAbstractItemModel* choices() { return &choices_; }

    Q_INVOKABLE void choose(int choice);

private:
    void appear() override;
    void update();

    RowModel<SettingsChoiceItem> choices_;
};

}  // namespace lq
