/*
 * Reads JSON text in one pass under limits on size, depth and container length, either building a
 * value or only judging the text. Both public functions go through Read, which tests the byte
 * length and then lets nlohmann's SAX parser drive a BoundedReader. An event handler returns true
 * to go on or false to stop the parse. Open objects and arrays sit on a stack of levels, and a new
 * value is counted in the innermost one before it is stored there.
 */
#include "platform/JsonInput.h"

#include <unordered_set>
#include <utility>
#include <vector>

namespace Platform {
namespace {

using Json = nlohmann::json;

// Receives the parser's events (nlohmann's SAX interface) and checks the limits at
// each; when `build` is set it also assembles the value. The parser itself keeps
// no recursion, so neither does anything here.
class BoundedReader {
 public:
  BoundedReader(const JsonLimits& limits, bool build) : limits_(limits), build_(build) {}

  bool null() { return Value(Json(nullptr)); }
  bool boolean(bool value) { return Value(Json(value)); }
  bool number_integer(Json::number_integer_t value) { return Value(Json(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return Value(Json(value)); }
  bool number_float(Json::number_float_t value, const Json::string_t&) {
    return Value(Json(value));
  }
  bool string(Json::string_t& value) { return Value(Json(std::move(value))); }
  bool binary(Json::binary_t&) { return Fail("binary values are not JSON"); }

  bool start_object(std::size_t) { return Open(Json::object(), true); }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(Json::array(), false); }
  bool end_array() { return Close(); }

  bool key(Json::string_t& name) {
    // The parser reports a key only inside an object, so an innermost level exists here.
    Level& level = levels_.back();
    if (build_ ? level.container->contains(name) : !level.Remember(name)) {
      return Fail("the member \"" + Shown(name) + "\" appears twice in one object");
    }
    // The value arrives in a later event; Count then uses this name to place it.
    if (build_) pendingKey_ = std::move(name);
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
    // nlohmann's message names the token; only its kind and place are kept.
    std::string what = e.what();
    if (const auto colon = what.rfind(": "); colon != std::string::npos)
      what = what.substr(colon + 2);
    error_ = "not valid JSON at byte " + std::to_string(position) + " (" + what + ")";
    return false;
  }

  const std::string& Error() const { return error_; }
  // Leaves root_ moved-from, so Read calls it once, after the parse has succeeded.
  Json TakeRoot() { return std::move(root_); }

 private:
  struct Level {
    // While building, points into the tree under root_; otherwise at one of the two marks. A
    // parent array gets no new element while its child is open, so no reallocation can leave this
    // pointer dangling.
    Json* container = nullptr;
    std::size_t count = 0;
    // The member names seen so far, when nothing is built: a few in a list, many in
    // a set.
    std::vector<std::string> few;
    std::unordered_set<std::string> many;

    // False when the name was seen before.
    bool Remember(std::string& name) {
      constexpr std::size_t kFew = 16;
      if (few.size() < kFew) {
        for (const std::string& seen : few) {
          if (seen == name) return false;
        }
        few.push_back(std::move(name));
        return true;
      }
      // Reached first by the 17th name, which finds the list full: the 16 names are copied into
      // the set once, and later lookups use the set alone.
      if (many.empty()) many.insert(few.begin(), few.end());
      return many.insert(std::move(name)).second;
    }
  };

  static std::string Shown(const std::string& name) {
    constexpr std::size_t kLongest = 60;
    return name.size() <= kLongest ? name : name.substr(0, kLongest) + "...";
  }

  bool Fail(std::string what) {
    error_ = std::move(what);
    return false;
  }

  // Counts one more element in the innermost container; where it goes when building.
  bool Count(Json** slot) {
    // Only the top-level value arrives with no container open, and it counts towards no limit on
    // members.
    if (levels_.empty()) {
      *slot = &root_;
      return true;
    }
    Level& level = levels_.back();
    if (++level.count > limits_.maxContainerSize) {
      return Fail("more than " + std::to_string(limits_.maxContainerSize) + " " +
                  (level.container && level.container->is_array() ? "elements in one array"
                                                                  : "members in one object"));
    }
    // The slot stays null when nothing is built; Value and Open then leave it alone.
    if (!build_) return true;
    Json& container = *level.container;
    if (container.is_array()) {
      container.push_back(Json());
      *slot = &container.back();
    } else {
      *slot = &container.get_ref<Json::object_t&>()
                   .emplace(std::move(pendingKey_), Json())
                   .first->second;
    }
    return true;
  }

  bool Value(Json value) {
    Json* slot = nullptr;
    if (!Count(&slot)) return false;
    if (build_) *slot = std::move(value);
    return true;
  }

  bool Open(Json empty, bool isObject) {
    // The levels on the stack are the containers still open, so the new one lies one deeper. With
    // maxDepth 2, the text [[[ is refused at its third bracket.
    if (levels_.size() + 1 > limits_.maxDepth) {
      return Fail("nested deeper than " + std::to_string(limits_.maxDepth) + " levels");
    }
    Json* slot = nullptr;
    if (!Count(&slot)) return false;
    Level level;
    if (build_) {
      *slot = std::move(empty);
      level.container = slot;
    } else {
      // Only the kind is needed to name the container in a message.
      level.container = isObject ? &objectMark_ : &arrayMark_;
    }
    levels_.push_back(std::move(level));
    return true;
  }

  bool Close() {
    levels_.pop_back();
    return true;
  }

  // Held by reference, so the limits must outlive the reader; Read keeps the reader local for the
  // length of one call.
  const JsonLimits& limits_;
  bool build_;
  std::vector<Level> levels_;
  std::string pendingKey_;
  Json root_;
  Json objectMark_ = Json::object();
  Json arrayMark_ = Json::array();
  std::string error_;
};

// Returns the reason for a refusal, or an empty string when the text passes. The output is written
// only on success, and the check without building passes null for it.
std::string Read(std::string_view text, const JsonLimits& limits, bool build, Json* out) {
  if (text.size() > limits.maxBytes) {
    return "longer than " + std::to_string(limits.maxBytes) + " bytes";
  }
  BoundedReader reader(limits, build);
  const bool ok = Json::sax_parse(text, &reader);
  if (!ok) return reader.Error().empty() ? "not valid JSON" : reader.Error();
  if (out) *out = reader.TakeRoot();
  return {};
}

}  // namespace

Json ParseJsonInput(std::string_view text, const JsonLimits& limits) {
  Json value;
  if (std::string error = Read(text, limits, true, &value); !error.empty()) {
    throw JsonInputError(error);
  }
  return value;
}

std::string CheckJsonInput(std::string_view text, const JsonLimits& limits) {
  return Read(text, limits, false, nullptr);
}

}  // namespace Platform
