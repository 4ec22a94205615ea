/*
 * Opens files under a size limit and reports failures as an outcome with a readable reason. Read
 * and Open share OpenChecked, which opens first and then inspects the descriptor, so the checks
 * apply to the very file that is read. Read collects the bytes and closes the descriptor itself;
 * Open reads nothing and returns a move-only owner of it. The reasons are sentence parts beginning
 * with "it" or "reading it", for a caller to build into a message.
 */
#include "platform/FileInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace Platform {
namespace {

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

// Builds a fresh result, so bytes read before a failure are not handed out.
FileInput Failure(FileInput::Outcome outcome, std::string reason) {
  FileInput result;
  result.outcome = outcome;
  result.reason = std::move(reason);
  return result;
}

std::string LargerThan(std::size_t maxBytes) {
  return "it is larger than " + std::to_string(maxBytes) + " bytes";
}

// Opens `path` without blocking (a pipe opened for reading would wait for a writer
// unless the open is non-blocking) and checks what it is. On failure `outcome` and
// `reason` are set and -1 is returned.
int OpenChecked(const std::filesystem::path& path, std::size_t maxBytes, FileInput::Accept accept,
                FileInput::Outcome& outcome, std::string& reason, struct stat& info) {
  // Other kinds of input are opened blocking, since a non-blocking read of an empty pipe can fail
  // with EAGAIN, which Read would report as a failure.
  const int flags = O_RDONLY | O_NOCTTY | O_CLOEXEC |
                    (accept == FileInput::Accept::RegularFiles ? O_NONBLOCK : 0);
  const int fd = ::open(path.c_str(), flags);
  if (fd < 0) {
    // Saved at once, because later library calls may overwrite errno. ENOTDIR counts as missing
    // too: part of the path is not a folder, so nothing can exist below it.
    const int error = errno;
    outcome = error == ENOENT || error == ENOTDIR ? FileInput::Outcome::Missing
                                                  : FileInput::Outcome::CannotOpen;
    reason = "it cannot be opened (" + std::string(std::strerror(error)) + ")";
    return -1;
  }
  if (::fstat(fd, &info) != 0) {
    outcome = FileInput::Outcome::CannotOpen;
    reason = "its type cannot be found (" + std::string(std::strerror(errno)) + ")";
  } else if (S_ISDIR(info.st_mode) ||
             (accept == FileInput::Accept::RegularFiles && !S_ISREG(info.st_mode))) {
    // Folders are refused whatever `accept` says, as a read-only open of one can succeed.
    outcome = FileInput::Outcome::NotAFile;
    reason = "it is " + KindOf(info.st_mode) + ", not a file";
  } else if (S_ISREG(info.st_mode) && info.st_size > 0 &&
             static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    // Known from its size: nothing of it is read.
    outcome = FileInput::Outcome::TooLarge;
    reason = LargerThan(maxBytes);
  } else {
    // From here the caller owns the descriptor; `outcome` and `reason` keep the values they came
    // with.
    return fd;
  }
  ::close(fd);
  return -1;
}

}  // namespace

FileInput FileInput::Read(const std::filesystem::path& path, std::size_t maxBytes, Accept accept) {
  FileInput result;
  struct stat info {};
  const int fd = OpenChecked(path, maxBytes, accept, result.outcome, result.reason, info);
  if (fd < 0) return result;
  // Closes the descriptor when the read is done, whichever way it ends.
  struct Closer {
    int fd;
    // Also runs when appending to the bytes throws.
    ~Closer() { ::close(fd); }
  } const closer{fd};
  if (S_ISREG(info.st_mode)) {
    // Only a regular file's size is a useful hint; other kinds just grow the string as data comes.
    result.bytes.reserve(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)) + 1);
  }
  char buffer[1 << 16];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal interrupted the read before any data came, so it is simply tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      return Failure(Outcome::ReadFailed,
                     "reading it failed (" + std::string(std::strerror(errno)) + ")");
    }
    if (n == 0) return result;
    // A file that grows while it is read is still held to the limit.
    if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
      return Failure(Outcome::TooLarge, LargerThan(maxBytes));
    }
    // The limit is tested before appending, so `bytes` never exceeds it. With a limit of 100000, a
    // first chunk of 65536 is kept, and a second of 40000 would make 105536 and fails; exactly
    // 100000 passes.
    result.bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

// Leaves -1 in the source, so only one of the two objects closes the descriptor.
FileInput::Opened::Opened(Opened&& other) noexcept
    : outcome(other.outcome),
      size(other.size),
      reason(std::move(other.reason)),
      fd_(std::exchange(other.fd_, -1)) {}

FileInput::Opened& FileInput::Opened::operator=(Opened&& other) noexcept {
  // Without this check, assigning an object to itself would close the descriptor it should keep.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    outcome = other.outcome;
    size = other.size;
    reason = std::move(other.reason);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileInput::Opened::~Opened() {
  if (fd_ >= 0) ::close(fd_);
}

FileInput::Opened FileInput::Open(const std::filesystem::path& path, std::size_t maxBytes) {
  Opened opened;
  struct stat info {};
  opened.fd_ =
      OpenChecked(path, maxBytes, Accept::RegularFiles, opened.outcome, opened.reason, info);
  // The size as it was at opening; the file may change afterwards.
  if (opened.fd_ >= 0) opened.size = static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0));
  return opened;
}

}  // namespace Platform
