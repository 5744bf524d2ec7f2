#include "Platform/Storage/Base64.h"
#include "Platform/Storage/FilePreferences.h"
#include "support/TemporaryFolder.h"
#include "support/VirtualScheduler.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace lq {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Texts = std::vector<std::string>;

TEST(Base64, MatchesTheVectorsOfRfc4648AndRefusesOtherText) {
    for (const auto& [bytes, text] : {std::pair{"", ""},
                                      {"f", "Zg=="},
                                      {"fo", "Zm8="},
                                      {"foo", "Zm9v"},
                                      {"foobar", "Zm9vYmFy"},
                                      {"\xfb\xff\xfe", "+//+"}}) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9!"})
        EXPECT_EQ(decodeBase64(text), std::nullopt) << text;
}

TEST(FilePreferences, EveryTypeIsStoredInItsFormAndReadBackByTheNextRun) {
    const TemporaryFolder folder;
    const fs::path file = folder / "new/preferences.json";
    {
        FilePreferences preferences{file};
        preferences.setBoolean("b", false);
        preferences.setInteger("i", -3);
        preferences.setNumber("n", 1.5);
        preferences.setString("s", "Écoute");
        preferences.setStringArray("a", {"x", "y"});
        preferences.setData("d", "foo");
        preferences.setBoolean("gone", true);
        preferences.remove("gone");
    }
    EXPECT_EQ(json::parse(contentsOf(file)),
              json::parse(R"({"b":false,"i":-3,"n":1.5,"s":"Écoute","a":["x","y"],"d":{"data":"Zm9v"}})"));

    const FilePreferences preferences{file};
    EXPECT_EQ(preferences.boolean("b"), false);
    EXPECT_EQ(preferences.integer("i"), -3);
    EXPECT_EQ(preferences.number("n"), 1.5);
    EXPECT_EQ(preferences.string("s"), "Écoute");
    EXPECT_EQ(preferences.stringArray("a"), (Texts{"x", "y"}));
    EXPECT_EQ(preferences.data("d"), "foo");
    EXPECT_FALSE(preferences.contains("gone"));
}

TEST(FilePreferences, AValueOfAnotherTypeReadsAsNothing) {
    const TemporaryFolder folder;
    const FilePreferences preferences{folder.write(
        "p", R"({"text":"1","one":1,"half":0.5,"huge":18446744073709551615,"mixed":["a",1],"bad":{"data":"?"}})")};

    EXPECT_FALSE(preferences.integer("text") || preferences.integer("half") || preferences.integer("huge"));
    EXPECT_FALSE(preferences.boolean("one") || preferences.string("one") || preferences.number("text"));
    EXPECT_FALSE(preferences.stringArray("mixed") || preferences.stringArray("text"));
    EXPECT_FALSE(preferences.data("text") || preferences.data("bad"));
}

TEST(FilePreferences, ADamagedFileIsSetAside) {
    const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& bytes : Texts{"", "hello", R"({"a":1,)", "[1]", "{\"a\":\"\xff\"}", deep}) {
        SCOPED_TRACE(bytes.substr(0, 20));
        const TemporaryFolder folder;
        FilePreferences preferences{folder.write("p", bytes)};

        EXPECT_FALSE(preferences.contains("a"));
        EXPECT_TRUE(preferences.setInteger("b", 1));
        ASSERT_EQ(folder.names().size(), 2U);
        EXPECT_EQ(contentsOf(folder / folder.names()[1]), bytes);
    }
}

TEST(FilePreferences, AnUnreadableFileIsLeftAloneAndTheChangeIsStoredOnceItCanBe) {
    const TemporaryFolder folder;
    ASSERT_EQ(::mkfifo((folder / "p").c_str(), 0600), 0);
    FilePreferences preferences{folder / "p"};

    EXPECT_FALSE(preferences.setInteger("first", 1));
    EXPECT_EQ(preferences.integer("first"), 1);
    EXPECT_TRUE(fs::is_fifo(folder / "p"));

    fs::remove(folder / "p");
    folder.write("p", R"({"theirs":true})");
    EXPECT_TRUE(preferences.setInteger("second", 2));
    EXPECT_EQ(json::parse(contentsOf(folder / "p")), json::parse(R"({"theirs":true,"first":1,"second":2})"));
}

TEST(FilePreferences, AChangeThatCouldNotBeStoredIsTriedAgainByItself) {
    const TemporaryFolder folder;
    VirtualScheduler scheduler;
    FilePreferences preferences{folder / "preferences.json", &scheduler};
    fs::create_directories(folder / "preferences.json/in the way");
    EXPECT_FALSE(preferences.setInteger("kept", 1));
    scheduler.advance(FilePreferences::retryDelay);
    ASSERT_TRUE(fs::is_directory(folder / "preferences.json")) << "still in the way";

    fs::remove_all(folder / "preferences.json");
    scheduler.advance(FilePreferences::retryDelay - 1ms);
    EXPECT_FALSE(fs::exists(folder / "preferences.json"));
    scheduler.advance(1ms);
    EXPECT_EQ(json::parse(contentsOf(folder / "preferences.json")), json::parse(R"({"kept":1})"));
}

TEST(FilePreferences, AFileDamagedDuringTheRunLosesNothing) {
    const TemporaryFolder folder;
    FilePreferences preferences{folder.write("p", R"({"old":1})")};
    folder.write("p", "damaged");

    preferences.setInteger("new", 2);

    EXPECT_EQ(json::parse(contentsOf(folder / "p")), json::parse(R"({"old":1,"new":2})"));
}

TEST(FilePreferences, AFileBehindALinkIsReplacedWhereTheLinkLeads) {
    const TemporaryFolder folder;
    const fs::path kept = folder.write("dotfiles/p", R"({"theirs":true})");
    fs::create_symlink("dotfiles/p", folder / "p");
    FilePreferences preferences{folder / "p"};
    EXPECT_EQ(preferences.boolean("theirs"), true);

    EXPECT_TRUE(preferences.setInteger("mine", 1));
    EXPECT_TRUE(fs::is_symlink(folder / "p"));
    EXPECT_EQ(json::parse(contentsOf(kept)), json::parse(R"({"theirs":true,"mine":1})"));
    EXPECT_EQ(folder.names(), (Texts{"dotfiles", "p"}));
}

}  // namespace
}  // namespace lq
