/*
 * Stores and reads back payloads in files that prove themselves by a fixed header, a key and a
 * checksum. Both readers go through one opening step that checks the header and length and leaves
 * the descriptor at the payload; they then read it and compare the checksum. Writing builds the
 * same header in front of the payload in a temporary file and renames it into place. Keys come
 * from a SHA-256 digest fed with length-prefixed parts. The folder choice is the shared state
 * here, guarded by a mutex and settled on the first request.
 */
#include "platform/storage/CacheFile.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>

#include "platform/FileInput.h"
#include "platform/engine/Log.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/storage/DataFolder.h"

namespace Platform {

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------
// The folder.

struct FolderState {
  std::mutex mutex;
  std::optional<fs::path> chosen;  // set: this folder (empty: none)
};

// A function-local static is constructed on first use, so the state is ready even when another
// file's static initialiser asks for it.
FolderState& Folder() {
  static FolderState state;
  return state;
}

const bool registered = StaticRegistry::Register([] { CacheFolder::Reset(); });

// With XDG_CACHE_HOME=/var/c the result is /var/c/ovrelux; without it and with HOME=/home/u it is
// /home/u/.cache/ovrelux. When neither is an absolute path the result is empty, which callers take
// as no cache.
fs::path DefaultCacheFolder() {
  // A relative XDG_CACHE_HOME is invalid and ignored, as the XDG base directory rules say.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME");
      xdg != nullptr && *xdg != '\0' && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / "ovrelux";
  }
  if (const char* home = std::getenv("HOME");
      home != nullptr && *home != '\0' && fs::path(home).is_absolute()) {
    return fs::path(home) / ".cache" / "ovrelux";
  }
  return {};
}

// ---------------------------------------------------------------------------------------
// The file: "OVRXCACH", format version (u32), key (32 bytes), payload size (u64),
// payload checksum (u64), payload. Little-endian.

constexpr char kMagic[8] = {'O', 'V', 'R', 'X', 'C', 'A', 'C', 'H'};
constexpr std::uint32_t kFormatVersion = 1;
// 60 bytes: the magic starts at 0, the version at 8, the key at 12, the size at 44, the checksum
// at 52 and the payload at 60. OpenChecked and Write use these offsets as plain numbers, so a
// change of layout has to reach both.
constexpr std::size_t kHeaderSize = 8 + 4 + 32 + 8 + 8;

// Lowest byte first whatever the machine's order: 300 (0x12C) becomes 2C 01 and six zero bytes.
void PutU64(std::uint8_t* out, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint64_t GetU64(const std::uint8_t* in) {
  std::uint64_t value = 0;
  // The cast comes before the shift because a byte is promoted to int, and shifting an int by 32
  // or more is undefined.
  for (int i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
  return value;
}

// One read may return fewer bytes than asked for, so it goes on until `size` is reached. End of
// file before that counts as failure; a size of 0 succeeds without reading.
bool ReadAll(int fd, std::uint8_t* out, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, out + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The largest cache file read: the sprite atlas's pixels (16 MiB) with room to spare.
constexpr std::size_t kMaxFileBytes = 64u << 20;

// Opens `name` in the cache and checks its header against `key`; returns the open
// file and the payload's size and checksum, or nothing. Only a regular file is
// opened (a named pipe in its place never blocks); one that is there but cannot be
// read is reported, and made afresh like a stale one.
std::optional<FileInput::Opened> OpenChecked(std::string_view name, const CacheFile::Key& key,
                                             std::uint64_t& size, std::uint64_t& checksum) {
  const fs::path folder = CacheFolder::Get();
  if (folder.empty()) return std::nullopt;
  const fs::path path = folder / name;
  FileInput::Opened file = FileInput::Open(path, kMaxFileBytes);
  if (!file.Ok()) {
    // A missing file is the normal case of a first run and stays silent; other failures are
    // logged.
    if (file.outcome != FileInput::Outcome::Missing) {
      Debug::LogWarning("The cache file \"" + path.string() + "\" cannot be read: " + file.reason +
                        ". What it holds is made afresh.");
    }
    return std::nullopt;
  }
  std::uint8_t header[kHeaderSize];
  // The version is compared as four separate bytes, 1 0 0 0, which is the little-endian form of
  // kFormatVersion. The first failing test ends the chain, so the header is compared only after it
  // was read in full.
  const bool ok = ReadAll(file.fd(), header, kHeaderSize) && std::memcmp(header, kMagic, 8) == 0 &&
                  header[8] == kFormatVersion && header[9] == 0 && header[10] == 0 &&
                  header[11] == 0 && std::memcmp(header + 12, key.data(), key.size()) == 0;
  size = GetU64(header + 44);
  checksum = GetU64(header + 52);
  // The file's length must match what its header says: a cut-short file is damaged.
  if (!ok || file.size != kHeaderSize + size) return std::nullopt;
  // The descriptor now stands at offset 60, so the caller's next read starts with the payload.
  return file;
}

// ---------------------------------------------------------------------------------------
// The code version.

int FindBuildId(dl_phdr_info* info, std::size_t, void* data) {
  // `data` is the string that CodeVersion passes in; it stays empty when no build id is found.
  auto* out = static_cast<std::string*>(data);
  // The first object listed is the program itself.
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_NOTE) continue;
    // Segment addresses are relative to where the program was loaded, so the load address is added
    // to reach the note in memory.
    const auto* p = reinterpret_cast<const std::uint8_t*>(info->dlpi_addr + segment.p_vaddr);
    const std::uint8_t* end = p + segment.p_memsz;
    while (p + sizeof(ElfW(Nhdr)) <= end) {
      const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(p);
      const std::uint8_t* name = p + sizeof(ElfW(Nhdr));
      // Name and descriptor are each padded to a multiple of 4: a length of 4 stays 4, a length of
      // 5 takes 8 bytes.
      const std::uint8_t* desc = name + ((note->n_namesz + 3) & ~3u);
      // The name length is 4 because it counts the terminating zero of "GNU". The last test keeps
      // the descriptor inside the segment before it is read.
      if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 &&
          std::memcmp(name, "GNU", 4) == 0 && desc + note->n_descsz <= end) {
        static const char* const kHex = "0123456789abcdef";
        // Each byte gives two digits, the high half first: 0xA7 becomes "a7".
        for (std::uint32_t b = 0; b < note->n_descsz; ++b) {
          out->push_back(kHex[desc[b] >> 4]);
          out->push_back(kHex[desc[b] & 15]);
        }
        return 1;
      }
      p = desc + ((note->n_descsz + 3) & ~3u);
    }
  }
  return 1;  // only the program
}

