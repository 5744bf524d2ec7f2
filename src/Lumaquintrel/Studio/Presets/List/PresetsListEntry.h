#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lq {

/// The delegate of the Presets page's list, which the list fills anew with other rows at every keystroke. It keeps
/// the row's words itself rather than in properties declared in QML: each word written to such a property becomes a
/// string of the script engine, so that filling the rows left enough of them behind to bring a collection into every
/// few keystrokes. Here a word becomes one only where a binding of a part that shows it reads it. Main thread.
class PresetsListEntry : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER key_ NOTIFY keyChanged REQUIRED)
    /// The row's kind and key, which the entry takes as its object name: the name that finds its delegate.
    Q_PROPERTY(QString viewName READ objectName WRITE setViewName NOTIFY viewNameChanged REQUIRED)
    Q_PROPERTY(QString title MEMBER title_ NOTIFY titleChanged REQUIRED)
    Q_PROPERTY(QString subtitle MEMBER subtitle_ NOTIFY subtitleChanged REQUIRED)
    Q_PROPERTY(QString countText MEMBER countText_ NOTIFY countTextChanged REQUIRED)
    Q_PROPERTY(QString spokenName MEMBER spokenName_ NOTIFY spokenNameChanged REQUIRED)
    Q_PROPERTY(QString spokenDescription MEMBER spokenDescription_ NOTIFY spokenDescriptionChanged REQUIRED)
    Q_PROPERTY(QString brandID MEMBER brandID_ NOTIFY brandIDChanged REQUIRED)

public:
    explicit PresetsListEntry(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    void setViewName(const QString& name) {
        if (name == objectName())
            return;
        setObjectName(name);
        Q_EMIT viewNameChanged();
    }

Q_SIGNALS:
    void viewNameChanged();
    void keyChanged();
    void titleChanged();
    void subtitleChanged();
    void countTextChanged();
    void spokenNameChanged();
    void spokenDescriptionChanged();
    void brandIDChanged();

private:
    QString key_;
    QString title_;
    QString subtitle_;
    QString countText_;
    QString spokenName_;
    QString spokenDescription_;
    QString brandID_;
};

}  // namespace lq
