#pragma once

#include "Lumaquintrel/Studio/Presets/Page/AuditionSubject.h"
#include "Lumaquintrel/Studio/Presets/Page/StudioPageNotice.h"
#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"
#include "Lumaquintrel/Studio/Shell/PresetActions/StudioPresetActionModel.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <string>

namespace lq {

struct AutoEqCatalog;

/// The Presets page's frame: what is chosen, what that previews, playing it, and the hold that Space starts. Choosing
/// a row only previews it; a preset or correction plays only when asked to.
///
/// The preview panel reads `subject` and the page's facts from here; the list sets the choice.
class PresetsPagePresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// The page's one model of the preset actions, for every preset menu on it.
    Q_PROPERTY(lq::StudioPresetActionModel* actions MEMBER actions_ NOTIFY changed)
    Q_PROPERTY(QString selectedID READ selectedID NOTIFY changed)
    Q_PROPERTY(QString selectedRowID READ selectedRowID NOTIFY changed)
    /// Whether there is anything to preview.
    Q_PROPERTY(bool hasSubject READ hasSubject NOTIFY changed)
    Q_PROPERTY(bool hasNotice READ hasNotice NOTIFY changed)
    Q_PROPERTY(QString noticeTitle READ noticeTitle NOTIFY changed)
    Q_PROPERTY(QString noticeDetail READ noticeDetail NOTIFY changed)
    Q_PROPERTY(bool noticeOffersImport READ noticeOffersImport NOTIFY changed)

public:
    [[nodiscard]] QString selectedID() const { return toQt(selectedID_.value_or("")); }
    [[nodiscard]] QString selectedRowID() const { return toQt(selectedRowID_.value_or("")); }
    [[nodiscard]] bool hasSubject() const { return subject_.has_value(); }
    [[nodiscard]] bool hasNotice() const { return notice_.has_value(); }
    [[nodiscard]] QString noticeTitle() const { return notice_ ? toQt(notice_->title) : QString{}; }
    [[nodiscard]] QString noticeDetail() const { return notice_ ? toQt(notice_->detail) : QString{}; }
    [[nodiscard]] bool noticeOffersImport() const { return notice_ && notice_->offersImport; }

    /// What the preview shows and what playing and holding act on.
    [[nodiscard]] const std::optional<AuditionSubject>& subject() const { return subject_; }
    [[nodiscard]] const AutoEqCatalog* catalog() const;

    /// Makes it the active preset; a correction is installed for the output in use first.
    void play(const AuditionSubject& subject);
    /// Of what is previewed, for the Play button and Return.
    Q_INVOKABLE void playSubject();
    /// While the preview's button is held, or Space on the list.
    Q_INVOKABLE void startHold();
    Q_INVOKABLE void endHold();
    /// Space is up, the list lost the keyboard, or the window or the page went away.
    Q_INVOKABLE void stopSpaceHold();

protected:
    /// Chooses a row for the preview.
    void choose(std::optional<std::string> selectedID, std::optional<std::string> rowID);

private:
    void appear() override;
    void refresh();

    QPointer<StudioPresetActionModel> actions_;
    std::optional<std::string> selectedID_;
    std::optional<std::string> selectedRowID_;
    std::optional<AuditionSubject> subject_;
    std::optional<StudioPageNotice> notice_;
    bool isHoldingSpace_ = false;
};

}  // namespace lq
