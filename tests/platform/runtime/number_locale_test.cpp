#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include <sys/wait.h>

#include "platform/data/connection.h"
#include "platform/runtime/basic.h"
#include "postgame/season_tables.h"
#include "support/temp_folder.h"

// The numbers of data files, windows and reports keep the point whatever locale the desktop
// set: on Linux QApplication hands the C library the desktop's locale, and a German one
// writes and reads a decimal comma.
namespace {

const testing_support::TempFolder& LocaleFolder() {
    static const testing_support::TempFolder folder;
    return folder;
}

// Makes a German locale from the system's locale sources into a folder of this run, once:
// the system's own locales stay as they are. ASCII characters make it in a fifth of UTF-8's
// time, and its numbers are German all the same. Returns what went wrong, or "".
const std::string& CommaLocaleProblem() {
    static const std::string problem = [] {
        const std::string command =
            "localedef -i de_DE -f ANSI_X3.4-1968 '" + LocaleFolder().file("de_DE") + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return std::string("localedef could not be started");
        std::string output;
        char buf[256];
        while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) output.append(buf, n);
        const int status = pclose(pipe);
        if (status == 0) return std::string();
        return "localedef -i de_DE failed (exit status " + std::to_string(WEXITSTATUS(status)) +
               "; scripts/setup.sh installs the locales package, which holds its sources): " + output;
    }();
    return problem;
}

// While it lives, the C library's numbers are German, as on a German desktop once
// QApplication is made; the locale and LOCPATH are put back after.
class CommaNumbers {
public:
    CommaNumbers() : saved_(std::setlocale(LC_NUMERIC, nullptr)) {
        if (const char* p = std::getenv("LOCPATH")) savedPath_ = p;
        setenv("LOCPATH", LocaleFolder().path().c_str(), 1);
        active_ = std::setlocale(LC_NUMERIC, "de_DE") != nullptr;
    }
    ~CommaNumbers() {
        std::setlocale(LC_NUMERIC, saved_.c_str());
        if (savedPath_) setenv("LOCPATH", savedPath_->c_str(), 1);
        else unsetenv("LOCPATH");
    }
    CommaNumbers(const CommaNumbers&) = delete;
    CommaNumbers& operator=(const CommaNumbers&) = delete;
    bool active() const { return active_; }

private:
    std::string saved_;
    std::optional<std::string> savedPath_;
    bool active_ = false;
};

uint64_t Bits(double v) { return std::bit_cast<uint64_t>(v); }

TEST(NumberLocale, UnderADecimalCommaNumbersAreReadAndWrittenWithThePoint) {
    ASSERT_EQ(CommaLocaleProblem(), "");
    CommaNumbers comma;
    ASSERT_TRUE(comma.active()) << "the German locale made in " << LocaleFolder().path() << " does not load";
    // The locale bites: the C library itself now writes and reads a comma.
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", 12.5);
    ASSERT_STREQ(text, "12,5");
    ASSERT_EQ(std::strtod("12.5", nullptr), 12);

    struct Read {
        const char* text;
        double value;
    } reads[] = {
        {"12.5", 12.5}, {"12", 12}, {"-7.25", -7.25}, {".5", 0.5}, {"1e3", 1000}, {"2.5D-3", 0.0025},
        {"0.1", 0.1},   {"3,5", 3},  // a comma is no point here either
    };
    for (const Read& r : reads)
        EXPECT_EQ(Bits(rt::Val(r.text)), Bits(r.value)) << '"' << r.text << "\" reads " << rt::Val(r.text);
    EXPECT_THROW(rt::Val("1e309"), std::overflow_error);
    EXPECT_EQ(Bits(rt::Val("-1e-400")), Bits(-0.0));

    struct Write {
        double value;
        const char* cstr;
        const char* twoDecimals;
    } writes[] = {
        {12.5, "12.5", "12.50"}, {-0.5, "-0.5", "-0.50"}, {1.0 / 3, "0.333333333333333", "0.33"},
        {2.3333, "2.3333", "2.33"}, {1e20, "1E+20", "100000000000000000000.00"}, {1.5e-7, "1.5E-7", "0.00"},
    };
    for (const Write& w : writes) {
        EXPECT_EQ(rt::CStr(w.value), w.cstr);
        EXPECT_EQ(season::TwoDecimals(w.value), w.twoDecimals) << w.value;
    }
    EXPECT_EQ(rt::Str(0.5), " .5");

    // What the data layer writes into a number column.
    data::detail::ParsedNumber n;
    ASSERT_TRUE(data::detail::ParseNumber(" 12.5 ", n));
    EXPECT_FALSE(n.isInteger);
    EXPECT_EQ(n.real, 12.5);
    ASSERT_TRUE(data::detail::ParseNumber("-2.5E-3", n));
    EXPECT_EQ(n.real, -0.0025);
    EXPECT_FALSE(data::detail::ParseNumber("1e400", n));
}

// In the "C" locale the conversions give what the C library gives, to the bit: the nearest
// Double to a decimal, exact halves between two Doubles and the smallest ones included, and
// "%.15G" and "%.2f" rounded alike.
TEST(NumberLocale, InTheCLocaleTheConversionsAgreeWithTheCLibrary) {
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    std::mt19937_64 random(20261218);
    char text[1200];
    auto libraryReads = [](const std::string& t) {
        SCOPED_TRACE(t.substr(0, 80));
        const double expected = std::strtod(t.c_str(), nullptr);
        if (std::isinf(expected)) EXPECT_THROW(rt::Val(t), std::overflow_error);
        else EXPECT_EQ(Bits(rt::Val(t)), Bits(expected)) << rt::Val(t) << " against " << expected;
    };
    for (int i = 0; i < 4000; ++i) {
        // Any decimal, of up to 30 digits, from below the smallest Double to past the largest.
        std::string digits = std::to_string(1 + random() % 9);
        for (size_t k = random() % 30; k > 0; --k) digits += static_cast<char>('0' + random() % 10);
        libraryReads((random() % 2 ? "-" : "") + digits + "e" + std::to_string(static_cast<int>(random() % 680) - 360));
        // The exact half between a Double and the next, a subnormal one every fourth time, and
        // the same a hair above.
        const uint64_t bits = i % 4 == 0 ? random() % (uint64_t{1} << 52) : random() % 0x7FEFFFFFFFFFFFFF;
        const double x = std::bit_cast<double>(bits);
        std::snprintf(text, sizeof text, "%.1000Le", (static_cast<long double>(x) + std::nextafter(x, INFINITY)) / 2);
        std::string half = text;
        const size_t e = half.find('e');
        std::string exponent = half.substr(e);
        half.erase(half.find_last_not_of('0', e - 1) + 1, std::string::npos);
        libraryReads(half + exponent);
        libraryReads(half + "1" + exponent);
        // Writing: any Double, and the fractions statistics give.
        for (double v : {x, std::bit_cast<double>(random()), static_cast<double>(random() % 100000) / (1 + random() % 1000)}) {
            std::snprintf(text, sizeof text, "%.15G", v);
            EXPECT_EQ(Bits(std::strtod(rt::CStr(v).c_str(), nullptr)), Bits(std::strtod(text, nullptr)))
                << rt::CStr(v) << " against " << text;
            std::snprintf(text, sizeof text, "%.2f", std::round(v * 100) / 100);
            EXPECT_EQ(season::TwoDecimals(v), text);
        }
    }
}

}  // namespace
