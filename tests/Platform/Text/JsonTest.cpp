#include "Platform/Text/Json.h"

#include <gmock/gmock.h>

#include <cmath>

namespace lq {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;
using namespace std::string_literals;

TEST(Json, HostileBytesAreAnError) {
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string& bytes : {""s, "hello"s, R"({"a":1,)"s, "[1e999]"s, "\"\xFF\""s, "{}\0{}"s, "{} x"s, deep})
        EXPECT_THROW((void)parseJson(bytes), JsonError) << bytes.substr(0, 20);
    EXPECT_NO_THROW((void)parseJson("\"\\\"" + std::string(1000, '[') + "\""));
}

TEST(Json, NothingIsConvertedOrWrappedAround) {
    const Json document = parseJson(
        R"({"whole": 6.0, "half": 6.5, "huge": 1e39, "top": 18446744073709551615, "minus": -1, "yes": true, "no": null})");
    const JsonReader reader{document};

    EXPECT_EQ(reader["whole"].integer(), 6);
    EXPECT_EQ(reader["top"].integer<std::uint64_t>(), UINT64_MAX);
    EXPECT_FALSE(reader.find("no"));
    for (const char* key : {"half", "huge", "top", "yes", "no", "absent"})
        EXPECT_THROW((void)reader[key].integer(), JsonError) << key;
    EXPECT_THROW((void)reader["minus"].integer<unsigned>(), JsonError);
    EXPECT_THROW((void)reader["huge"].float32(), JsonError);
    EXPECT_THROW((void)reader["yes"]["member"], JsonError);
    EXPECT_THAT([&] { (void)reader["minus"].boolean(); },
                ThrowsMessage<JsonError>(StrEq("The value of “minus” is not true or false.")));
}

TEST(Json, IsWrittenSortedShortAndAlwaysReadable) {
    const Json value{{"b", {jsonNumber(-6.3F), 16000.0}}, {"a", "x/y\xFF"}, {"c", Json::array()}};
    EXPECT_EQ(jsonText(value), "{\"a\":\"x/y\uFFFD\",\"b\":[-6.3,16000],\"c\":[]}");
    EXPECT_EQ(jsonText(Json{{"b", {1, 2}}}, JsonLayout::pretty), "{\n  \"b\": [\n    1,\n    2\n  ]\n}\n");
    EXPECT_THROW((void)jsonText(jsonNumber(NAN)), JsonError);
}

}  // namespace
}  // namespace lq
