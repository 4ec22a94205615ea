#pragma once

namespace Platform {

// Routes what the libraries below SDL print on their own into the engine's log as
// plain Log messages, which stay off the console unless info is echoed: SDL's log,
// ALSA's error messages (eight lines at every start on a machine without a sound
// card) and the Wayland client's (a line when there is no display). The libraries
// that SDL loads itself are reached the same way SDL reaches them, by name at run
// time, so none is needed to build. Call once at start, before SDL is initialised.
void RouteLibraryMessages();

}  // namespace Platform
