#include "support/Window/WindowTest.h"

namespace lq {
namespace {

using testing::ElementsAre;

class Containers : public WindowTest {
protected:
    void showList(int contentHeight) {
        show(QStringLiteral(R"(DivuduvoScrollLink { id: link }
            DivuduvoScrollView { id: view; objectName: "view"; width: 300; height: 200; link: link
                Item { id: content; implicitHeight: %1
                       StudioButton { id: row; objectName: "row"; y: 500; text: "Row"; height: 30; onClicked: record("row") } } })")
                 .arg(contentHeight));
    }

    bool barIsShown() { return find("scrollBar") != nullptr && item("scrollBar").property("isShown").toBool(); }
    double scrolled() { return evaluate("view.contentY").toDouble(); }
};

TEST_F(Containers, TheScrollBarFlashesOnlyUnderAPointerThatMovesOverMoreThanFits) {
    showList(200);
    moveTo({50, 50});
    EXPECT_FALSE(barIsShown());

    showList(1000);
    int wiggle = 0;
    EXPECT_TRUE(waitUntil([&] {
        moveTo(QPointF(60 + ++wiggle % 2, 60));
        return barIsShown();
    }));
    EXPECT_TRUE(waitUntil([&] { return !barIsShown(); })) << "a pointer at rest";
}

TEST_F(Containers, TheScrollViewStaysWithinItsContent) {
    showList(1000);
    EXPECT_EQ(evaluate("content.width"), 300);
    scroll(at("view"), 1);
    EXPECT_GT(scrolled(), 0);
    scroll(at("view"), 100);
    EXPECT_EQ(scrolled(), 800);
    drag(at("scrollBar", 0.5, 0.9), at("scrollBar", 0.5, 0));
    EXPECT_EQ(scrolled(), 0);

    evaluate("link.scrollView.reveal(row)");
    EXPECT_EQ(scrolled(), 330);
    click("row");
    EXPECT_THAT(recorded(), ElementsAre("row"));
    evaluate("view.scrollTo(800)");
    key(Qt::Key_Tab);
    EXPECT_EQ(scrolled(), 500) << "Tab brings the row back";
    evaluate("content.implicitHeight = 250");
    EXPECT_EQ(scrolled(), 50);
}

TEST_F(Containers, ASheetTakesAllInputAndOffersReturnAndEscape) {
    show(R"(StudioButton { objectName: "behind"; text: "Behind"; onClicked: record("behind") }
            StudioModal { visible: true; onDefaultAction: record(name.text); onCancelAction: close()
                contentItem: StudioSheet { objectName: "sheet"; implicitWidth: 392; title: "Save Preset ".repeat(8)
                    StudioSheetField { label: "Name"; StudioTextField { id: name; anchors.fill: parent; focus: true } } } })",
         {600, 400});
    EXPECT_EQ(item("sheet").width(), 392);
    type("Night");
    click("behind");
    key(Qt::Key_Return);
    EXPECT_THAT(recorded(), ElementsAre("Night"));
    ASSERT_TRUE(waitUntil([&] { return item("sheet").parentItem()->opacity() == 1; }));
    screenshot("sheet");
    key(Qt::Key_Escape);
    EXPECT_FALSE(find("sheet"));
}

}  // namespace
}  // namespace lq
