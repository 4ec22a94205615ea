/*
 * Checks links, starts a separate opener process for them, and moves text to and from the
 * clipboard. An allowed link is recorded first and then handed to the opener, whose exit a
 * detached thread watches; failures come back through the main-thread queue. The record, the
 * opener's name and the clipboard text live in servicesState. Without SDL video the clipboard
 * stays in memory, and links are only recorded unless an opener was named.
 */
#include "platform/services/Links.h"

#include <SDL2/SDL.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/services/ServicesState.h"

namespace Platform {
namespace {

ServicesState::Links& Current() { return servicesState.links; }

bool HasWindow() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

bool StartsWithScheme(std::string_view url, std::string_view scheme) {
  if (url.size() <= scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  }
  return true;
}

bool IsPlainWord(std::string_view url) {
  for (const char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    // The unsigned value puts UTF-8 bytes at 0x80 and above, so they are refused along with DEL
    // (0x7F).
    if (byte <= 0x20 || byte >= 0x7F || c == '"' || c == '<' || c == '>') return false;
  }
  return true;
}

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  // Folders often carry the execute bit as well, so the regular-file test is what keeps them out.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

// The opener's file: `program` itself when it names a path, else the first
// executable file of that name in PATH; empty when there is none.
std::string FindProgram(const std::string& program) {
  if (program.find('/') != std::string::npos) return IsExecutableFile(program) ? program : "";
  const char* path = std::getenv("PATH");
  std::string_view rest = path != nullptr ? path : "";
  // Walks PATH entry by entry: "/usr/bin::/bin" tries /usr/bin, skips the empty entry (which would
  // otherwise mean the current folder), then tries /bin. The last entry has no colon and ends the
  // search.
  while (true) {
    const std::size_t colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    if (!folder.empty()) {
      const std::string candidate = std::string(folder) + "/" + program;
      if (IsExecutableFile(candidate)) return candidate;
    }
    if (colon == std::string_view::npos) return "";
    rest.remove_prefix(colon + 1);
  }
}

// Logs why on the main thread, then tells the caller there.
void ReportNoProgram(std::string why, std::function<void()> noProgram) {
  MainThreadQueue::Post([why = std::move(why), noProgram = std::move(noProgram)] {
    Debug::LogWarning("No program could open a link: " + why);
    if (noProgram) noProgram();
  });
}

// Starts the opener with the link and watches its exit off the main thread.
bool StartOpener(const std::string& program, const std::string& link,
                 std::function<void()> noProgram) {
  const std::string file = FindProgram(program);
  if (file.empty()) {
    ReportNoProgram(program + " is not installed.", std::move(noProgram));
    return false;
  }
  // argv needs writable char pointers, so both strings are copied; they must outlive the spawn
  // call.
  std::string name = program;
  std::string argument = link;
  char* argv[] = {name.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawn returns the error number itself, and it does no PATH search, which is why `file`
  // is already resolved.
  if (const int error = ::posix_spawn(&pid, file.c_str(), nullptr, nullptr, argv, environ);
      error != 0) {
    ReportNoProgram(program + " could not be started.", std::move(noProgram));
    return false;
  }
  // The thread may outlive this call, so it captures copies and never a reference to a local.
  std::thread([pid, program, noProgram = std::move(noProgram)]() mutable {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(Links::kOpenerAnswerSeconds);
    int status = 0;
    bool answered = false;
    while (true) {
      // With WNOHANG this gives 0 while the opener still runs, its pid once it has ended, and -1
      // on an error.
      const pid_t done = ::waitpid(pid, &status, WNOHANG);
      if (done == pid) {
        answered = true;
        break;
      }
      if (done < 0) return;  // reaped elsewhere: nothing to tell
      if (std::chrono::steady_clock::now() >= deadline) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!answered) {
      ::waitpid(pid, &status, 0);  // reaps it whenever it ends
      return;
    }
    // An opener ended by a signal fails WIFEXITED and is reported just like a non-zero exit.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    ReportNoProgram(program + " found none for it.", std::move(noProgram));
  }).detach();
  // True means only that the opener started; a later failure is told through noProgram alone.
  return true;
}

}  // namespace

bool Links::IsAllowed(std::string_view url, LinkSchemes schemes) {
  if (!IsPlainWord(url)) return false;
  if (StartsWithScheme(url, "https://") || StartsWithScheme(url, "http://")) return true;
  return schemes == LinkSchemes::WebAndMail && StartsWithScheme(url, "mailto:");
}

bool Links::Open(std::string_view url, LinkSchemes schemes, std::function<void()> noProgram) {
  if (!IsAllowed(url, schemes)) {
    Debug::LogWarning(
        std::string("A link was not opened: only ") +
        (schemes == LinkSchemes::WebAndMail ? "https, http and mailto" : "https and http") +
        " links without spaces or control characters are opened.");
    return false;
  }
  const std::string link(url);
  // Recorded before the start, so Opened also lists links whose opener then fails.
  Current().opened.push_back(link);
  const std::string& program = Current().openerProgram;
  if (program.empty() && !HasWindow()) return true;
  return StartOpener(program.empty() ? kOpenerProgram : program, link, std::move(noProgram));
}

void Links::SetOpenerProgram(std::string program) { Current().openerProgram = std::move(program); }

const std::vector<std::string>& Links::Opened() { return Current().opened; }

void Links::ResetStatics() {
  Current().opened.clear();
  Current().openerProgram.clear();
}

bool Clipboard::SetText(std::string_view text) {
  // The stored copy also supplies the terminating null that SDL needs and a string_view may lack.
  Current().clipboard = std::string(text);
  if (!HasWindow()) return true;
  if (SDL_SetClipboardText(Current().clipboard.c_str()) != 0) {
    Debug::LogWarning(std::string("The clipboard could not be set: ") + SDL_GetError());
    return false;
  }
  return true;
}

std::string Clipboard::GetText() {
  if (HasWindow() && SDL_HasClipboardText() == SDL_TRUE) {
    char* text = SDL_GetClipboardText();
    std::string copy = text != nullptr ? text : "";
    // SDL allocated the text, so SDL must free it, after the copy is made.
    SDL_free(text);
    return copy;
  }
  return Current().clipboard;
}

void Clipboard::ResetStatics() { Current().clipboard.clear(); }

}  // namespace Platform
