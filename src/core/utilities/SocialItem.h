#pragma once

#include <string>

namespace Core {

// A store or social id per platform; this build uses the Android one.
struct SocialItem {
  std::string IosID;
  std::string AndroidID;

  const std::string& ID() const { return AndroidID; }
};

}  // namespace Core
