#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qs {

/// A tree for weighted random choice: a leaf holds a text, a group holds further expressions.
class RandomExpr {
public:
    using Group = std::vector<RandomExpr>;

    RandomExpr(std::string text, float weight) : content(std::move(text)), weight(weight), baseWeight(weight) {}
    RandomExpr(Group group, float weight) : content(std::move(group)), weight(weight), baseWeight(weight) {}

    /// Does nothing to a leaf.
    void Add(RandomExpr child);
    /// Makes each weight a share of its group's total. Call it on the root, with 0, once the tree is built.
    void Normalize(float sum);
    /// Empty for a group without members.
    std::string Random() const;
    std::string ToString() const;

    float Weight() const { return weight; }
    float BaseWeight() const { return baseWeight; }

private:
    std::variant<std::string, Group> content;
    float weight, baseWeight;
};

/// Reads an expression from its text form, such as "2*apple (pear 50%plum)".
namespace RandomExprParser {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

RandomExpr Parse(std::string_view text);
/// A list of keys with values has no text form of its own yet, so it gives no tree.
std::optional<RandomExpr> ParseKeyValueList(std::string_view list);

} // namespace RandomExprParser
} // namespace qs
