#include "platform/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>

#include "platform/storage/DataFolder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) {
  std::string text = "\"";
  text.append(path.string()).append("\"");
  return text;
}

// The holder's process id as the lock file states it, for the message; empty when
// it says none.
std::string HolderOf(int fd) {
  char text[32] = {};
  const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  if (n <= 0) return {};
  std::string pid(text, static_cast<std::size_t>(n));
  while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
  if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) return {};
  return pid;
}

}  // namespace

std::string DataFolderLock::Acquire(const fs::path& folder) {
  // The descriptors stay open, and so the locks held, until the process ends. A
  // second call for a folder already held (in the same process) is answered by it.
  static std::map<fs::path, int> held;
  const fs::path key = fs::absolute(folder).lexically_normal();
  if (held.contains(key)) return {};
  // A folder that cannot be made is reported by the data folder itself.
  if (!DataFolder::CreatePrivateFolder(folder)) return {};
  const fs::path path = folder / kFileName;
  // Non-blocking, not through a link: whatever else is found at the name is refused
  // at once.
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  // Readable by all (it holds a process id only), so that a user who finds one left
  // by another (a run with sudo) still takes the lock through a read-only descriptor.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
  bool writable = fd >= 0;
  if (fd < 0 && (errno == EACCES || errno == EROFS)) {
    fd = ::open(path.c_str(), O_RDONLY | kFlags);  // a lock needs no write access
    // No file, and none can be made: nothing can be written to this folder at all.
    if (fd < 0 && errno == ENOENT) return {};
  }
  const std::string name = "the data folder " + Quoted(folder);
  if (fd < 0) {
    return name + " cannot be locked: its lock file " + Quoted(path) + " cannot be opened (" +
           std::strerror(errno) + ")";
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return name + " cannot be locked: its lock file " + Quoted(path) + " is not a regular file";
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    std::string message;
    message = name;
    if (error == EWOULDBLOCK) {
      message.append(" is in use by another running game");
      if (const std::string holder = HolderOf(fd); !holder.empty()) {
        message.append(" (process ").append(holder).append(")");
      }
    } else {
      message.append(" cannot be locked (").append(std::strerror(error)).append(")");
    }
    ::close(fd);
    return message;
  }
  if (writable) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
      [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
  }
  held.emplace(key, fd);
  return {};
}

}  // namespace Platform
