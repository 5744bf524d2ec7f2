#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <span>
#include <string>
#include <string_view>

namespace lq {

/// Sentences read one after another, as a screen reader is given them: "Connected. Double-click to switch". Empty
/// parts are left out, and a part that already ends a sentence gets no second full stop.
[[nodiscard]] std::string spokenSentences(std::span<const std::string_view> parts);

/// The same for the controls, which are given their parts by whoever places them:
/// `StudioSpeech.sentences([spokenValue, hint])`.
class StudioSpeech : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static QString sentences(const QStringList& parts);
    /// What a switch or a toggling button says after its name: "On" or "Off".
    Q_INVOKABLE static QString onOff(bool isOn);
    /// What a tab says after its name: "Selected" for the one shown, nothing for the others.
    Q_INVOKABLE static QString selection(bool isSelected);
};

}  // namespace lq
