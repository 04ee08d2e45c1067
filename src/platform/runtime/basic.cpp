#include "platform/runtime/basic.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace rt {
namespace {

// Letters of the ASCII range only, whatever locale the desktop set: names in data files
// and on windows compare the same everywhere.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool isSkippable(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits of a literal: hexadecimal or octal.
int literalDigit(char c, bool hex) {
    if (c >= '0' && c <= (hex ? '9' : '7')) return c - '0';
    if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A literal's value as the original held it.
double literalValue(const NumberScan& scan) {
    const bool hex = scan.kind == NumberScan::Kind::Hex;
    uint64_t v = 0;
    for (char c : scan.before) {
        const int d = literalDigit(c, hex);
        if (d < 0) continue;  // a skipped blank
        v = v * (hex ? 16 : 8) + d;
        // Past 32 bits the literal names no number the original could hold.
        if (v > 0xFFFFFFFFu) throw std::overflow_error("Overflow");
    }
    // A short literal is a 16-bit number, a longer one 32-bit, both signed, unless a
    // trailing "&" asks for the 32-bit form.
    if (!scan.longForm && v <= 0xFFFF) return static_cast<int16_t>(static_cast<uint16_t>(v));
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

}  // namespace

NumberScan ScanNumber(std::string_view text) {
    NumberScan scan;
    const size_t n = text.size();
    size_t i = 0;
    auto skip = [&] {
        while (i < n && isSkippable(text[i])) ++i;
    };
    // Reads characters while `take` accepts them, skipped blanks among them; returns the
    // places of the first and last taken, none taken when they are equal.
    auto run = [&](auto take) {
        size_t first = i, last = i;
        for (skip(); i < n && take(text[i]); skip()) {
            if (first == last) first = i;
            last = ++i;
        }
        return std::pair{first, last};
    };
    auto span = [&](std::pair<size_t, size_t> p) { return text.substr(p.first, p.second - p.first); };

    skip();
    if (i < n && text[i] == '&') {
        ++i;
        skip();
        if (i == n) return scan;
        const char c = text[i];
        const bool hex = c == 'H' || c == 'h';
        if (!hex && c != 'O' && c != 'o') return scan;
        ++i;
        const auto digits = run([&](char d) { return literalDigit(d, hex) >= 0; });
        if (digits.first == digits.second) return scan;
        scan.kind = hex ? NumberScan::Kind::Hex : NumberScan::Kind::Octal;
        scan.before = span(digits);
        scan.end = digits.second;
        skip();
        if (i < n && text[i] == '&') {
            scan.longForm = true;
            scan.end = ++i;
        }
        return scan;
    }

    if (i < n && (text[i] == '+' || text[i] == '-')) scan.negative = text[i++] == '-';
    const auto before = run(isDigit);
    scan.end = before.second;
    std::pair<size_t, size_t> after{i, i};
    if (i < n && text[i] == '.') {
        scan.end = ++i;
        after = run(isDigit);
        if (after.first != after.second) scan.end = after.second;
    }
    if (before.first == before.second && after.first == after.second) return NumberScan{};
    scan.kind = NumberScan::Kind::Decimal;
    scan.before = span(before);
    scan.after = span(after);
    // An exponent counts only when digits follow it.
    skip();
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        ++i;
        skip();
        bool negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        const auto digits = run(isDigit);
        if (digits.first != digits.second) {
            scan.exponent = span(digits);
            scan.exponentNegative = negative;
            scan.end = digits.second;
        }
    }
    return scan;
}

Decimal DecimalOf(const NumberScan& scan) {
    Decimal d;
    d.negative = scan.negative;
    if (scan.kind != NumberScan::Kind::Decimal) return d;
    // The digits before and after the point stand in one stretch of the text, the point and
    // skipped blanks between them; the places are counted in digits, the point's after the
    // last digit before it.
    const char* const from = scan.before.empty() ? scan.after.data() : scan.before.data();
    const char* const to =
        scan.after.empty() ? scan.before.data() + scan.before.size() : scan.after.data() + scan.after.size();
    const int64_t wholeDigits = std::count_if(scan.before.begin(), scan.before.end(), isDigit);
    const char* first = from;
    int64_t place = 0;  // of *first among the digits
    for (; first != to && (*first == '0' || !isDigit(*first)); ++first) place += isDigit(*first);
    if (first == to) return d;
    const char* last = to - 1;
    for (; *last == '0' || !isDigit(*last); --last) {}
    d.digits = std::string_view(first, static_cast<size_t>(last - first + 1));
    // A text in memory has fewer than 10^17 characters, so `point` stays far inside the
    // 64-bit range, and an exponent past that bound moves it beyond any number all the same.
    constexpr int64_t kFar = 100'000'000'000'000'000;
    int64_t exponent = 0;
    for (char c : scan.exponent)
        if (isDigit(c)) exponent = std::min(exponent * 10 + (c - '0'), kFar);
    d.point = wholeDigits - place + (scan.exponentNegative ? -exponent : exponent);
    return d;
}

double Val(std::string_view text) {
    const NumberScan scan = ScanNumber(text);
    if (scan.kind == NumberScan::Kind::None) return 0;
    if (scan.kind != NumberScan::Kind::Decimal) return literalValue(scan);
    const Decimal d = DecimalOf(scan);
    if (d.digits.empty()) return d.negative ? -0.0 : 0.0;
    // The same value written plainly, "-0.<digits>e<point>", for from_chars, which rounds a
    // decimal's exact value to the nearest Double however it is written, and reads a point
    // whatever locale the desktop set (strtod would stop at it where the point is a comma).
    constexpr size_t kShort = 40;
    char shortText[kShort + 32];
    std::string longText;
    char* out = shortText;
    if (d.digits.size() > kShort) {
        longText.resize(d.digits.size() + 32);
        out = longText.data();
    }
    const char* const start = out;
    if (d.negative) *out++ = '-';
    *out++ = '0';
    *out++ = '.';
    for (char c : d.digits)
        if (isDigit(c)) *out++ = c;
    *out++ = 'e';
    out = std::to_chars(out, out + 24, d.point).ptr;
    double v = 0;
    if (std::from_chars(start, out, v).ec == std::errc::result_out_of_range) {
        // Beyond a Double's range: too large is an overflow, too small a zero of its sign.
        // The leading digit is not 0, so the exponent tells which.
        if (d.point > 0) throw std::overflow_error("Overflow");
        return d.negative ? -0.0 : 0.0;
    }
    return v;
}

std::string CStr(double value) {
    if (value == 0) return "0";
    // to_chars is printf's "%.15g" in the "C" locale, whatever locale the desktop set;
    // capitals give "%.15G" ("1E+20", "INF").
    char buf[64];
    std::string s(buf, std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15).ptr);
    for (char& c : s) c = AsciiUpper(c);
    // %G may give an exponent; keep it in the original's form ("1E+20").
    size_t e = s.find('E');
    std::string mant = e == std::string::npos ? s : s.substr(0, e);
    std::string exp = e == std::string::npos ? "" : s.substr(e);
    if (mant.find('.') != std::string::npos) {
        while (!mant.empty() && mant.back() == '0') mant.pop_back();
        if (!mant.empty() && mant.back() == '.') mant.pop_back();
    }
    if (!exp.empty()) {
        // "E+05" -> "E+5"
        std::string sign = exp.substr(1, 1);
        std::string digits = exp.substr(2);
        while (digits.size() > 1 && digits[0] == '0') digits.erase(0, 1);
        exp = "E" + sign + digits;
    }
    return mant + exp;
}