// The fallback identity: checksum and length of the running executable, joined by a slash. It
// reads the whole program file, which is why CodeVersion tries the build id first.
std::string ProgramDigest() {
  const int fd = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  return std::to_string(CacheFile::Checksum(bytes)) + "/" + std::to_string(bytes.size());
}

// ---------------------------------------------------------------------------------------
// xxHash64.

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87u;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Fu;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9u;
constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63u;
constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5u;

// `r` must lie between 1 and 63, since a shift by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }

std::uint64_t Load64(const std::uint8_t* p) {
  std::uint64_t v;
  // Copied rather than read through a cast pointer, because `p` may have any alignment.
  std::memcpy(&v, p, 8);
  return v;  // little-endian machine
}

std::uint32_t Load32(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// Mixes eight input bytes into one accumulator; the multiplications wrap modulo 2^64 by design of
// the hash.
std::uint64_t Round(std::uint64_t acc, std::uint64_t input) {
  acc += input * kPrime2;
  acc = Rotl(acc, 31);
  return acc * kPrime1;
}

std::uint64_t Merge(std::uint64_t acc, std::uint64_t lane) {
  acc ^= Round(0, lane);
  return acc * kPrime1 + kPrime4;
}

}  // namespace

std::filesystem::path CacheFolder::Get() {
  (void)registered;
  FolderState& state = Folder();
  fs::path folder;
  {
    std::lock_guard lock(state.mutex);
    // The environment is looked at on the first request only; later changes to it take effect
    // after Reset.
    if (!state.chosen) state.chosen = DefaultCacheFolder();
    folder = *state.chosen;
  }
  // Creation runs on each call and outside the lock, so a folder deleted during the run is made
  // again, and slow disk work does not hold up other threads at the mutex.
  if (folder.empty() || !DataFolder::CreatePrivateFolder(folder)) return {};
  return folder;
}

void CacheFolder::Set(fs::path folder) {
  FolderState& state = Folder();
  std::lock_guard lock(state.mutex);
  // An empty path is stored as a chosen value, which differs from an unset one: Get then answers
  // "no cache" instead of falling back to the default. A relative path is made absolute now, so a
  // later change of working directory does not move the cache.
  state.chosen = folder.empty() ? fs::path() : fs::absolute(folder).lexically_normal();
}

void CacheFolder::Reset() {
  FolderState& state = Folder();
  std::lock_guard lock(state.mutex);
  state.chosen.reset();
}

CacheFile::KeyBuilder::KeyBuilder() : context_(nullptr) {
  // OpenSSL fully started (its clean-up at exit registered) before anything that
  // uses it from a worker thread registers its own (see AudioClips).
  OPENSSL_init_crypto(OPENSSL_INIT_ADD_ALL_DIGESTS, nullptr);
  context_ = EVP_MD_CTX_new();
  if (context_ == nullptr ||
      EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(context_), EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 cannot start");
  }
}

CacheFile::KeyBuilder::~KeyBuilder() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(context_)); }

CacheFile::KeyBuilder& CacheFile::KeyBuilder::Add(std::string_view part) {
  // The length goes in first: "ab" then "c" feeds 2,"ab",1,"c" while "a" then "bc" feeds
  // 1,"a",2,"bc", so the two keys differ. The cast picks the number overload.
  Add(static_cast<std::uint64_t>(part.size()));
  EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(context_), part.data(), part.size());
  return *this;
}

CacheFile::KeyBuilder& CacheFile::KeyBuilder::Add(std::uint64_t number) {
  std::uint8_t bytes[8];
  PutU64(bytes, number);
  EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(context_), bytes, sizeof bytes);
  return *this;
}

