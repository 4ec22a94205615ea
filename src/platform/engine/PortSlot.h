#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/StaticRegistry.h"

namespace Platform {

// Where a layer keeps the ports it reaches later layers through: a struct of its own
// interfaces and openers (`Ports`, with a static `StandIns()`), which the app hands
// over once at start. Until then, and again after the tests' reset of the statics,
// the layer uses its stand-ins, made at the first use.
template <class Ports>
class PortSlot {
 public:
  static const Ports& Current() {
    auto& slot = Slot();
    if (!slot) slot = Ports::StandIns();
    return *slot;
  }

  static void Install(Ports ports) { Slot() = std::move(ports); }

 private:
  static std::optional<Ports>& Slot() {
    static std::optional<Ports> slot;
    // Registered at the first use, so a reset registered after it runs after it.
    static const bool registered = StaticRegistry::Register([] { Slot().reset(); });
    (void)registered;
    return slot;
  }
};

// Adds `name` to `missing` when `port` is empty (a null pointer, an empty function or
// template).
template <class Port>
void NoteIfEmpty(std::vector<std::string>& missing, std::string_view name, const Port& port) {
  if (!port) missing.emplace_back(name);
}

}  // namespace Platform
