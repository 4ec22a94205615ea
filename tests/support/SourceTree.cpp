#include "support/SourceTree.h"

namespace TestSupport {

// OVRELUX_SOURCE_DIR is defined for this file alone, so that the other test files
// compile the same in every checkout.
std::filesystem::path SourceTree() { return OVRELUX_SOURCE_DIR; }

}  // namespace TestSupport
