#pragma once

#include "Lumaquintrel/Studio/Equalizer/Presets/PresetListModel.h"
#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"
#include "Lumaquintrel/Studio/Shell/PresetActions/StudioPresetActionModel.h"

#include <QColor>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lq {

/// What typing in a row's name field keeps: the name typed, trimmed, unless that is blank or the preset's name already.
[[nodiscard]] std::optional<std::string> rowRenameTarget(std::string_view typed, std::string_view currentName);

/// The Equalizer page's preset list: its rows for the search text, choosing, renaming in place, moving by drag or by
/// key, and the Undo of the notice that an edit replaced an earlier draft.
class PresetListPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    /// The row whose name is edited in place; empty for none.
    Q_PROPERTY(QString renamingID READ renamingID WRITE setRenamingID NOTIFY changed)
    /// Where a failed rename is told.
    Q_PROPERTY(lq::StudioPresetActionModel* actions MEMBER actions_ NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    /// "No presets match “…”." when no row is left.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    /// Only the full list can be put in order.
    Q_PROPERTY(bool canReorder READ canReorder NOTIFY changed)
    /// The selected row's curve: grey while the equalizer is not heard.
    Q_PROPERTY(QColor activeColor READ activeColor NOTIFY changed)
    /// Of the row being dragged; empty for none.
    Q_PROPERTY(QString draggingID READ draggingID NOTIFY dragChanged)
    /// Whether a row is dragged: each row asks it first, so that none reads the key above while none is.
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY dragChanged)
    Q_PROPERTY(double translation READ translation NOTIFY dragChanged)

public:
    [[nodiscard]] QString query() const { return query_; }
    void setQuery(const QString& query);
    [[nodiscard]] QString renamingID() const { return renamingID_; }
    void setRenamingID(const QString& id);
    [[nodiscard]] QAbstractItemModel* rows() { return &rows_; }
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] bool canReorder() const;
    [[nodiscard]] QColor activeColor() const;
    [[nodiscard]] QString draggingID() const { return draggingID_; }
    [[nodiscard]] bool isDragging() const { return !draggingID_.isEmpty(); }
    [[nodiscard]] double translation() const { return translation_; }

    /// Chooses the preset once typed text has landed, and ends band selection.
    Q_INVOKABLE void select(const QString& id);
    /// `typed` as the row's name field holds it; only a new name that is not blank is kept.
    Q_INVOKABLE void rename(const QString& id, const QString& typed);
    /// By places within its section, from a drop or a key; nothing while searching.
    Q_INVOKABLE void move(const QString& id, int offset);
    /// The first row dragged owns the drag until it is dropped.
    Q_INVOKABLE void drag(const QString& id, double translation);
    Q_INVOKABLE void drop(const QString& id);
    /// The row's place in `rows`, or −1.
    Q_INVOKABLE [[nodiscard]] int indexOf(const QString& id) const { return rows_.indexOf(id); }
    /// Where a row stands while another of its section is dragged; the arguments are there for QML to follow.
    Q_INVOKABLE [[nodiscard]] double offsetOf(const QString& id, const QString& draggingID, double translation) const;
    /// Takes back the edit that replaced the draft, while the notice of it stands.
    Q_INVOKABLE void undoDraftReplacement();

    /// Asks, on a later turn, for the row being named to be shown; again whenever the rows change, since the new
    /// preset's row has no place yet when its naming begins. Later, because showing it builds it, and its name field
    /// may end a naming as it comes.
    Q_INVOKABLE void revealRenamingRow();

Q_SIGNALS:
    void dragChanged();
    /// The view is to show the row at `index` whole.
    void revealRequested(int index);

private:
    void appear() override;
    void refresh();
    [[nodiscard]] std::vector<std::string> sectionIDs(int section) const;

    /// What the rows were last made from: the controller tells of far more changes than change them, such as every
    /// switch of the equalizer, and going through thousands of presets for nothing would keep the shortcut waiting.
    struct Sources {
        std::uint64_t presetsRevision = 0;
        std::string selectedID;
        std::string draftSourceID;
        std::string notice;
        QString query;

        bool operator==(const Sources&) const = default;
    };
    [[nodiscard]] Sources currentSources() const;

    QString query_;
    QString renamingID_;
    bool isRevealAsked_ = false;
    std::optional<Sources> sources_;
    QPointer<StudioPresetActionModel> actions_;
    PresetListModel rows_;
    QString draggingID_;
    double translation_ = 0;
};

}  // namespace lq
