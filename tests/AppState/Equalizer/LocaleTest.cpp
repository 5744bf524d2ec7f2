#include "AppState/Equalizer/Files/EqualizerStateStore.h"
#include "AppState/Equalizer/Files/ParametricTextImport.h"
#include "AppState/Equalizer/StateFixture.h"
#include "Platform/Text/Numbers.h"
#include "Platform/Text/Strings.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"

#include <clocale>
#include <cstdlib>
#include <locale>

namespace lq {
namespace {

using namespace testing;

/// The locale of a German user, as Qt sets it for the whole process: a comma before the decimals, a point between
/// thousands. It is compiled into a folder of its own, so the machine needs none installed.
class GermanLocale {
public:
    GermanLocale() {
        const std::string command =
            "localedef --quiet -i de_DE -f UTF-8 '" + (folder_ / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        // Warnings make localedef exit with 1; the locale is written all the same.
        std::ignore = std::system(command.c_str());
        isSet_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        if (isSet_)
            std::locale::global(std::locale("de_DE.UTF-8"));
    }
    ~GermanLocale() {
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
    }
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

    [[nodiscard]] bool isSet() const { return isSet_ && std::localeconv()->decimal_point == std::string(","); }

private:
    TemporaryFolder folder_;
    ScopedEnvironment path_{"LOCPATH", folder_.path().string()};
    bool isSet_ = false;
};

class Locale : public StateFixture {
protected:
    GermanLocale german;
    TemporaryFolder folder;
};

TEST_F(Locale, NoNumberThatIsStoredReadOrShownDependsOnIt) {
    ASSERT_TRUE(german.isSet()) << "the German locale could not be made";

    EqualizerStateStore store{folder / "state.json"};
    state.setActiveBandGain(0, 2.5F);
    store.save(state);
    EXPECT_THAT(contentsOf(store.fileURL()), AllOf(HasSubstr("\"preampDb\": -6.3\n"), HasSubstr("2.5")));
    EXPECT_EQ(std::get<EqualizerStateStore::Loaded>(store.load(WallTime{})).state, state);

    const auto parsed = ParametricTextImport::parse("Preamp: -6.3 dB\nFilter 1: ON PK Fc 1000 Hz Gain -1.5 dB Q 0.7\n");
    EXPECT_EQ(parsed.preampDb, -6.3F);
    EXPECT_THAT(parsed.filters, ElementsAre(EqualizerBand{ParametricFilterType::peak, 1000, -1.5F, 0.7}));

    EXPECT_EQ(parseDouble("1.5"), 1.5);
    EXPECT_EQ(parseDouble("1,5"), std::nullopt);
    EXPECT_EQ(decimalText(1234.5, 0, 1), "1234.5");
    EXPECT_EQ(groupedText(1234567), "1,234,567");
}

}  // namespace
}  // namespace lq
