/*
 * Finds the local zone's id by asking the environment, then a text file, then a symbolic link, and
 * stops at the first that gives a name. An empty or unreadable source is passed over without an
 * error.
 */
#include "platform/services/LocalTimeZone.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace Platform {
namespace {

// "/usr/share/zoneinfo/Europe/Berlin" -> "Europe/Berlin"; an id stays as it is.
std::string AfterZoneInfo(std::string text) {
  constexpr std::string_view kFolder = "zoneinfo/";
  if (const auto at = text.rfind(kFolder); at != std::string::npos) {
    text.erase(0, at + kFolder.size());
  }
  return text;
}

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' ||
                           text.back() == '\t')) {
    text.pop_back();
  }
  return text;
}

}  // namespace

std::optional<std::string> LocalTimeZone::Id() {
  if (const char* tz = std::getenv("TZ"); tz != nullptr) {
    std::string id(tz);
    if (id.starts_with(':')) id.erase(0, 1);
    // ":/usr/share/zoneinfo/Europe/Berlin" becomes "Europe/Berlin"; a value of just ":" leaves
    // nothing, and the next source is tried.
    id = AfterZoneInfo(Trimmed(id));
    if (!id.empty()) return id;
  }
  if (std::ifstream file("/etc/timezone"); file) {
    std::string line;
    std::getline(file, line);
    line = Trimmed(line);
    if (!line.empty()) return line;
  }
  std::error_code error;
  const std::filesystem::path target = std::filesystem::read_symlink("/etc/localtime", error);
  if (!error) {
    std::string id = AfterZoneInfo(target.string());
    // An unchanged target had no zoneinfo folder in it, so it is a plain path and not a zone id.
    if (!id.empty() && id != target.string()) return id;
  }
  return std::nullopt;
}

}  // namespace Platform
