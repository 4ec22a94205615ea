/*
 * Takes the program from its raw arguments to an exit code. The steps that only print or draw a
 * chart return early; a game run then stores its options, chooses and locks the data folder, seeds
 * the random numbers and starts a driver, in that order.
 */
#include "app/Program.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/Bootstrap.h"
#include "app/HeadlessDriver.h"
#include "app/Options.h"
#include "app/QuitSignal.h"
#include "app/WindowDriver.h"
#include "app/bot/BotRun.h"
#include "platform/engine/LibraryLog.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DataFolderLock.h"

namespace App {

int RunProgram(int argc, char** argv) {
  // With argc of 0 there is no program name to skip, and the range stays empty.
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const ParsedOptions parsed = ParseOptions(arguments);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "ovrelux: %s\nTry 'ovrelux --help'.\n", parsed.error.c_str());
    return 2;
  }
  const Options& options = parsed.options;
  if (options.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  // Returns before the folder is locked here. ParseOptions has made sure that chartFrom is not
  // empty in this case.
  if (options.bot.empty() && !options.chart.empty()) return Bot::DrawChartOnly(options);
  SetCurrentOptions(options);
  Platform::Debug::SetMainThread();
  Platform::RouteLibraryMessages();
  // Before anything reads or writes the data folder: another game may be using it.
  if (!options.dataDir.empty()) Platform::DataFolder::Set(options.dataDir);
  if (const std::string refused = Platform::DataFolderLock::Acquire(Platform::DataFolder::Get());
      !refused.empty()) {
    std::fprintf(stderr, "ovrelux: %s; this game stops.\n", refused.c_str());
    return 1;
  }
  if (options.seed) {
    Platform::Random::InitState(*options.seed);
  } else {
    Platform::Random::InitFromEntropy();
  }
  InstallQuitSignalHandlers();
  StartWorkAhead();
  // Bot runs also take the headless branch, since ParseOptions refuses --bot without --headless.
  return options.headless ? HeadlessDriver(CurrentOptions()).Run()
                          : WindowDriver(CurrentOptions()).Run();
}

}  // namespace App
