#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text helpers. None of them depends on the system's locale; letter case is ASCII only.
namespace qs {

/// Keeps empty pieces: "a,,b" has three, and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
/// The runs between white space.
std::vector<std::string> SplitWords(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

/// None unless the whole text, white space around it aside, is a number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

} // namespace qs
