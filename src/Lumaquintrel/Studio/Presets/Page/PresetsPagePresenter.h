#pragma once

#include "AppState/Catalog/AutoEqBrandIndex.h"
#include "Lumaquintrel/Studio/Presets/Import/PresetImporter.h"
#include "Lumaquintrel/Studio/Presets/List/PresetsListModel.h"
#include "Lumaquintrel/Studio/Presets/Page/AuditionSubject.h"
#include "Lumaquintrel/Studio/Presets/Page/PresetsPageFacts.h"
#include "Lumaquintrel/Studio/Presets/Page/StudioPageNotice.h"
#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"
#include "Lumaquintrel/Studio/Shell/PresetActions/StudioPresetActionModel.h"

#include <QColor>
#include <QPointer>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lq {

struct AutoEqCatalog;

/// The Presets page's frame: the list of presets and headphone corrections with its search, what is chosen, what
/// that previews, playing it, the hold that Space starts, importing a file and the buttons below the list. Choosing
/// a row only previews it; a preset or correction plays only when asked to.
///
/// The preview panel reads `subject` and the page's facts from here; the list sets the choice.
class PresetsPagePresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// The page's one model of the preset actions, for every preset menu on it.
    Q_PROPERTY(lq::StudioPresetActionModel* actions MEMBER actions_ NOTIFY changed)
    /// Whether there is anything to preview.
    Q_PROPERTY(bool hasSubject READ hasSubject NOTIFY changed)
    Q_PROPERTY(bool hasNotice READ hasNotice NOTIFY changed)
    Q_PROPERTY(QString noticeTitle READ noticeTitle NOTIFY changed)
    Q_PROPERTY(QString noticeDetail READ noticeDetail NOTIFY changed)
    Q_PROPERTY(bool noticeOffersImport READ noticeOffersImport NOTIFY changed)
    /// The notice's button, "Import Another File…" where it offers one; empty for none.
    Q_PROPERTY(QString noticeActionLabel READ noticeActionLabel NOTIFY changed)

    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    /// Every row of the list: presets, headers, corrections, brands, messages; each tells its kind by a flag.
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    /// The list has the keyboard: the chosen row's border is brighter, and losing it ends a hold of Space.
    Q_PROPERTY(bool isListFocused READ isListFocused WRITE setListFocused NOTIFY changed)
    /// Of the row under the pointer; empty for none.
    Q_PROPERTY(QString hoveredID READ hoveredID NOTIFY hoverChanged)
    /// Whether any row is hovered: asked by every row before it compares its key with `hoveredID`.
    Q_PROPERTY(bool isHovering READ isHovering NOTIFY hoverChanged)
    /// Of what plays: grey while the equalizer is not heard.
    Q_PROPERTY(QColor tint READ tint NOTIFY tintChanged)
    Q_PROPERTY(bool canRestoreBuiltIns READ canRestoreBuiltIns NOTIFY changed)
    Q_PROPERTY(bool canCreateFromCurrent READ canCreateFromCurrent NOTIFY changed)
    Q_PROPERTY(QString searchPlaceholder READ searchPlaceholder CONSTANT)
    Q_PROPERTY(QString listName READ listName CONSTANT)
    Q_PROPERTY(QString restoreBuiltInsTitle READ restoreBuiltInsTitle CONSTANT)
    Q_PROPERTY(QString newFromCurrentTitle READ newFromCurrentTitle CONSTANT)
    Q_PROPERTY(QString importTitle READ importTitle CONSTANT)

