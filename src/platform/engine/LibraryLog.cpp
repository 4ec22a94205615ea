/*
 * Passes what SDL, ALSA and the Wayland client would print themselves on to Debug::Log, each with
 * its source in front. RouteLibraryMessages installs one callback per library: SDL's through its
 * own API, the other two through setters looked up by name at run time. The printf-style callbacks
 * format their text first, and all three end in LogLine.
 */
#include "platform/engine/LibraryLog.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/engine/Log.h"

namespace Platform {
namespace {

// Debug::Write prints its own newline, so the library's trailing ones are cut: "no card\r\n" is
// logged as "no card".
void LogLine(const char* source, std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  Debug::Log(std::string(source) + ": " + text);
}

__attribute__((format(printf, 2, 0))) void LogFormatted(const char* source, const char* format,
                                                        std::va_list arguments) {
  char line[1024];
  // At most 1023 characters and the terminator fit; a longer message is logged cut short.
  std::vsnprintf(line, sizeof line, format, arguments);
  LogLine(source, line);
}

void SdlMessage(void*, int, SDL_LogPriority, const char* message) { LogLine("SDL", message); }

__attribute__((format(printf, 5, 6))) void AlsaMessage(const char* file, int line,
                                                       const char* function, int,
                                                       const char* format, ...) {
  char where[256];
  std::snprintf(where, sizeof where, "ALSA %s:%d (%s)", file != nullptr ? file : "?", line,
                function != nullptr ? function : "?");
  std::va_list arguments;
  va_start(arguments, format);
  LogFormatted(where, format, arguments);
  va_end(arguments);
}

__attribute__((format(printf, 1, 0))) void WaylandMessage(const char* format,
                                                          std::va_list arguments) {
  LogFormatted("Wayland", format, arguments);
}

// The handle stays open for the whole run, so that the library SDL loads later by
// the same name is this one, with the handler set.
template <class Setter, class Handler>
void SetHandler(const char* library, const char* setter, Handler handler) {
  void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return;  // SDL will not find it either
  // A library without this symbol keeps its own handler. The cast is unchecked, so Setter must
  // match the C function's real signature.
  if (void* symbol = dlsym(handle, setter)) reinterpret_cast<Setter>(symbol)(handler);
}

}  // namespace

void RouteLibraryMessages() {
  SDL_LogSetOutputFunction(SdlMessage, nullptr);
  using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  SetHandler<int (*)(AlsaHandler)>("libasound.so.2", "snd_lib_error_set_handler",
                                   static_cast<AlsaHandler>(AlsaMessage));
  using WaylandHandler = void (*)(const char*, std::va_list);
  SetHandler<void (*)(WaylandHandler)>("libwayland-client.so.0", "wl_log_set_handler_client",
                                       static_cast<WaylandHandler>(WaylandMessage));
}

}  // namespace Platform
