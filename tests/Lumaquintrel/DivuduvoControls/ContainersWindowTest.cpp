/*
 * Checks the controls that hold others: a scroll view with its bar, a loader for bound components,
 * and a modal sheet. Scroll positions are compared as exact numbers that follow from the content's
 * height and the view's 200 points. The loader test builds a window of its own and hands it to the
 * fixture, while the others go through show().
 */
#include "support/Window/WindowTest.h"

#include <QQmlComponent>
#include <QQuickWindow>

namespace lq {
namespace {

using testing::ElementsAre;

class Containers : public WindowTest {
protected:
    // Fills a view of 300 by 200 with content of the given height. The row always takes y 500 to
    // 530, so with a height of 1000 it starts out of sight and the furthest scroll is 1000 - 200 =
    // 800.
    void showList(int contentHeight) {
        show(QStringLiteral(R"(DivuduvoScrollLink { id: link }
            DivuduvoScrollView { id: view; objectName: "view"; width: 300; height: 200; link: link
                Item { id: content; implicitHeight: %1
                       StudioButton { id: row; objectName: "row"; y: 500; text: "Row"; height: 30; onClicked: record("row") } } })")
                 .arg(contentHeight));
    }

    // The bar may not exist at all, which counts as not shown, so find() is asked before the item
    // is used.
    bool barIsShown() { return find("scrollBar") != nullptr && item("scrollBar").property("isShown").toBool(); }
    double scrolled() { return evaluate("view.contentY").toDouble(); }
};

TEST_F(Containers, TheScrollBarFlashesOnlyUnderAPointerThatMovesOverMoreThanFits) {
    // The content is exactly as high as the view, the largest height at which nothing needs
    // scrolling.
    showList(200);
    moveTo({50, 50});
    EXPECT_FALSE(barIsShown());

    showList(1000);
    int wiggle = 0;
    EXPECT_TRUE(waitUntil([&] {
        // The position swings between x 61 and 60, so each poll is a real movement; a pointer sent
        // to the same place again would be at rest.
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
    // At the end of the content the bar's thumb is at the bottom, so the drag has to begin there
    // to take hold of it.
    drag(at("scrollBar", 0.5, 0.9), at("scrollBar", 0.5, 0));
    EXPECT_EQ(scrolled(), 0);

    evaluate("link.scrollView.reveal(row)");
    // The least movement that shows the whole row puts its lower edge at the view's: 530 - 200 =
    // 330.
    EXPECT_EQ(scrolled(), 330);
    click("row");
    EXPECT_THAT(recorded(), ElementsAre("row"));
    evaluate("view.scrollTo(800)");
    // From 800 the row lies above the view, so the nearest position that shows it has its top edge
    // at the view's: 500.
    key(Qt::Key_Tab);
    EXPECT_EQ(scrolled(), 500) << "Tab brings the row back";
    evaluate("content.implicitHeight = 250");
    // With 250 points of content only 250 - 200 = 50 can be scrolled, so the position is pulled
    // back from 500.
    EXPECT_EQ(scrolled(), 50);
}

// Qt 6.4's Loader refuses a component bound to its file; StudioLoader builds it in that file's context.
TEST_F(Containers, ALoaderBuildsABoundComponentWhileActiveAndSizesItAsLoaderDoes) {
    QQmlComponent component{&engine()};
    component.setData(R"(pragma ComponentBehavior: Bound
        import QtQuick
        import Lumaquintrel.DivuduvoControls
        Window {
            id: root
            property string word: "first"
            property bool isOn: false
            StudioLoader { id: given; width: 120; active: root.isOn
                           sourceComponent: Rectangle { implicitWidth: 40; implicitHeight: 30
                                                        property string word: root.word } }
            StudioLoader { id: free; y: 100
                           sourceComponent: Item { implicitWidth: 40; implicitHeight: 30 } }
            Item { id: elsewhere }
            StudioLoader { id: placed; sourceComponent: Item { parent: elsewhere } }
        })",
                      QUrl{"qrc:/BoundLoader.qml"});
    const std::unique_ptr<QQuickWindow> shown{qobject_cast<QQuickWindow*>(component.create())};
    ASSERT_TRUE(shown) << component.errorString().toStdString();
    shown->show();
    // From here on evaluate() works in this window and can use the ids declared in it.
    drive(*shown);

    EXPECT_EQ(evaluate("given.item === null"), true);
    evaluate("root.isOn = true");
    EXPECT_EQ(evaluate("given.item.word"), "first");
    evaluate("root.word = 'second'");
    EXPECT_EQ(evaluate("given.item.word"), "second") << "its bindings see the file's ids";
    // The loader's own width of 120 is forced on the item; its height is not set, so it takes the
    // item's 30. The implicit size stays 40 by 30.
    EXPECT_EQ(evaluate("[given.item.width, given.item.height, given.implicitWidth, given.implicitHeight]"),
              (QVariantList{120, 30, 40, 30}));
    evaluate("given.item.implicitWidth = 60; given.width = 150");
    EXPECT_EQ(evaluate("[given.item.width, given.implicitWidth]"), (QVariantList{150, 60}))
        << "a side the loader sets is the loader's, and its implicit size stays the item's";
    EXPECT_EQ(evaluate("[free.implicitWidth, free.implicitHeight, free.item.parent === free]"),
              (QVariantList{40, 30, true}));
    EXPECT_EQ(evaluate("placed.item.parent === elsewhere"), true) << "the item's own parent wins";
    evaluate("root.isOn = false");
    // Turning the loader off removes the item and also the size that came from it, so no gap would
    // be left in a layout.
    EXPECT_EQ(evaluate("[given.item === null, given.implicitHeight]"), (QVariantList{true, 0}));
}

TEST_F(Containers, ASheetTakesAllInputAndOffersReturnAndEscape) {
    // The title is repeated eight times to be longer than the sheet is wide: it must not push the
    // width beyond 392.
    show(R"(StudioButton { objectName: "behind"; text: "Behind"; onClicked: record("behind") }
            StudioModal { visible: true; onDefaultAction: record(name.text); onCancelAction: close()
                contentItem: StudioSheet { objectName: "sheet"; implicitWidth: 392; title: "Save Preset ".repeat(8)
                    StudioSheetField { label: "Name"; StudioTextField { id: name; anchors.fill: parent; focus: true } } } })",
         {600, 400});
    EXPECT_EQ(item("sheet").width(), 392);
    type("Night");
    // The text went into the field without a click because the field asks for focus. This click
    // must be swallowed by the sheet, or "behind" would be recorded first.
    click("behind");
    key(Qt::Key_Return);
    EXPECT_THAT(recorded(), ElementsAre("Night"));
    // The sheet fades in, so the picture waits until it is fully opaque.
    ASSERT_TRUE(waitUntil([&] { return item("sheet").parentItem()->opacity() == 1; }));
    screenshot("sheet");
    key(Qt::Key_Escape);
    EXPECT_FALSE(find("sheet"));
}

}  // namespace
}  // namespace lq
