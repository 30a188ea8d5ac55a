#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The shortest text that reads back as the same number: "." in every locale, and no trailing ".0".
std::string NumberText(float value);
std::string NumberText(double value);
std::string NumberText(int value);

/// The whole text as one number; white space around it and a leading "+" are allowed. Never NaN or infinite.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

std::string_view Trimmed(std::string_view text);
/// ASCII letters only; everything else stays as it is.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// Upper case for the Latin, Greek and Cyrillic alphabets, the same on every device whatever its language. Game and
/// server build a name's registry id with it.
std::string UpperCaseName(std::string_view name);

bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// The pieces between separators, empty ones included. An empty text has no pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The first `count` characters of UTF-8 text, never cutting one in half.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

/// Percent-encodes all but letters, digits and "-_.~".
std::string EscapeUrl(std::string_view text);

}  // namespace engine
