#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/runtime/basic.h"
#include "platform/runtime/random.h"

namespace {

TEST(Val, ReadsLikeTheOriginal) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"12.5", 12.5}, {" 7 ", 7},      {"&H10", 16},   {"&HFF&", 255}, {"", 0},
        {"abc", 0},     {"1e3", 1000},   {"-0", 0},      {"1 2 3", 123}, {"3abc", 3},
        {"&HFFFF", -1}, {"&HFFFF&", 65535}, {"&HFF0000", 16711680}, {"\t-4.5x", -4.5}, {"1e", 1},
        {".5", 0.5},    {"&H", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(rt::Val(c.text), c.value) << '"' << c.text << '"';
}

// What the reading finds of a text, as the table shows it: a sign, the digits before and
// after the point, "e" and the exponent's sign and digits; "&H" or "&O", the digits and a
// trailing "&"; nothing for no number. Then the decimal the digits and the exponent make,
// as 0.digits times ten to the power `point`, and Val's Double, to the bit.
std::string Found(const rt::NumberScan& s) {
    using Kind = rt::NumberScan::Kind;
    if (s.kind == Kind::None) return "";
    if (s.kind != Kind::Decimal) return (s.kind == Kind::Hex ? "&H" : "&O") + std::string(s.before) + (s.longForm ? "&" : "");
    std::string found = (s.negative ? "-" : "") + std::string(s.before) + "|" + std::string(s.after);
    if (!s.exponent.empty()) found += std::string("|e") + (s.exponentNegative ? "-" : "+") + std::string(s.exponent);
    return found;
}

