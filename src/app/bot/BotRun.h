#pragma once

#include "app/Options.h"
#include "app/bot/PlayerBot.h"
#include "app/bot/ProgressionReport.h"

namespace App::Bot {

// Plays the registered game headless with a player bot for `hours` of frames at
// `frameTime` seconds each, from whatever save the data folder holds, and returns its
// report. Progress goes to the standard error once per simulated hour when `progress`
// is set.
ProgressionReport PlayHours(Strategy strategy, double hours, double frameTime, bool progress);

// The --bot run of the headless driver: plays, then writes the report (--report), the
// chart of this run and of the --chart-from reports (--chart), and the summary on the
// standard output. Returns the exit code.
int RunBot(const Options& options);

// The chart-only run (--chart without --bot). Returns the exit code.
int DrawChartOnly(const Options& options);

}  // namespace App::Bot
