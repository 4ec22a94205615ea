/*
 * Records SIGINT or SIGTERM in a flag of a type that a signal handler may write.
 */
#include "app/QuitSignal.h"

#include <csignal>

namespace App {

namespace {
volatile std::sig_atomic_t quitSignal = 0;
extern "C" void OnQuitSignal(int) { quitSignal = 1; }
}  // namespace

void InstallQuitSignalHandlers() {
  std::signal(SIGINT, OnQuitSignal);
  std::signal(SIGTERM, OnQuitSignal);
}

bool QuitSignalReceived() { return quitSignal != 0; }

}  // namespace App
