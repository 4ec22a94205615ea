/*
 * Reads a file into memory in three steps: open it, check its type, then read until the end or the
 * limit. Each failure returns early through Failure with a fresh result, so bytes read before an
 * error are never handed out, and Descriptor closes the file on whichever path is taken.
 */
#include "platform/FileInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace Platform {
namespace {

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

FileInput Failure(FileInput::Outcome outcome, std::string reason) {
  FileInput result;
  result.outcome = outcome;
  result.reason = std::move(reason);
  return result;
}

// Closes the descriptor when the read is done, whichever way it ends.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

FileInput FileInput::Read(const std::filesystem::path& path, std::size_t maxBytes, Accept accept) {
  // Only regular files are taken without blocking: a pipe opened for reading would
  // wait for a writer.
  const int flags =
      O_RDONLY | O_NOCTTY | O_CLOEXEC | (accept == Accept::RegularFiles ? O_NONBLOCK : 0);
  const Descriptor file{::open(path.c_str(), flags)};
  if (file.fd < 0) {
    return Failure(Outcome::CannotOpen,
                   "it cannot be opened (" + std::string(std::strerror(errno)) + ")");
  }
  struct stat info {};
  // Asks the open descriptor rather than the path, so the type checked belongs to the very file
  // that is read, even if the path is replaced meanwhile.
  if (::fstat(file.fd, &info) != 0) {
    return Failure(Outcome::CannotOpen,
                   "its type cannot be found (" + std::string(std::strerror(errno)) + ")");
  }
  // A folder can be opened for reading, so it has to be refused here in both modes.
  if (S_ISDIR(info.st_mode) || (accept == Accept::RegularFiles && !S_ISREG(info.st_mode))) {
    return Failure(Outcome::NotAFile, "it is " + KindOf(info.st_mode) + ", not a file");
  }
  FileInput result;
  if (S_ISREG(info.st_mode)) {
    // The reported size only saves reallocations and is capped by maxBytes; the loop below
    // enforces the limit on what really arrives.
    result.bytes.reserve(std::min<std::size_t>(
                             static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)), maxBytes) +
                         1);
  }
  char buffer[1 << 16];
  while (true) {
    const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    // A signal interrupted the read before any data came, so it is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      return Failure(Outcome::ReadFailed,
                     "reading it failed (" + std::string(std::strerror(errno)) + ")");
    }
    if (n == 0) return result;
    // Tested before appending: with a limit of 10, ten bytes pass and an eleventh fails.
    if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
      return Failure(Outcome::TooLarge, "it is larger than " + std::to_string(maxBytes) + " bytes");
    }
    result.bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace Platform
