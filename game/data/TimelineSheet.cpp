#include "game/data/TimelineSheet.h"

#include "engine/base/Strings.h"

namespace qs {

namespace {

/// An offset's x and y are in hundredths of a unit.
constexpr float offsetUnit = 0.01f;

bool IsMadeOf(std::string_view text, std::string_view characters)
{
    return text.find_first_not_of(characters) == text.npos;
}

std::optional<int> ParseOffset(std::string_view text)
{
    return IsMadeOf(text, "-0123456789") ? ParseInt(text) : std::nullopt;
}

/// Digits with an optional sign, and a point only between digits.
std::optional<float> ParseDepth(std::string_view text)
{
    if (text.empty()) return 0.0f;
    const std::string_view number = text.starts_with('-') ? text.substr(1) : text;
    const std::size_t point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    const std::string_view fraction = point == number.npos ? "0" : number.substr(point + 1);
    if (whole.empty() || fraction.empty() || !IsMadeOf(whole, "0123456789") || !IsMadeOf(fraction, "0123456789")) {
        return std::nullopt;
    }
    return ParseFloat(text);
}

} // namespace

float TimelineSheet::ParseDelay(std::string_view delay) { return ParseFloat(delay).value_or(0); }

float TimelineSheet::ParseDuration(std::string_view duration) { return ParseFloat(duration).value_or(-1); }

bool TimelineSheet::TryParseLocation(std::string_view place, Vec3& location)
{
    location = {minX, maxY, 0};
    if (place.empty()) return true;

    const std::vector<std::string> parts = Split(place, '+');
    Vec3 cell{0}, offset{0};
    const bool hasCell = TryParseAddress(parts[0], cell);
    const bool hasOffset = parts.size() == 1 || TryParseCoords(parts[1], offset);
    location += cell + offset;
    return hasCell && hasOffset;
}

bool TimelineSheet::TryParseAddress(std::string_view place, Vec3& position)
{
    position = {0, 0, -1};
    if (place.empty() || !IsMadeOf(place.substr(1), "0123456789")) return false;
    const char letter = ToUpper(place).front();
    const std::optional<int> row = ParseInt(place.substr(1));
    if (letter < 'A' || letter > 'Z' || !row) return false;

    position = {(static_cast<float>(letter - 'A') + 0.5f) * cellSize, -(static_cast<float>(*row) - 0.5f) * cellSize, 0};
    return true;
}

bool TimelineSheet::TryParseCoords(std::string_view place, Vec3& position)
{
    position = Vec3(0);
    if (!place.starts_with('(') || !place.ends_with(')')) return false;
    std::vector<std::string> numbers = Split(place.substr(1, place.size() - 2), ':');
    if (numbers.size() == 2) numbers.emplace_back();
    if (numbers.size() != 3) return false;

    const std::optional<int> x = ParseOffset(numbers[0]), y = ParseOffset(numbers[1]);
    const std::optional<float> z = ParseDepth(numbers[2]);
    if (!x || !y || !z) return false;
    position = {static_cast<float>(*x) * offsetUnit, -static_cast<float>(*y) * offsetUnit, *z};
    return true;
}

void TimelineSheet::SetColumnNames(const SheetRow& names)
{
    for (SheetColumn* column : {&event, &delay, &duration, &actor, &place, &arg, &text, &textModifier}) {
        column->Locate(names);
    }
}

void TimelineSheet::AddRow(const SheetRow& row)
{
    const std::vector<std::string> args = arg.Words(row);
    data.push_back({.ev = event.Text(row),
                    .delay = ParseDelay(delay.Cell(row)),
                    .duration = ParseDuration(duration.Cell(row)),
                    .actors = actor.Words(row),
                    .places = place.Words(row),
                    .args = {args.begin(), args.end()},
                    .text = text.Text(row),
                    .textModifier = textModifier.Text(row)});
}

} // namespace qs
