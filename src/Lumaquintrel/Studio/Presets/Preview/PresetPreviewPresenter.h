#pragma once

#include "AppState/Equalizer/Display/PresetCurve.h"
#include "Lumaquintrel/Studio/Presets/Preview/PresetPreviewRules.h"
#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"

#include <QColor>
#include <QPointer>
#include <QVariant>

namespace lq {

class PresetsPagePresenter;

/// The preview panel of the Presets page: the subject's name and status line, its curve over the one that plays, and
/// the controls that play it, hold it, or compare the active preset with the original. It keeps nothing of its own:
/// everything comes from the page and the controller, and every intention goes to the page.
class PresetPreviewPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lq::PresetsPagePresenter* page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(bool hasSubject READ hasSubject NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// The subject is what plays: the panel offers Compare instead of Hold to Hear and Play. It tells only of its own
    /// changes, as the held button that it hides ends a hold, which changes the rest while it is being hidden.
    Q_PROPERTY(bool isActive READ isActive NOTIFY isActiveChanged)
    Q_PROPERTY(bool isHeld READ isHeld NOTIFY changed)
    /// A preset, as opposed to a headphone correction; only a preset has a menu of actions.
    Q_PROPERTY(bool isPreset READ isPreset NOTIFY changed)
    Q_PROPERTY(QString presetID READ presetID NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QColor statusColor READ statusColor NOTIFY changed)
    /// Follows `statusText` in grey; empty for none.
    Q_PROPERTY(QString statusSummary READ statusSummary NOTIFY changed)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed)
    Q_PROPERTY(bool isDimmed READ isDimmed NOTIFY changed)
    /// `PresetCurve`s; `ghost` is the active preset's, and undefined when the subject plays or nothing does.
    Q_PROPERTY(QVariant curve READ curve NOTIFY changed)
    Q_PROPERTY(QVariant ghost READ ghost NOTIFY changed)
    Q_PROPERTY(QString spokenCurve READ spokenCurve NOTIFY changed)
    Q_PROPERTY(bool showsLegend READ showsLegend NOTIFY changed)
    Q_PROPERTY(QString legendPlaying READ legendPlaying NOTIFY changed)
    Q_PROPERTY(QString playLabel READ playLabel NOTIFY changed)
    Q_PROPERTY(bool canPlay READ canPlay NOTIFY changed)
    Q_PROPERTY(bool canHold READ canHold NOTIFY changed)
    Q_PROPERTY(QString holdHelp READ holdHelp NOTIFY changed)
    Q_PROPERTY(QString holdHint READ holdHint NOTIFY changed)
    Q_PROPERTY(QString holdToHear READ holdToHear CONSTANT)
    Q_PROPERTY(QString curveName READ curveName CONSTANT)

public:
    [[nodiscard]] static QString holdToHear() { return toQt("Hold to Hear"); }
    [[nodiscard]] static QString curveName() { return toQt("Curve"); }

    using Presenter::Presenter;
    /// A hold that the button began ends with the panel, whichever of the two goes first.
    ~PresetPreviewPresenter() override;

    [[nodiscard]] PresetsPagePresenter* page() const { return page_; }
    void setPage(PresetsPagePresenter* page);

    [[nodiscard]] bool hasSubject() const { return facts_.has_value(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] bool isActive() const { return isActive_; }
    [[nodiscard]] bool isHeld() const;
    [[nodiscard]] bool isPreset() const;
    [[nodiscard]] QString presetID() const;
    [[nodiscard]] QString statusText() const { return toQt(status_.text); }
    [[nodiscard]] QColor statusColor() const;
    [[nodiscard]] QString statusSummary() const { return toQt(status_.summary); }
    [[nodiscard]] QColor tint() const;
    [[nodiscard]] bool isDimmed() const;
    [[nodiscard]] QVariant curve() const;
    [[nodiscard]] QVariant ghost() const;
    [[nodiscard]] QString spokenCurve() const;
    [[nodiscard]] bool showsLegend() const;
    [[nodiscard]] QString legendPlaying() const;
    [[nodiscard]] QString playLabel() const;
    [[nodiscard]] bool canPlay() const;
    [[nodiscard]] bool canHold() const;
    [[nodiscard]] QString holdHelp() const;
    [[nodiscard]] QString holdHint() const;

    /// Makes the subject the active preset, once any text being typed is in.
    Q_INVOKABLE void play();
    /// The Hold to Hear button's press and release. The release ends only a hold that the press began; one that
    /// the press found running belongs to Space. The button's hold ends as well when the subject changes, or when
    /// the window or the application is left.
    Q_INVOKABLE void startHold();
    Q_INVOKABLE void endHold();
    /// A screen reader cannot hold: one activation starts hearing, the next ends it.
    Q_INVOKABLE void toggleHold();

Q_SIGNALS:
    void pageChanged();
    void isActiveChanged();

private:
    void appear() override;
    void refresh();

    QPointer<PresetsPagePresenter> page_;
    QMetaObject::Connection pageChanges_;
    std::optional<PresetPreview::Facts> facts_;
    PresetCurve curve_;
    PresetPreview::Status status_;
    bool isActive_ = false;
    /// The key of the subject that the button's hold began for; none while the button holds nothing.
    std::optional<std::string> buttonHold_;
};

}  // namespace lq
