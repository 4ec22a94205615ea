#pragma once

#include <optional>
#include <string>

namespace Platform {

// The id of this machine's local time zone, as the system names it ("Europe/Berlin",
// "UTC"): $TZ when it is set (a leading ':' and a zoneinfo folder are taken off), else
// the first line of /etc/timezone, else the zone /etc/localtime links to. Nothing when
// none of them names a zone.
class LocalTimeZone {
 public:
  static std::optional<std::string> Id();
};

}  // namespace Platform