TEST(Val, TheScanFindsTheNumberAtTheStartAndTheDoubleIsItsExactValueRounded) {
    constexpr double kOverflow = INFINITY;  // Val throws "Overflow"
    struct Case {
        const char* text;
        const char* found;
        size_t end;
        const char* digits;  // of the decimal, as they stand in the text
        int64_t point;
        double value;
    } cases[] = {
        {"12.5", "12|5", 4, "12.5", 2, 12.5},
        {" \t-0012.500D+3x", "-0012|500|e+3", 14, "12.5", 5, -12500},
        {"1 2 3 x", "1 2 3|", 5, "1 2 3", 3, 123},
        {"2 e - 1 0", "2||e-1 0", 9, "2", -9, 2e-10},
        {"3abc", "3|", 1, "3", 1, 3},
        {"1e", "1|", 1, "1", 1, 1},
        {"1d+x", "1|", 1, "1", 1, 1},
        {".5", "|5", 2, "5", 0, 0.5},
        {"5.", "5|", 2, "5", 1, 5},
        {"1.2.3", "1|2", 3, "1.2", 1, 1.2},
        {"0.0012300", "0|0012300", 9, "123", -2, 0.00123},
        {"1e-400", "1||e-400", 6, "1", -399, 0},
        {"1e400", "1||e+400", 5, "1", 401, kOverflow},
        {"1E99999999999999999999", "1||e+99999999999999999999", 22, "1", 100'000'000'000'000'001, kOverflow},
        // Zeros keep their sign; a sign or a point alone is no number.
        {"- 0 . 0 e 9", "-0|0|e+9", 11, "", 0, -0.0},
        {"-1e-400", "-1||e-400", 7, "1", -399, -0.0},
        {"-", "", 0, "", 0, 0},
        {"+.e5", "", 0, "", 0, 0},
        {"", "", 0, "", 0, 0},
        // Literals: blanks skipped in them too; an "&" without "H" or "O" and digits is no number.
        {"&H1F&", "&H1F&", 5, "", 0, 31},
        {"& h F F", "&HF F", 7, "", 0, 255},
        {"&O17 &", "&O17&", 6, "", 0, 15},
        {"&HFFFF", "&HFFFF", 6, "", 0, -1},
        {"&H100000000", "&H100000000", 11, "", 0, kOverflow},
        {"&O8", "", 0, "", 0, 0},
        {"&5", "", 0, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const rt::NumberScan scan = rt::ScanNumber(c.text);
        EXPECT_EQ(Found(scan), c.found);
        EXPECT_EQ(scan.end, c.end);
        const rt::Decimal d = rt::DecimalOf(scan);
        EXPECT_EQ(d.digits, c.digits);
        EXPECT_EQ(d.point, c.point);
        if (c.value == kOverflow) {
            EXPECT_THROW(rt::Val(c.text), std::overflow_error);
            continue;
        }
        EXPECT_EQ(std::bit_cast<uint64_t>(rt::Val(c.text)), std::bit_cast<uint64_t>(c.value)) << rt::Val(c.text);
    }
}

// Digits by the million: the digits and the exponent make one exact place, so digits that
// cancel an exponent of millions leave the number they name.
TEST(Val, MillionsOfDigitsCancelAnExponentOfMillions) {
    const std::string zeros(1'000'005, '0');
    for (const std::string& text : {"0." + zeros + "5e1000006", "5" + std::string(2'000'000, '0') + "e-2000000"}) {
        const rt::NumberScan scan = rt::ScanNumber(text);
        EXPECT_EQ(scan.end, text.size());
        const rt::Decimal d = rt::DecimalOf(scan);
        EXPECT_EQ(d.digits, "5");
        EXPECT_EQ(d.point, 1);
        EXPECT_EQ(rt::Val(text), 5);
    }
    EXPECT_THROW(rt::Val("0." + zeros + "5e1000315"), std::overflow_error);
}

TEST(CStr, ShowsNumbersAsTheOriginalDid) {
    EXPECT_EQ(rt::CStr(3), "3");
    EXPECT_EQ(rt::CStr(0.29), "0.29");
    EXPECT_EQ(rt::CStr(-0.5), "-0.5");
    EXPECT_EQ(rt::CStr(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(rt::CStr(-0.0), "0");
    EXPECT_EQ(rt::CStr(1200), "1200");
    EXPECT_EQ(rt::Str(3), " 3");
    EXPECT_EQ(rt::Str(0.5), " .5");
    EXPECT_EQ(rt::Str(-0.5), "-.5");
}

TEST(Rounding, HalvesGoToTheEvenNumber) {
    struct Case {
        double in, out;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {12.5, 12}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.51, 3}};
    for (const auto& c : cases) EXPECT_EQ(rt::RoundHalfEven(c.in), c.out) << c.in;
    EXPECT_EQ(rt::CInt(2.5), 2);
    EXPECT_THROW(rt::CInt(40000), std::overflow_error);
}

// A quotient of whole numbers rounds exactly: the halves that the floating-point quotient
// puts a hair below (23 / 40 = 0.57499999...) still go to the even digit.
TEST(Rounding, AQuotientOfWholeNumbersRoundsExactly) {
    struct Case {
        double num, den;
        int decimals;
        double out;
    } cases[] = {{23, 40, 2, 0.58},  {1, 8, 2, 0.12},     {3, 8, 2, 0.38},   {7, 200, 2, 0.04}, {5, 200, 2, 0.02},
                 {2300, 40, 0, 58},  {1, 3, 2, 0.33},     {2, 3, 2, 0.67},   {40, 40, 2, 1},    {0, 9, 2, 0},
                 {-23, 40, 2, -0.58}, {23, -40, 2, -0.58}, {-1, 8, 2, -0.12}, {5, 2, 0, 2},      {7, 2, 0, 4},
                 {1, 16, 3, 0.062},  {0.5, 4, 2, 0.12}};  // the last is no whole number: its quotient rounds
    for (const auto& c : cases)
        EXPECT_EQ(rt::RoundQuotient(c.num, c.den, c.decimals), c.out) << c.num << " / " << c.den;
}

TEST(ColorLiteral, ShortLiteralsAreSixteenBitSigned) {
    EXPECT_EQ(rt::ColorFromLiteral("&HFFFF"), 0xFFFFFFFFu);  // -1
    EXPECT_EQ(rt::LiteralValue("&HFFFF"), -1);
    EXPECT_EQ(rt::ColorFromLiteral("&HFF00&"), 0x00FF00u);
    EXPECT_EQ(rt::ColorFromLiteral("&HFF0000"), 0xFF0000u);
    EXPECT_EQ(rt::ColorFromLiteral("&H8000"), 0xFFFF8000u);  // -32768
    EXPECT_EQ(rt::ColorFromLiteral("255"), 255u);
    EXPECT_EQ(rt::ColorFromLiteral(""), 0u);
}

// Every 32-bit value reads as itself; past the range the reading stops with "Overflow"
// instead of producing whatever an out-of-range conversion happens to give.
TEST(ColorLiteral, ReadsTheWholeLongRangeAndOverflowsPastIt) {
    struct Case {
        const char* text;
        int64_t value;  // kOverflow: the reading throws
    };
    constexpr int64_t kOverflow = INT64_MIN;
    const Case cases[] = {
        {"2147483647", 2147483647},      {"2147483648", kOverflow},       {"-2147483648", -2147483648LL},
        {"-2147483649", kOverflow},      {"-1", -1},                      {"&H80000008", -2147483640},
        {"&HFFFFFFFF", -1},              {"&H0FFFFFFFF&", -1},            {"&HFFFFFFFFF", kOverflow},
        {"&H100000000&", kOverflow},     {"&O37777777777", -1},           {"&O40000000000", kOverflow},
        {"99999999999999999999", kOverflow}, {"1e308", kOverflow},        {"1e309", kOverflow},
        {"-1e400", kOverflow},           {"1e-400", 0},                   {"nan", 0},
        {"NaN", 0},                      {"inf", 0},                      {"-Infinity", 0},
        {"", 0},                         {"  ", 0},                       {"&H", 0},
        {"254.5", 254},                  {"255.5", 256},                  {"-0.4", 0},
    };
    for (const auto& c : cases) {
        if (c.value == kOverflow) {
            EXPECT_THROW(rt::ColorFromLiteral(c.text), std::overflow_error) << '"' << c.text << '"';
            continue;
        }
        EXPECT_EQ(rt::LiteralValue(c.text), c.value) << '"' << c.text << '"';
        EXPECT_EQ(rt::ColorFromLiteral(c.text), static_cast<uint32_t>(c.value)) << '"' << c.text << '"';
    }
}

TEST(Val, ANumberNoDoubleHoldsOverflows) {
    EXPECT_DOUBLE_EQ(rt::Val("99999999999999999999"), 1e20);
    EXPECT_DOUBLE_EQ(rt::Val("1e308"), 1e308);
    EXPECT_DOUBLE_EQ(rt::Val("-1.7976931348623157e308"), -1.7976931348623157e308);
    EXPECT_DOUBLE_EQ(rt::Val("4294967295"), 4294967295.0);
    EXPECT_THROW(rt::Val("1e309"), std::overflow_error);
    EXPECT_THROW(rt::Val("-" + std::string(400, '9')), std::overflow_error);
    EXPECT_THROW(rt::Val("&H123456789"), std::overflow_error);
    EXPECT_EQ(rt::Val("&H00000000000000000000FF&"), 255);
}

TEST(Rounding, ConversionsRefuseWhatNoWholeNumberOfTheirTypeHolds) {
    const double bad[] = {std::nan(""), INFINITY, -INFINITY, 2147483647.5, -2147483648.6, 1e300};
    for (double d : bad) {
        EXPECT_THROW(rt::CLng(d), std::overflow_error) << d;
        EXPECT_THROW(rt::CInt(d), std::overflow_error) << d;
    }
    EXPECT_EQ(rt::CLng(2147483647.4), 2147483647);
    EXPECT_EQ(rt::CLng(-2147483648.5), INT32_MIN);  // the half goes to the even -2147483648
    EXPECT_EQ(rt::CInt(-32768.5), -32768);
    EXPECT_THROW(rt::CInt(32767.5), std::overflow_error);
}

TEST(Strings, MidLeftRightInStr) {
    EXPECT_EQ(rt::Mid("abcdef", 3, 2), "cd");
    EXPECT_EQ(rt::Mid("abc", 5), "");
    EXPECT_EQ(rt::Left("abc", 5), "abc");
    EXPECT_EQ(rt::Right("abc", 2), "bc");
    EXPECT_EQ(rt::InStr("Smith - 45", " -"), 6);
    EXPECT_EQ(rt::InStr("abc", "z"), 0);
    EXPECT_TRUE(rt::EqualsNoCase("ShG", "SHG"));
}

// A quoted excerpt counts characters, not bytes, and never cuts one in two.
TEST(Strings, AnExcerptIsCutAtACharacter) {
    EXPECT_EQ(rt::Excerpt("abc", 3), "abc");
    EXPECT_EQ(rt::Excerpt("abcd", 3), "abc...");
    EXPECT_EQ(rt::Excerpt("\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9...");
    EXPECT_EQ(rt::Excerpt("a\tb\r\nc", 10), "a b  c");
    EXPECT_EQ(rt::Excerpt(std::string(100000, '9')).size(), 43u);
}

TEST(Random, ScriptedFractionsComeFirst) {
    rt::Random r;
    r.script({0.0, 0.999, 0.5});
    EXPECT_EQ(r.draw(7), 1);
    EXPECT_EQ(r.draw(7), 7);
    EXPECT_EQ(r.draw(2, 0), 1);
    double f = r.Rnd();
    EXPECT_GE(f, 0.0);
    EXPECT_LT(f, 1.0);
}

}  // namespace