public:
    [[nodiscard]] static QString searchPlaceholder() { return toQt("Search presets and headphones"); }
    [[nodiscard]] static QString listName() { return toQt("Presets and headphones"); }
    [[nodiscard]] static QString restoreBuiltInsTitle() { return toQt("Restore Built-ins"); }
    [[nodiscard]] static QString newFromCurrentTitle() { return toQt("New from Current…"); }
    [[nodiscard]] static QString importTitle() { return toQt("Import…"); }

    ~PresetsPagePresenter() override;

    [[nodiscard]] bool hasSubject() const { return subject_.has_value(); }
    [[nodiscard]] bool hasNotice() const { return notice_.has_value(); }
    [[nodiscard]] QString noticeTitle() const { return notice_ ? toQt(notice_->title) : QString{}; }
    [[nodiscard]] QString noticeDetail() const { return notice_ ? toQt(notice_->detail) : QString{}; }
    [[nodiscard]] bool noticeOffersImport() const { return notice_ && notice_->offersImport; }
    [[nodiscard]] QString noticeActionLabel() const {
        return noticeOffersImport() ? "Import Another File…" : QString{};
    }

    [[nodiscard]] QString query() const { return toQt(query_); }
    void setQuery(const QString& query);
    [[nodiscard]] QAbstractItemModel* rows() { return &rows_; }
    [[nodiscard]] bool isListFocused() const { return isListFocused_; }
    /// Space is down on the list; its hold follows the choice and ends when Space comes up.
    [[nodiscard]] bool isHoldingSpace() const { return isHoldingSpace_; }
    void setListFocused(bool isFocused);
    [[nodiscard]] QString hoveredID() const { return toQt(hoveredID_.value_or("")); }
    [[nodiscard]] bool isHovering() const { return hoveredID_.has_value(); }
    [[nodiscard]] QColor tint() const;
    [[nodiscard]] bool canRestoreBuiltIns() const;
    [[nodiscard]] bool canCreateFromCurrent() const;

    /// What the preview shows and what playing and holding act on.
    [[nodiscard]] const std::optional<AuditionSubject>& subject() const { return subject_; }
    [[nodiscard]] const AutoEqCatalog* catalog() const;
    /// The row drawn as chosen: the one that was chosen while it still shows the subject, else the first that does.
    [[nodiscard]] const std::optional<std::string>& highlightedRow() const { return highlightedRow_; }

    /// Makes it the active preset; a correction is installed for the output in use first.
    void play(const AuditionSubject& subject);
    /// Of what is previewed, for the Play button and Return.
    Q_INVOKABLE void playSubject();
    /// Hears what is previewed, for the preview's button and for Space on the list; `PresetHold::endHold` ends it.
    void startHold();
    /// Space is up, the list lost the keyboard, or the window or the page went away.
    Q_INVOKABLE void stopSpaceHold();

    /// A click on a row: the preview shows it, and nothing plays.
    Q_INVOKABLE void chooseRow(const QString& rowID);
    /// A double-click on a row: it plays.
    Q_INVOKABLE void playRow(const QString& rowID);
    /// The arrow keys: the row above or below the chosen one, stopping at the ends. Nothing plays.
    Q_INVOKABLE void step(int offset);
    /// Space went down on the list; its automatic repeats are not told.
    Q_INVOKABLE void startSpaceHold();
    Q_INVOKABLE void toggleBrand(const QString& brandID);
    Q_INVOKABLE void setHovered(bool isInside, const QString& rowID);

    /// Opens the desktop's file dialog; the file chosen goes to `importFile`.
    Q_INVOKABLE void chooseFileToImport();
    void importFile(const std::filesystem::path& file);
    Q_INVOKABLE void restoreBuiltIns();

Q_SIGNALS:
    void queryChanged();
    void hoverChanged();
    /// The equalizer began or ceased to be heard.
    void tintChanged();
    /// The list should show the row at `index` whole, scrolling as little as it can.
    void revealRequested(int index);
    /// The search changed: the list goes back to its top.
    void topRequested();

private:
    void appear() override;
    /// Everything, after the presets may have changed, and the page hears of it.
    void refresh();
    /// The rows, the subject and what is marked, which the page has yet to hear of. The presets' rows are kept as
    /// they are unless `refresh` asked for them, or the presets moved.
    void refreshRows();
    /// Of another choice among the rows listed: the subject, and the rows marked as chosen.
    void refreshChoice();
    /// What follows a new choice: the page hears of it, when `tellsPage`, a held Space hears it, and the list shows
    /// it.
    void followChoice(bool tellsPage);
    const std::optional<std::string>& highlight();
    /// What the status changes: whether what plays is drawn in the accent or in grey. The rows stay as they are.
    void refreshTint();
    void refreshHeadphones();
    void choose(std::optional<std::string> selectedID, std::optional<std::string> rowID);
    [[nodiscard]] const PresetsListRow* rowOf(const QString& rowID) const;

    QPointer<StudioPresetActionModel> actions_;
    std::string query_;
    std::optional<std::string> selectedID_;
    std::optional<std::string> selectedRowID_;
    std::optional<AuditionSubject> subject_;
    std::optional<StudioPageNotice> notice_;
    std::optional<std::string> hoveredID_;
    std::set<std::string> openBrands_;
    bool isHoldingSpace_ = false;
    /// The choice that a held Space last started hearing.
    std::optional<std::string> heldSelectedID_;
    std::optional<QColor> shownTint_;
    bool isListFocused_ = false;

    /// Held for as long as its rows are listed, which point into it.
    std::shared_ptr<const AutoEqCatalog> catalog_;
    std::optional<AutoEqBrandIndex> brandIndex_;
    std::optional<PresetsPageFacts::CorrectionKeys> correctionKeys_;
    AutoEqProfileList headphones_;
    /// For the output that they were found for.
    AutoEqProfileList suggestions_;
    std::optional<std::string> headphonesOutput_;

    PresetsListModel rows_;
    /// Where `refresh` makes the rows that the model takes, kept with its storage for the next.
    std::vector<PresetsListRow> wantedRows_;
    /// Of the model's rows, which it replaces only in `refresh`.
    std::vector<std::string_view> rowIDs_;
    std::optional<std::string> highlightedRow_;
    /// The choice that the list last revealed.
    std::pair<std::optional<std::string>, std::optional<std::string>> revealed_;
    PresetImporter importer_;
};

}  // namespace lq