std::string Str(double value) {
    std::string s = CStr(value);
    if (value > -1 && value < 1 && value != 0) {
        size_t zero = s.find("0.");
        if (zero == 0 || zero == 1) s.erase(zero, 1);
    }
    return value >= 0 ? " " + s : s;
}

double RoundHalfEven(double value) {
    double fl = std::floor(value);
    double diff = value - fl;
    if (diff > 0.5) return fl + 1;
    if (diff < 0.5) return fl;
    return std::fmod(fl, 2.0) == 0 ? fl : fl + 1;
}

double RoundQuotient(double numerator, double denominator, int decimals) {
    static constexpr int64_t kScale[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    decimals = std::clamp(decimals, 0, 6);
    const double scale = static_cast<double>(kScale[decimals]);
    // Whole numbers of up to 2^53 are exact doubles, and with the scale their product
    // fits 128 bits, so the remainder tells a half from a near half.
    constexpr double kExact = 9007199254740992.0;
    const bool whole = std::trunc(numerator) == numerator && std::trunc(denominator) == denominator &&
                       std::fabs(numerator) <= kExact && std::fabs(denominator) <= kExact && denominator != 0;
    if (!whole) return RoundHalfEven(numerator / denominator * scale) / scale;
    // GCC's and clang's 128-bit integer, marked as the extension it is.
    __extension__ typedef __int128 Int128;
    Int128 n = static_cast<Int128>(static_cast<int64_t>(numerator)) * kScale[decimals];
    Int128 d = static_cast<int64_t>(denominator);
    if (d < 0) n = -n, d = -d;
    Int128 q = n / d, r = n % d;  // q truncated toward 0, r of n's sign
    if (r < 0) q -= 1, r += d;      // now q = floor(n / d) and 0 <= r < d
    if (2 * r > d || (2 * r == d && q % 2 != 0)) q += 1;
    return static_cast<double>(q) / scale;
}

// Written as "inside the range" so that a NaN, which compares false, fails too.
int16_t CInt(double value) {
    double r = RoundHalfEven(value);
    if (!(r >= -32768 && r <= 32767)) throw std::overflow_error("Overflow");
    return static_cast<int16_t>(r);
}

int32_t CLng(double value) {
    double r = RoundHalfEven(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw std::overflow_error("Overflow");
    return static_cast<int32_t>(r);
}

int32_t LiteralValue(std::string_view text) { return CLng(Val(text)); }

uint32_t ColorFromLiteral(std::string_view text) { return static_cast<uint32_t>(LiteralValue(text)); }

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return std::string(s.substr(b, e - b));
}

std::string Excerpt(std::string_view text, size_t maxChars) {
    std::string out;
    size_t chars = 0, i = 0;
    for (; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool continuation = (c & 0xC0) == 0x80;
        if (!continuation && chars++ == maxChars) break;
        out += c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c);
    }
    if (i < text.size()) out += "...";
    return out;
}

std::string UCase(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = AsciiUpper(c);
    return r;
}

std::string LCase(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = AsciiLower(c);
    return r;
}

int CompareNoCase(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char ca = static_cast<unsigned char>(AsciiLower(a[i]));
        const unsigned char cb = static_cast<unsigned char>(AsciiLower(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && CompareNoCase(a, b) == 0; }

int InStr(std::string_view hay, std::string_view needle, int start) {
    if (start < 1) start = 1;
    if (static_cast<size_t>(start - 1) > hay.size()) return 0;
    size_t p = hay.find(needle, start - 1);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

std::string Left(std::string_view s, int n) {
    if (n <= 0) return "";
    return std::string(s.substr(0, static_cast<size_t>(n)));
}

std::string Right(std::string_view s, int n) {
    if (n <= 0) return "";
    if (static_cast<size_t>(n) >= s.size()) return std::string(s);
    return std::string(s.substr(s.size() - n));
}

std::string Mid(std::string_view s, int start, int length) {
    if (start < 1 || static_cast<size_t>(start) > s.size()) return "";
    if (length < 0) return std::string(s.substr(start - 1));
    return std::string(s.substr(start - 1, static_cast<size_t>(length)));
}

}  // namespace rt
