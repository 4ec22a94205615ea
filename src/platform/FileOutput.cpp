/*
 * Appends bytes to a file through POSIX calls and reports the result as a value. The path is
 * opened first and then judged by its descriptor, so the type and size checked belong to the very
 * file written. Both checks come before the first write.
 */
#include "platform/FileOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Platform {
namespace {

FileOutput Failure(std::string reason) {
  FileOutput result;
  result.outcome = FileOutput::Outcome::Failed;
  result.reason = std::move(reason);
  return result;
}

std::string ErrnoReason(const char* what, int error) {
  return std::string(what) + " (" + std::strerror(error) + ")";
}

}  // namespace

FileOutput FileOutput::Append(const std::filesystem::path& path, std::string_view bytes,
                              std::size_t maxFileBytes) {
  // Non-blocking: a named pipe without a reader fails the open (ENXIO) instead of
  // waiting for one.
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
  if (fd < 0) {
    // Copied at once, as later library calls may overwrite errno.
    const int error = errno;
    if (error == ENXIO) return Failure("it is a named pipe, not a file");
    if (error == EISDIR) return Failure("it is a folder, not a file");
    return Failure(ErrnoReason("it cannot be opened", error));
  }
  // Closes the descriptor on every return below.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } const closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return Failure(ErrnoReason("its type cannot be found", errno));
  if (!S_ISREG(info.st_mode)) return Failure("it is not a regular file");
  // The limit itself is allowed: with 90 bytes present and a limit of 100, 10 more fit, while 11
  // give Full.
  if (static_cast<std::uintmax_t>(info.st_size) + bytes.size() > maxFileBytes) {
    FileOutput full;
    full.outcome = Outcome::Full;
    return full;
  }
  // A write may take only part of the bytes, so the loop resumes at `done`; a later failure leaves
  // the earlier part in the file.
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failure(ErrnoReason("writing it failed", errno));
    done += static_cast<std::size_t>(n);
  }
  return {};
}

}  // namespace Platform
