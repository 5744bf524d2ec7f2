#include "support/Studio/StudioTest.h"

namespace lq {

void StudioTest::open(StudioPage page) {
    start();
    openWithoutStarting(page);
}

void StudioTest::openWithoutStarting(StudioPage page) {
    studio().show(page);
    drive(*studio().window());
}

void StudioTest::advance(Duration duration) {
    scheduler.advance(duration);
    settle();
}

void StudioTest::resizeTo(QSize size) {
    window().resize(size);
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
