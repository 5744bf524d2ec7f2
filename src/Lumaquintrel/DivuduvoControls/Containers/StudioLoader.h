#pragma once

#include <QPointer>
#include <QQuickItem>

class QQmlComponent;

namespace lq {

/// Loader's work for a component that is bound to the file it is declared in (`pragma ComponentBehavior: Bound`),
/// which Qt 6.4's Loader refuses to build. It makes `sourceComponent` at once while `active` holds, in the
/// component's own context, as a child of itself, and destroys it when either changes. Like Loader it is a focus
/// scope, takes the item's size as its implicit size, and gives the item its own width or height where that is set
/// (and then takes the item's implicit size on that side).
///
/// Main thread.
class StudioLoader : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(
        QQmlComponent* sourceComponent READ sourceComponent WRITE setSourceComponent NOTIFY sourceComponentChanged)
    /// What was made; null while there is nothing to make or it could not be made.
    Q_PROPERTY(QObject* item READ item NOTIFY itemChanged)

public:
    explicit StudioLoader(QQuickItem* parent = nullptr);
    ~StudioLoader() override;

    [[nodiscard]] bool isActive() const { return isActive_; }
    void setActive(bool isActive);
    [[nodiscard]] QQmlComponent* sourceComponent() const { return component_; }
    void setSourceComponent(QQmlComponent* component);
    [[nodiscard]] QObject* item() const { return object_; }

Q_SIGNALS:
    void activeChanged();
    void sourceComponentChanged();
    void itemChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void reload();
    void clear();
    void followItemSize();
    void giveItemSize();

    bool isActive_ = true;
    QPointer<QQmlComponent> component_;
    QPointer<QObject> object_;
    QPointer<QQuickItem> item_;
};

}  // namespace lq
