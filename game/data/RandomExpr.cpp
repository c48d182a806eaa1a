#include "game/data/RandomExpr.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "game/core/JsonValues.h"

#include <fmt/format.h>

namespace qs {

void RandomExpr::Add(RandomExpr child)
{
    if (Group* group = std::get_if<Group>(&content)) group->push_back(std::move(child));
}

void RandomExpr::Normalize(float sum)
{
    if (sum != 0) weight = baseWeight / sum;
    Group* group = std::get_if<Group>(&content);
    if (!group) return;

    float total = 0;
    for (const RandomExpr& child : *group) total += child.baseWeight;
    for (RandomExpr& child : *group) child.Normalize(total);
}

std::string RandomExpr::Random() const
{
    const Group* group = std::get_if<Group>(&content);
    if (!group) return std::get<std::string>(content);
    if (group->empty()) return {};

    const float draw = qs::Random::Value();
    float total = 0;
    for (const RandomExpr& child : *group) {
        total += child.weight;
        if (total >= draw) return child.Random();
    }
    return group->back().Random();
}

std::string RandomExpr::ToString() const
{
    const std::string prefix = weight == 1 ? "" : C::FloatText(weight) + "*";
    const Group* group = std::get_if<Group>(&content);
    if (!group) return prefix + std::get<std::string>(content);

    std::vector<std::string> children;
    for (const RandomExpr& child : *group) children.push_back(child.ToString());
    return prefix + "(" + Join(children, " ") + ")";
}

namespace RandomExprParser {

namespace {

constexpr std::string_view digits = "0123456789";
constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_";
constexpr std::string_view openingBrackets = "([{", closingBrackets = ")]}";
/// Reading, normalising and freeing a group recurse; no honest cell comes near this.
constexpr int maxDepth = 64;

class Parser {
public:
    explicit Parser(std::string_view text) : text(text) {}

    RandomExpr::Group List()
    {
        RandomExpr::Group list;
        for (TakeAll(" \t\n"); position < text.size(); TakeAll(" \t\n")) {
            std::optional<RandomExpr> expression = Expression();
            if (!expression) break;
            list.push_back(std::move(*expression));
        }
        if (list.empty()) FailEmpty();
        return list;
    }

private:
    std::optional<RandomExpr> Expression()
    {
        const float weight = Weight();
        if (position == text.size()) FailEmpty();

        if (const std::size_t kind = openingBrackets.find(text[position]); kind != text.npos) {
            if (++depth > maxDepth) throw Error(fmt::format("Brackets nested too deeply @{}", position));
            ++position;
            RandomExpr group(List(), weight);
            --depth;
            if (Take(closingBrackets[kind])) return group;
            throw Error(
                fmt::format("No matching brackets {}{} @{}", openingBrackets[kind], closingBrackets[kind], position));
        }
        const std::string word = TakeAll(letters);
        return word.empty() ? std::nullopt : std::optional(RandomExpr(word, weight));
    }

    float Weight()
    {
        std::string number = TakeAll(digits);
        if (Take('.')) {
            number += '.' + TakeAll(digits);
            Take('f');
        }
        if (number.empty()) return 1;
        const float value = ParseFloat(number).value_or(0) / (Take('%') ? 100.0f : 1.0f);
        Take('*');
        return value;
    }

    bool Take(char wanted)
    {
        const bool isNext = position < text.size() && text[position] == wanted;
        position += isNext;
        return isNext;
    }

    std::string TakeAll(std::string_view characters)
    {
        const std::size_t start = position;
        position = std::min(text.find_first_not_of(characters, position), text.size());
        return std::string(text.substr(start, position - start));
    }

    [[noreturn]] void FailEmpty() const { throw Error(fmt::format("Empty @{}", position)); }

    std::string_view text;
    std::size_t position = 0;
    int depth = 0;
};

} // namespace

RandomExpr Parse(std::string_view text)
{
    RandomExpr root(Parser(text).List(), 1);
    root.Normalize(0);
    return root;
}

std::optional<RandomExpr> ParseKeyValueList(std::string_view /*list*/) { return std::nullopt; }

} // namespace RandomExprParser
} // namespace qs
