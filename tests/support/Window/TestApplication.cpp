#include "support/Window/TestApplication.h"

#include <QAccessible>
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace lq {
namespace {

/// Ends Qt after the last test, before the statics that it relies on are gone.
class ApplicationOwner : public testing::EmptyTestEventListener {
public:
    void OnTestProgramEnd(const testing::UnitTest&) override { application_.reset(); }

private:
    char name_[13] = "lumaquintrel";
    char* arguments_[2] = {name_, nullptr};
    int argumentCount_ = 1;
    std::unique_ptr<QApplication> application_ = std::make_unique<QApplication>(argumentCount_, arguments_);
};

}  // namespace

void startTestApplication() {
    if (QCoreApplication::instance())
        return;
    constexpr int unlessSet = 0;
    setenv("QT_QPA_PLATFORM", "offscreen", unlessSet);
    setenv("QT_QUICK_BACKEND", "software", unlessSet);
    setenv("QML_DISABLE_DISK_CACHE", "1", unlessSet);
    testing::UnitTest::GetInstance()->listeners().Append(new ApplicationOwner);
    // Some controls state their role only to a listening screen reader.
    QAccessible::setActive(true);
}

}  // namespace lq
