#pragma once

namespace App {

// SIGINT and SIGTERM end a run cleanly: the drivers see the flag between frames and
// quit as if the window had been closed.
void InstallQuitSignalHandlers();
bool QuitSignalReceived();

}  // namespace App
