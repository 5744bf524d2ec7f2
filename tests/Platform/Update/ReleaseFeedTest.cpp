#include "Platform/Update/ReleaseFeed.h"
#include "Platform/Update/UpdaterErrors.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace lq {
namespace {

// 64 bytes of zeros.
constexpr std::string_view signature =
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA==";

nlohmann::json goodRelease() {
    return {
        {"version", "1.2.0"}, {"build", "42"},          {"url", "https://example.invalid/Lumaquintrel-1.2.0.tar.gz"},
        {"length", 1234},     {"signature", signature}, {"notes", "Quieter fans."}};
}

int codeOf(const nlohmann::json& feed) {
    const auto read = readReleaseFeed(feed.dump());
    return std::holds_alternative<UpdateError>(read) ? std::get<UpdateError>(read).code : 0;
}

TEST(ReleaseFeed, ReadsTheRelease) {
    const auto read = readReleaseFeed(nlohmann::json{{"release", goodRelease()}}.dump());
    ASSERT_TRUE(std::holds_alternative<ReleaseOffer>(read));
    const auto& offer = std::get<ReleaseOffer>(read);
    EXPECT_EQ(offer, (ReleaseOffer{"1.2.0", 42, "https://example.invalid/Lumaquintrel-1.2.0.tar.gz", 1234,
                                   std::string(64, '\0'), "Quieter fans."}));
}

TEST(ReleaseFeed, RefusesAFeedThatIsNotWhole) {
    struct Case {
        const char* key;
        nlohmann::json value;
    };
    const Case refused[] = {
        {"build", "1234567"},
        {"build", ""},
        {"build", "12a"},
        {"build", 42},
        {"build", "-1"},
        {"version", "1.2 beta"},
        {"version", nullptr},
        {"url", "http://example.invalid/a.tar"},
        {"url", "ftp://example.invalid/a.tar"},
        {"length", -5},
        {"length", 0},
        {"length", "12"},
        {"signature", "AAAA"},
        {"notes", 12},
    };
    for (const auto& [key, value] : refused) {
        SCOPED_TRACE(std::string(key) + " " + value.dump());
        auto release = goodRelease();
        if (value.is_null())
            release.erase(key);
        else
            release[key] = value;
        EXPECT_EQ(codeOf({{"release", release}}), static_cast<int>(UpdaterErrorCode::feedRefused));
    }
    EXPECT_EQ(codeOf({{"release", goodRelease()}}), 0);
    EXPECT_EQ(codeOf({{"releases", goodRelease()}}), static_cast<int>(UpdaterErrorCode::feedRefused));
    EXPECT_EQ(std::get<UpdateError>(readReleaseFeed("<html>")).code,
              static_cast<int>(UpdaterErrorCode::feedUnreadable));
}

TEST(ReleaseFeed, AllowsPlainHttpOnlyOnTheLoopback) {
    for (const char* allowed : {"https://example.invalid/feed.json", "HTTPS://example.invalid",
                                "http://127.0.0.1:8080/feed", "http://[::1]:80/feed", "http://127.0.0.1/feed?x=1"}) {
        EXPECT_TRUE(isAllowedUpdateAddress(allowed)) << allowed;
    }
    for (const char* refused :
         {"http://example.invalid/feed", "http://127.0.0.1.example.invalid/feed", "http://localhost/feed",
          "http://127.0.0.2/feed", "http://user@127.0.0.1/feed", "https://user:secret@example.invalid/",
          "https://example.invalid/#top", "https://example.invalid/a b", "file:///etc/passwd", "example.invalid", ""}) {
        EXPECT_FALSE(isAllowedUpdateAddress(refused)) << refused;
    }
}

TEST(ReleaseFeed, ARedirectNeverLeavesHttpsForPlainHttp) {
    struct Case {
        const char* from;
        const char* to;
        bool isAllowed;
    };
    const Case cases[] = {
        {"https://example.invalid/feed", "https://mirror.invalid/feed", true},
        {"https://example.invalid/feed", "http://127.0.0.1:8080/feed", false},
        {"https://example.invalid/feed", "http://[::1]:8080/feed", false},
        {"HTTPS://example.invalid/feed", "http://127.0.0.1/feed", false},
        {"http://127.0.0.1:8080/feed", "http://127.0.0.1:9090/archive", true},
        {"http://127.0.0.1:8080/feed", "https://example.invalid/archive", true},
        {"http://127.0.0.1:8080/feed", "http://example.invalid/archive", false},
        {"https://example.invalid/feed", "file:///etc/passwd", false},
    };
    for (const auto& [from, to, isAllowed] : cases)
        EXPECT_EQ(isAllowedRedirect(from, to), isAllowed) << from << " → " << to;
}

TEST(ReleaseFeed, TheQueryKeepsTheParametersInTheirOrder) {
    const FeedParameters parameters = {{"b", "2"}, {"a", "x y&z=é"}, {"lqList", "1,2"}};
    EXPECT_EQ(feedRequestAddress("https://example.invalid/feed", parameters),
              "https://example.invalid/feed?b=2&a=x%20y%26z%3D%C3%A9&lqList=1%2C2");
    EXPECT_EQ(feedRequestAddress("https://example.invalid/feed?channel=stable", {{"b", "2"}}),
              "https://example.invalid/feed?channel=stable&b=2");
}

}  // namespace
}  // namespace lq
