#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

// Bounds on JSON that comes from outside the program (the save file, the cloud
// copy, content and settings files). They are checked while the text is read,
// before any value is built, so no later step (which may recurse) sees more.
struct JsonLimits {
  std::size_t maxBytes = 0;
  std::size_t maxDepth = 0;          // nesting of objects and arrays; the top level is 1
  std::size_t maxContainerSize = 0;  // members of one object, elements of one array
};

// Saves and their cloud copies: a real save is a few kilobytes, 6 levels deep.
inline constexpr JsonLimits kSaveJsonLimits{16u << 20, 64, 1u << 20};
// Content and settings files shipped with the game.
inline constexpr JsonLimits kContentJsonLimits{4u << 20, 32, 100'000};

// JSON text that is not valid or breaks a limit. The message says what and where
// (the byte offset), never the text itself.
class JsonInputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads JSON text into a value whose objects find members in logarithmic time.
// Refuses (JsonInputError) invalid JSON, a text longer than maxBytes, nesting
// deeper than maxDepth, a container larger than maxContainerSize and a member
// name that appears twice in one object.
nlohmann::json ParseJsonInput(std::string_view text, const JsonLimits& limits);

// The same checks without building anything: empty when the text passes, else
// the reason.
std::string CheckJsonInput(std::string_view text, const JsonLimits& limits);

}  // namespace Platform
