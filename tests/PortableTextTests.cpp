// The core's texts that the desktop and the browser must write alike: number
// texts built on the C library's correctly rounded conversions, checked here
// against the desktop's std::to_chars, and the English table made from the
// translation file, checked against Qt's own translator of the same file.
#include "kit/NumberText.h"
#include "kit/TableTexts.h"
#include "kit/Translations.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::string ToChars(double value)
{
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string ToChars(double value, int digits)
{
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits).ptr);
}

TEST(ShortestText, WritesWhatToCharsWritesAtTheEdges)
{
    const double edges[] = {0.0, -0.0, 1.0, -1.0, 0.1, 0.2, 0.3, 1.0 / 3, 2.0 / 3, 100, 1e15, 1e16, 1e17, 1e21, 1e22,
                            1e23, 123456789012345680000.0, 1e-5, 1e-4, 0.001, 1.5e-7, 5e-324, 2.2250738585072014e-308,
                            2.225073858507201e-308, DBL_MAX, DBL_MIN, DBL_EPSILON, 9007199254740993.0,
                            4503599627370496.5, 0.5, 1024, 1e-300, 8.41e21, 1.7976931348623157e308,
                            std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (double v : edges) EXPECT_EQ(ShortestText(v), ToChars(v)) << std::bit_cast<std::uint64_t>(v);
    EXPECT_EQ(ShortestText(std::nan("")), "nan");
}

// Powers of two have a gap below half the gap above, where the nearest
// shorter decimal may fall outside and the next one up inside.
TEST(ShortestText, WritesWhatToCharsWritesAtEveryPowerOfTwo)
{
    for (int e = -1074; e <= 1023; ++e) {
        const double v = std::ldexp(1.0, e);
        ASSERT_EQ(ShortestText(v), ToChars(v)) << "2^" << e;
        ASSERT_EQ(ShortestText(std::nextafter(v, 0.0)), ToChars(std::nextafter(v, 0.0))) << "below 2^" << e;
    }
}

TEST(ShortestText, WritesWhatToCharsWritesForRandomDoubles)
{
    std::mt19937_64 random(29);
    std::uniform_int_distribution<int> digits(1, 17);
    for (int k = 0; k < 200000; ++k) {
        double v = std::bit_cast<double>(random());
        if (!std::isfinite(v)) continue;
        ASSERT_EQ(ShortestText(v), ToChars(v)) << std::bit_cast<std::uint64_t>(v);
        // Short decimals, as typed and as the lab's grids give them.
        const double typed = std::round(std::ldexp(static_cast<double>(random() % 100000), -(k % 20))) / 1000;
        ASSERT_EQ(ShortestText(typed), ToChars(typed)) << typed;
        const int d = digits(random);
        ASSERT_EQ(GeneralText(v, d), ToChars(v, d)) << std::bit_cast<std::uint64_t>(v) << " to " << d;
    }
}

// Exact ties go to the even digit, as std::to_chars rounds them.
TEST(FormatFixed, WritesWhatToCharsWrites)
{
    const double values[] = {0.125, 0.375, 2.5, -0.0001, 1e20, 1e300, -7.5e-9, 123.456, 0.0};
    for (double v : values) {
        for (int decimals : {0, 1, 2, 3, 6, 20}) {
            char buffer[400];
            const std::string expected(buffer, std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals).ptr);
            EXPECT_EQ(FormatFixed(v, 0, decimals), expected) << v << " to " << decimals;
        }
    }
}

TEST(TableTexts, SpeaksAsQtsTranslatorOfTheSameFile)
{
    ASSERT_GT(kEnglishTextCount, 0u);
    UseLanguage(TLanguage::English);
    const TProgramTexts qt;
    const TTableTexts table(TLanguage::English);
    for (std::size_t k = 0; k < kEnglishTextCount; ++k) {
        const TTextEntry& e = kEnglishTexts[k];
        EXPECT_EQ(table.Text(e.Context, e.Source), qt.Text(e.Context, e.Source)) << e.Context << ": " << e.Source;
    }
    // Czech is the code's own text, and a text the file lacks stays as it is.
    EXPECT_EQ(TTableTexts(TLanguage::Czech).Text("Messages", "Dělení nulou"), "Dělení nulou");
    EXPECT_EQ(table.Text("Messages", "Dělení nulou"), qt.Text("Messages", "Dělení nulou"));
    EXPECT_EQ(table.Text("Messages", "no such text"), "no such text");
    EXPECT_EQ(table.Text("Nothing", "Dělení nulou"), "Dělení nulou");
    UseLanguage(TLanguage::Czech);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
