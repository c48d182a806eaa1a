/*
 * Splits, joins, trims, replaces and parses text by explicit character sets and ranges, so that
 * results do not vary with the locale. Both number parsers share one template, which trims first
 * and then demands that everything left is consumed.
 */
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace qs {
namespace {

constexpr std::string_view whiteSpace = " \t\n\r\f\v";

template <class Number> std::optional<Number> ParseNumber(std::string_view text)
{
    std::string digits = Trim(text);
    // The parser accepts no leading plus, so "+5" becomes "5". "+-5" keeps its plus and is
    // therefore refused, instead of passing as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value);
    // The end check refuses "12px", the error code refuses numbers out of range, and the last
    // check refuses "inf" and "nan", which the parser accepts for floats.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char from, char to)
{
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return shifted;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text)
{
    std::vector<std::string> words;
    for (std::size_t start = 0; (start = text.find_first_not_of(whiteSpace, start)) != text.npos;) {
        const std::size_t end = text.find_first_of(whiteSpace, start);
        // For the last word `end` is npos; substr cuts the excess length, and the next search from
        // npos ends the loop.
        words.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Trim(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(whiteSpace);
    if (start == text.npos) return {};
    return std::string(text.substr(start, text.find_last_not_of(whiteSpace) - start + 1));
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would be found at 0 for ever, hence the first test. Replacements are not
    // searched again, as only the remaining input is.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

} // namespace qs
