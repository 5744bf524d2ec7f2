#pragma once

#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"
#include "Lumaquintrel/Studio/Shell/Shared/GainFieldEdit.h"

namespace lq {

/// What a band's gain pill holds when typing begins: the gain as the controller keeps it, on the fader's grid and
/// within its range, "-1.5" or "3".
[[nodiscard]] std::string bandEditText(double gainDB);

/// A band's gain pill, the preamp field's sibling: a click opens it for typing with the gain on the grid, Return or
/// leaving it asks for the typed gain with `edited`, and Escape drops it. An edit begun on a preset goes on in its
/// draft copy and ends when another preset is chosen. It shows `value`, whatever became of the request.
class BandFieldPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value MEMBER value_ NOTIFY changed)
    /// "+3.0 dB", "−1.5 dB", "0.0 dB".
    Q_PROPERTY(QString displayText READ displayText NOTIFY changed)
    /// What a screen reader reads after the pill's name: its value, then how to type over it.
    Q_PROPERTY(QString spokenDescription READ spokenDescription NOTIFY changed)
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY changed)
    /// What the field holds as it opens.
    Q_PROPERTY(QString editText READ editText NOTIFY changed)
    /// The widest gain that the field takes, on a line for each decimal mark: the pill grows no wider while typing.
    Q_PROPERTY(QString widestText READ widestText CONSTANT)

public:
    [[nodiscard]] QString displayText() const;
    [[nodiscard]] QString spokenDescription() const;
    [[nodiscard]] bool isEditing() const { return edit_.has_value(); }
    [[nodiscard]] QString editText() const { return edit_ ? toQt(edit_->text) : QString{}; }
    [[nodiscard]] static QString widestText();

    Q_INVOKABLE void beginEditing();
    /// Typing has ended with `text` in the field, by Return or because the field lost the keyboard. Nothing happens
    /// unless the field is open: after Escape, the loss of the keyboard that follows must not apply the text.
    Q_INVOKABLE void commit(const QString& text);
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void edited(double value);

private:
    void appear() override;
    void followSelection();
    void endEditing();
    [[nodiscard]] std::optional<std::string> draftSourceID() const;

    double value_ = 0;
    std::optional<GainFieldEdit> edit_;
};

}  // namespace lq
