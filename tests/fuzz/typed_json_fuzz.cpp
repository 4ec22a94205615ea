// The typed JSON reader: the first byte picks one of the game's record types, the rest
// is JSON text read as it. Whatever reads must write, and the written text must read
// back into a record that writes the same text.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/json/JsonSerializationFunctions.h"
#include "support/FuzzCheck.h"

namespace {

template <class T>
void ReadWriteRead(std::string_view text) {
  T first;
  try {
    first = Core::JsonSerializationFunctions::Deserialize<T>(text);
  } catch (const Core::JsonSerializationError&) {
    return;
  }
  std::string written;
  try {
    written = Core::JsonSerializationFunctions::Serialize(first);
  } catch (const Core::JsonSerializationError& error) {
    FuzzSupport::Broken(std::string(T::kTypeName) + " read but cannot be written: " + error.what());
  }
  try {
    const T second = Core::JsonSerializationFunctions::Deserialize<T>(written);
    if (Core::JsonSerializationFunctions::Serialize(second) != written) {
      FuzzSupport::Broken(std::string(T::kTypeName) + " writes differently once read back");
    }
  } catch (const Core::JsonSerializationError& error) {
    FuzzSupport::Broken(std::string(T::kTypeName) +
                        " written text cannot be read: " + error.what());
  }
}

template <class... Types>
void ReadAs(std::size_t index, std::string_view text, Core::TypeList<Types...>) {
  std::size_t i = 0;
  ((i++ == index ? ReadWriteRead<Types>(text) : void()), ...);
}

template <class... Types>
constexpr std::size_t CountOf(Core::TypeList<Types...>) {
  return sizeof...(Types);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t index = data[0] % CountOf(Core::KnownRecordTypes{});
  ReadAs(index, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1),
         Core::KnownRecordTypes{});
  return 0;
}
