#pragma once

#include <charconv>
#include <optional>
#include <string>

namespace BackendServer {

// A decimal whole number within [min, max] that is the whole text, or nullopt.
inline std::optional<long long> ParseWholeNumber(const std::string& text, long long min,
                                                 long long max) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
    return std::nullopt;
  }
  return value;
}

}  // namespace BackendServer
