/*
 * Looks the server binary up anew on each call; a variable naming a missing path falls through to
 * the build's.
 */
#include "support/BackendProcess.h"

namespace TestSupport {

std::string BackendProcess::Binary() {
  const char* path = std::getenv("OVRELUX_BACKEND_BINARY");
  if (path && *path && std::filesystem::exists(path)) return path;
#ifdef OVRELUX_BACKEND_BUILT
  if (std::filesystem::exists(OVRELUX_BACKEND_BUILT)) return OVRELUX_BACKEND_BUILT;
#endif
  return {};
}

}  // namespace TestSupport