// Ends the digest, so it is to be called once and after the last Add. SHA-256 yields 32 bytes,
// exactly the size of a Key.
CacheFile::Key CacheFile::KeyBuilder::Finish() {
  Key key{};
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(context_), key.data(), &length) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  return key;
}

const std::string& CacheFile::CodeVersion() {
  // Worked out once, on the first call; the language makes concurrent first callers wait for the
  // result.
  static const std::string version = [] {
    std::string id;
    dl_iterate_phdr(FindBuildId, &id);
    if (id.empty()) id = ProgramDigest();
    return std::string(OVRELUX_VERSION) + "+" + id;
  }();
  return version;
}

std::optional<std::vector<std::uint8_t>> CacheFile::Read(std::string_view name, const Key& key) {
  std::uint64_t size = 0, checksum = 0;
  const auto file = OpenChecked(name, key, size, checksum);
  if (!file) return std::nullopt;
  std::vector<std::uint8_t> payload;
  bool ok = false;
  // The size already matches the file's real length and so is bounded by kMaxFileBytes. Running
  // out of memory is treated like a missing file, and the caller makes the payload afresh.
  try {
    payload.resize(size);
    ok = ReadAll(file->fd(), payload.data(), payload.size()) && Checksum(payload) == checksum;
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  if (!ok) return std::nullopt;
  return payload;
}

bool CacheFile::ReadInto(std::string_view name, const Key& key, std::span<std::uint8_t> out) {
  std::uint64_t size = 0, checksum = 0;
  const auto file = OpenChecked(name, key, size, checksum);
  if (!file) return false;
  // A size mismatch is found before anything is read, so `out` is then untouched; a failed read or
  // checksum leaves it partly or wholly overwritten.
  return size == out.size() && ReadAll(file->fd(), out.data(), out.size()) &&
         Checksum(out) == checksum;
}

bool CacheFile::Write(std::string_view name, const Key& key,
                      std::span<const std::uint8_t> payload) {
  const fs::path folder = CacheFolder::Get();
  if (folder.empty()) return false;
  const fs::path file = folder / name;
  // mkstemp replaces the six X in place with a unique ending, so two writers of the same name do
  // not share a temporary file. It lies in the cache folder itself, because rename cannot cross
  // file systems.
  std::string temporary = file.string() + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  std::uint8_t header[kHeaderSize] = {};
  std::memcpy(header, kMagic, 8);
  // Only the lowest version byte is set; the other three are zero from the initialiser.
  header[8] = kFormatVersion;
  std::memcpy(header + 12, key.data(), key.size());
  PutU64(header + 44, payload.size());
  PutU64(header + 52, Checksum(payload));
  const bool written =
      WriteAll(fd, header, kHeaderSize) && WriteAll(fd, payload.data(), payload.size());
  // Closed before the rename and its result checked, as some file systems report a failed write
  // only at close.
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temporary.c_str(), file.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

std::uint64_t CacheFile::Checksum(std::span<const std::uint8_t> bytes) {
  const std::uint8_t* p = bytes.data();
  const std::uint8_t* const end = p + bytes.size();
  std::uint64_t h;
  // Inputs of 32 bytes or more run through four independent lanes of 8 bytes each; shorter ones
  // start from a constant and go straight to the tail steps.
  if (bytes.size() >= 32) {
    std::uint64_t v1 = kPrime1 + kPrime2, v2 = kPrime2, v3 = 0, v4 = 0 - kPrime1;
    const std::uint8_t* const limit = end - 32;
    // For 70 bytes `limit` is offset 38: rounds run at 0 and 32 and stop at 64. The 6 bytes left
    // take no 8-byte step, one 4-byte step and two single-byte steps.
    do {
      v1 = Round(v1, Load64(p));
      v2 = Round(v2, Load64(p + 8));
      v3 = Round(v3, Load64(p + 16));
      v4 = Round(v4, Load64(p + 24));
      p += 32;
    } while (p <= limit);
    h = Rotl(v1, 1) + Rotl(v2, 7) + Rotl(v3, 12) + Rotl(v4, 18);
    h = Merge(h, v1);
    h = Merge(h, v2);
    h = Merge(h, v3);
    h = Merge(h, v4);
  } else {
    h = kPrime5;
  }
  // The length is mixed in, so inputs that differ only in their number of zero bytes start the
  // tail from different values.
  h += bytes.size();
  for (; p + 8 <= end; p += 8) h = Rotl(h ^ Round(0, Load64(p)), 27) * kPrime1 + kPrime4;
  if (p + 4 <= end) {
    h = Rotl(h ^ (static_cast<std::uint64_t>(Load32(p)) * kPrime1), 23) * kPrime2 + kPrime3;
    p += 4;
  }
  for (; p < end; ++p) h = Rotl(h ^ (*p * kPrime5), 11) * kPrime1;
  // The final shifts and multiplications spread each input bit over the whole result.
  h ^= h >> 33;
  h *= kPrime2;
  h ^= h >> 29;
  h *= kPrime3;
  h ^= h >> 32;
  return h;
}

}  // namespace Platform
