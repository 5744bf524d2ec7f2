/*
 * Checks that opened pages reach the stored usage tally after a yes and stay out of it after a no,
 * with the answer given before the window opens.
 */
#include "AppState/Usage/Tally/UsageTallyStore.h"
#include "support/Studio/StudioTest.h"

namespace lq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The pages that the user has opened, counted only for those who share their usage.
class PageTally : public StudioTest {
protected:
    PageTally() {
        usage.checksOn = [] { return true; };
    }

    // Loads through a new store, so it sees what was saved.
    [[nodiscard]] std::set<UsagePage> storedPages() { return UsageTallyStore{preferences}.load().pages; }
};

TEST_F(PageTally, EachPageThatIsShownIsCountedOnce) {
    usage.setUsageAnswer(UsageAnswer::yes);
    open();
    click("tabMixer");
    click("tabEqualizer");
    click("tabMixer");
    // A set holds the mixer once despite two visits, and lists its pages in the enum's order.
    EXPECT_THAT(storedPages(), ElementsAre(UsagePage::equalizer, UsagePage::mixer));
    EXPECT_EQ(usage.tally().pages, storedPages());
}

TEST_F(PageTally, NothingIsCountedWithoutAYes) {
    usage.setUsageAnswer(UsageAnswer::no);
    open();
    click("tabMixer");
    EXPECT_THAT(storedPages(), IsEmpty());
    EXPECT_THAT(usage.tally().pages, IsEmpty());
}

}  // namespace
}  // namespace lq
