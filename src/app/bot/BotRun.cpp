/*
 * Plays the game with a PlayerBot and turns the outcome into a CSV, a chart, a summary and an exit
 * code. PlayHours alternates one engine frame with one bot step, and the bot fills the report it
 * was given. RunBot checks the strategy name, plays, then writes the files; DrawChartOnly skips
 * the play and charts stored reports alone. The exit code is 0 on success, 1 for a failed report
 * or chart and 2 for an unknown strategy.
 */
#include "app/bot/BotRun.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/QuitSignal.h"
#include "app/bot/ProgressionChart.h"
#include "core/save/SaveGameController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/render/RenderSystem.h"

namespace App::Bot {

namespace {

using Core::SaveGameController;

// The reports to chart: those named by --chart-from, then `own` when given.
std::vector<ProgressionReport> ChartReports(const Options& options, const ProgressionReport* own) {
  std::vector<ProgressionReport> reports;
  for (const std::string& path : options.chartFrom)
    reports.push_back(ProgressionReport::ReadCsv(path));
  if (own != nullptr) reports.push_back(*own);
  return reports;
}

int WriteChart(const Options& options, const std::vector<ProgressionReport>& reports) {
  const std::string error = DrawProgressionChart(reports, options.chart);
  if (error.empty()) return 0;
  std::fprintf(stderr, "ovrelux: chart %s: %s\n", options.chart.c_str(), error.c_str());
  return 1;
}

}  // namespace

ProgressionReport PlayHours(Strategy strategy, double hours, double frameTime, bool progress) {
  // Nobody looks at the bot's frames (in the game, its tests or its benchmark): the
  // scene is drawn only on demand, so play runs at the simulation's speed.
  Platform::RenderSystem::SetDrawMode(Platform::RenderSystem::DrawMode::OnDemand);
  ProgressionReport report{std::string(StrategyName(strategy))};
  // The bot keeps a reference to the report, so the report is declared first and outlives it.
  PlayerBot bot(strategy, report);
  const auto started = std::chrono::steady_clock::now();
  // The 1e-9 absorbs rounding noise before the ceiling: one hour at 1/60 s stays at 216000 frames,
  // while a real remainder still earns a whole frame.
  const auto frames = static_cast<std::int64_t>(std::ceil(hours * 3600.0 / frameTime - 1e-9));
  const std::int64_t perHour = static_cast<std::int64_t>(std::llround(3600.0 / frameTime));
  for (std::int64_t i = 0; i < frames; ++i) {
    if (QuitSignalReceived()) Platform::Application::Quit();
    // Tested before the frame, so a quit stops play here and the rounds recorded so far are still
    // returned.
    if (Platform::Application::quitRequested()) break;
    Platform::Engine::RunFrame(frameTime);
    bot.Step();
    if (progress && perHour > 0 && (i + 1) % perHour == 0) {
      const double wall =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      const double tier = SaveGameController::savedGame ? SaveGameController::GetHighestTier() : 0;
      std::fprintf(stderr, "bot %s: %.0f h played, %zu rounds, highest tier %.0f, %.1f s wall\n",
                   report.strategy().c_str(), static_cast<double>(i + 1) / perHour,
                   report.rounds().size(), tier, wall);
    }
  }
  return report;
}

int RunBot(const Options& options) {
  const std::optional<Strategy> strategy = ParseStrategy(options.bot);
  if (!strategy) {
    std::fprintf(stderr, "ovrelux: unknown bot strategy '%s'\n", options.bot.c_str());
    return 2;
  }
  const ProgressionReport report = PlayHours(*strategy, options.hours, options.frameTime, true);
  int code = 0;
  try {
    if (!options.report.empty()) report.WriteCsv(options.report);
    if (!options.chart.empty()) code = WriteChart(options, ChartReports(options, &report));
  } catch (const ReportError& error) {
    std::fprintf(stderr, "ovrelux: %s\n", error.what());
    code = 1;
  }
  // Printed even when writing a file failed, so a long play still leaves its result.
  std::fputs(report.Summary().c_str(), stdout);
  return code;
}

int DrawChartOnly(const Options& options) {
  try {
    return WriteChart(options, ChartReports(options, nullptr));
  } catch (const ReportError& error) {
    std::fprintf(stderr, "ovrelux: %s\n", error.what());
    return 1;
  }
}

}  // namespace App::Bot
