#include "Lumaquintrel/Studio/Settings/About/AboutSectionPresenter.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

TEST(AboutSection, OnlyAnAddressOnTheWebOffersATip) {
    for (const char* address : {"https://example.invalid/tip", "http://tips.example.org", "https://a.b/c?d=e"})
        EXPECT_TRUE(AboutSectionPresenter::isWebAddress(address)) << address;
    for (const char* address : {"", "example.invalid/tip", "mailto:tips@example.invalid", "https://", "file:///tip",
                                "https://exa mple.invalid"})
        EXPECT_FALSE(AboutSectionPresenter::isWebAddress(address)) << address;
}

}  // namespace
}  // namespace lq
