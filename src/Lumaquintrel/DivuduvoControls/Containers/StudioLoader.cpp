/*
 * Keeps at most one object built from the component, and rebuilds it from scratch through `reload`
 * when `active` or the component changes. Sizes run both ways: the loader's geometry is pushed to
 * the item on the sides that were set, and the item's size comes back as the loader's implicit
 * size. `clear` undoes the connections and the placing before the object goes.
 */
#include "Lumaquintrel/DivuduvoControls/Containers/StudioLoader.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQmlInfo>

namespace lq {
namespace {

/// Makes an object at once, and places it under its loader before its bindings are set, so that a binding of its own
/// `parent` still wins.
class PlacingIncubator : public QQmlIncubator {
public:
    explicit PlacingIncubator(QQuickItem& loader) : QQmlIncubator(Synchronous), loader_(loader) {}

protected:
    void setInitialState(QObject* object) override {
        if (auto* item = qobject_cast<QQuickItem*>(object))
            item->setParentItem(&loader_);
        // The visual parent and the QObject parent are separate. This one also covers objects that
        // are not items, and ties the object's life to the loader's.
        object->setParent(&loader_);
    }

private:
    QQuickItem& loader_;
};

}  // namespace

StudioLoader::StudioLoader(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemIsFocusScope);
}

StudioLoader::~StudioLoader() {
    clear();
}

void StudioLoader::setActive(bool isActive) {
    if (isActive == isActive_)
        return;
    isActive_ = isActive;
    reload();
    Q_EMIT activeChanged();
}

void StudioLoader::setSourceComponent(QQmlComponent* component) {
    if (component == component_)
        return;
    component_ = component;
    reload();
    Q_EMIT sourceComponentChanged();
}

void StudioLoader::componentComplete() {
    QQuickItem::componentComplete();
    reload();
}

void StudioLoader::reload() {
    // Properties set while QML is still creating the loader end here, so the first object is made
    // once, from `componentComplete`, with their final values.
    if (!isComponentComplete())
        return;
    // Read before `clear` resets it. Going from nothing to nothing then emits no `itemChanged`.
    const bool hadObject = object_ != nullptr;
    clear();
    if (isActive_ && component_) {
        // The context the component was declared in, so that it finds the names around it; the
        // loader's own is the fallback.
        QQmlContext* context = component_->creationContext();
        if (!context)
            context = qmlContext(this);
        PlacingIncubator incubator(*this);
        component_->create(incubator, context);
        if (incubator.isReady()) {
            object_ = incubator.object();
            // Keeps the JavaScript garbage collector from deleting the object, which is for
            // `clear` to do.
            QQmlEngine::setObjectOwnership(object_, QQmlEngine::CppOwnership);
            item_ = qobject_cast<QQuickItem*>(object_.data());
        } else {
            for (const QQmlError& error : incubator.errors())
                qmlWarning(this, error);
            incubator.clear();
        }
    }
    if (item_) {
        // Connected before the sizes are given, so that an item that reacts to its new size is
        // followed too. The direct call below covers an item that emits no change.
        for (const auto change : {&QQuickItem::widthChanged, &QQuickItem::heightChanged,
                                  &QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged})
            connect(item_, change, this, &StudioLoader::followItemSize);
        giveItemSize();
        followItemSize();
    }
    if (hadObject || object_)
        Q_EMIT itemChanged();
}

void StudioLoader::clear() {
    if (item_) {
        // First of all, so that the outgoing item can no longer alter the loader's implicit size
        // while it waits to be deleted.
        disconnect(item_, nullptr, this, nullptr);
        item_->setParentItem(nullptr);
        item_->setVisible(false);
    }
    // Later, as Loader does: a binding or a handler of the item may be running now.
    if (object_)
        object_->deleteLater();
    object_ = nullptr;
    item_ = nullptr;
    setImplicitSize(0, 0);
}

void StudioLoader::followItemSize() {
    // As Loader does: a side that the loader sets follows the item's implicit size, any other the item's own.
    if (item_)
        setImplicitSize(widthValid() ? item_->implicitWidth() : item_->width(),
                        heightValid() ? item_->implicitHeight() : item_->height());
}

void StudioLoader::giveItemSize() {
    if (!item_)
        return;
    // Setting a side on the item stops it from following its implicit size, so a side that the
    // loader was not given is left alone.
    if (widthValid())
        item_->setWidth(width());
    if (heightValid())
        item_->setHeight(height());
}

void StudioLoader::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    giveItemSize();
}

}  // namespace lq
