/*
 * Drives the Studio window for tests, letting it settle after a change so that the next check sees
 * the result.
 */
#include "support/Studio/StudioTest.h"

#include <QQmlComponent>

namespace lq {

void StudioTest::open(StudioPage page) {
    start();
    openWithoutStarting(page);
}

void StudioTest::openWithoutStarting(StudioPage page) {
    studio().show(page);
    drive(*studio().window());
}

QQuickItem& StudioTest::layOver(const QString& qml) {
    // The overlay goes two levels above the header, so this depends on where the header sits in
    // the page.
    QQuickItem& root = *item("header").parentItem()->parentItem();
    QQmlComponent component{qmlEngine(&root)};
    component.setData(
        "import QtQuick; import Lumaquintrel.DivuduvoControls; import Lumaquintrel.Studio; " + qml.toUtf8(), {});
    auto* made = qobject_cast<QQuickItem*>(component.create());
    if (!made)
        throw std::runtime_error{component.errorString().toStdString()};
    // The first parent owns the object and the second makes it visible; QML needs both.
    made->setParent(&root);
    made->setParentItem(&root);
    settle();
    return *made;
}

void StudioTest::advance(Duration duration) {
    scheduler.advance(duration);
    settle();
}

void StudioTest::resizeTo(QSize size) {
    window().resize(size);
    // The content may take the new size only after events have run.
    ASSERT_TRUE(waitUntil([&] { return window().contentItem()->size() == QSizeF{size}; }));
    settle();
}

void StudioTest::activateAnotherWindow() {
    otherWindow_ = std::make_unique<QWindow>();
    otherWindow_->show();
    otherWindow_->requestActivate();
    ASSERT_TRUE(waitUntil([&] { return !window().isActive(); }));
    settle();
}

}  // namespace lq
