#pragma once

#include <filesystem>

namespace TestSupport {

// The checkout the tests were built from (its tests/data, content and docs).
std::filesystem::path SourceTree();

}  // namespace TestSupport
