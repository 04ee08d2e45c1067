#pragma once
// The language run time's own conversions, with the exact quirks the league's files
// and the game's arithmetic rely on.
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// Lenient number reading: the number at the text's start, blanks, tabs, carriage returns
// and line feeds skipped wherever they stand, "&H" (or "&O") read as hexadecimal (octal)
// with an optional trailing "&"; a text without a number reads 0. As in the original, a
// number no Double can hold ("1e309") or a hexadecimal or octal literal past 32 bits
// ("&H100000000") throws std::overflow_error ("Overflow"); nothing else fails.
double Val(std::string_view text);

// What the lenient reading finds at a text's start, as places in the text (no copies), for
// Val and for any reader that must follow Val's grammar exactly: blanks, tabs, carriage
// returns and line feeds skipped wherever they stand; "&H" or "&O" and its digits with an
// optional trailing "&"; or a sign, digits with one point, and an exponent (e, E, d or D,
// a sign, digits) that counts only when digits follow its letter.
struct NumberScan {
    enum class Kind { None, Decimal, Hex, Octal };
    Kind kind = Kind::None;  // None: no number at the start, which Val reads as 0
    bool negative = false;   // a "-" before the digits
    // The digits before the point and after it, each from its first digit to its last
    // (skipped blanks may stand among them), empty where none stand; a literal's digits
    // are in `before`.
    std::string_view before, after;
    std::string_view exponent;  // its digits, empty when the text has no exponent that counts
    bool exponentNegative = false;
    bool longForm = false;  // a literal's trailing "&"
    size_t end = 0;         // where the reading stopped: just past the last character it read
};
NumberScan ScanNumber(std::string_view text);

// A decimal scan's value as 0.d1 d2 ... dn times ten to the power `point`, with d1 and dn
// not 0 and no digits for a zero, whatever its exponent: "5", "0.5e1" and "5000D-3" give
// the same. `point` is exact for every text a memory can hold: only an exponent past 10^17
// is taken as 10^17, which no count of digits in memory comes near.
struct Decimal {
    bool negative = false;
    // From d1 to dn as they stand in the text: the point and skipped blanks may stand
    // among them.
    std::string_view digits;
    int64_t point = 0;
};
Decimal DecimalOf(const NumberScan& scan);

// Number to text as the original showed it: up to 15 significant digits, no trailing
// zeros, a leading "0" before the point (3 -> "3", 0.29 -> "0.29", -0.5 -> "-0.5").
std::string CStr(double value);
// Like CStr but with the leading blank of a non-negative number and no "0" before the
// point (" 3", " .5", "-.5").
std::string Str(double value);

// Rounds halves to the even number (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
double RoundHalfEven(double value);
// numerator / denominator rounded to `decimals` places (0 to 6), halves to the even digit.
// When both are whole numbers the rounding is made from them exactly, so 23 / 40 to two
// places is 0.58 (0.575 being a half), which rounding the floating-point quotient misses;
// other values round their quotient. The denominator must not be 0.
double RoundQuotient(double numerator, double denominator, int decimals = 0);
// Whole-number conversions that round halves to even; throw std::overflow_error past the
// type's range, as the original did.
int16_t CInt(double value);
int32_t CLng(double value);

// A colour literal of the data file ("&HFF0000", "&HFF00&", "255") to a colour number.
// A hexadecimal literal of four digits or fewer without the trailing "&" is a 16-bit
// signed number ("&HFFFF" is -1, which as a colour is &HFFFFFFFF).
uint32_t ColorFromLiteral(std::string_view text);
// The signed 32-bit value of such a literal, as the original set it on a control: Val,
// then CLng (halves to even). A number outside the 32-bit range throws
// std::overflow_error ("Overflow"), as the original's assignment did.
int32_t LiteralValue(std::string_view text);

// Trimming and case helpers the original's string functions provided.
std::string Trim(std::string_view s);
// A text of a file as a message quotes it: its first `maxChars` characters (a UTF-8
// sequence is never cut) and "..." when there is more; control characters show as blanks.
std::string Excerpt(std::string_view text, size_t maxChars = 40);
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);
// Orders two texts with case ignored (ASCII letters): -1, 0 or 1.
int CompareNoCase(std::string_view a, std::string_view b);
// InStr: 1-based position of needle in hay from 1-based start, 0 when absent.
int InStr(std::string_view hay, std::string_view needle, int start = 1);
std::string Left(std::string_view s, int n);
std::string Right(std::string_view s, int n);
std::string Mid(std::string_view s, int start, int length = -1);

}  // namespace rt
