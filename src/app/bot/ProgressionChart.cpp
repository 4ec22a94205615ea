/*
 * Draws one or more bot reports into a single PNG with two plots stacked over the same hours axis:
 * survival per round, linear, and credits per hour, logarithmic. A first pass over the rounds
 * fixes the axis ranges. The tier labels are then measured and stacked into rows, because their
 * row count decides where both plots start and how tall the canvas is. Drawing follows in layers:
 * frames and axis labels, then the curves, then the tier markers. A report's position in the list
 * picks its color in the legend, curves and markers alike.
 */
#include "app/bot/ProgressionChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "platform/render/Canvas.h"
#include "platform/render/Color.h"
#include "platform/render/TextLayout.h"

namespace App::Bot {

namespace {

using Platform::Canvas;
using Platform::Color;
using Platform::RectF;
namespace Palette = Platform::Palette;

constexpr int kWidth = 1400;
constexpr float kLeft = 120;
// The right margin holds the labels of the times the tiers need.
constexpr float kRight = 150;
// The tier labels stand in rows of their own above the upper plot.
constexpr float kTierLabelRow = 20;
constexpr float kTierLabelSize = 15;
// Credits per hour are averaged over this many hours of play before each round's end.
constexpr double kCreditWindowHours = 0.5;

// The index wraps after four colors, so a fifth report would be drawn in teal again.
Color StrategyColor(std::size_t index) {
  const Color colors[] = {Palette::Teal, Palette::Orange, Palette::Violet, Palette::Gold};
  return colors[index % 4];
}

// x is the anchor that align names: the left edge, the middle or the right edge of a box width
// pixels wide. Right-aligned at x 110 with width 100, the box covers 10 to 110.
void Text(Canvas& canvas, const std::string& text, float x, float y, float size, Color color,
          Platform::HorizontalAlignment align = Platform::HorizontalAlignment::Left,
          float width = 400) {
  Platform::TextStyle style;
  style.fontSize = size;
  style.color = color;
  style.wrap = false;
  style.horizontal = align;
  const float left = align == Platform::HorizontalAlignment::Right    ? x - width
                     : align == Platform::HorizontalAlignment::Center ? x - width / 2
                                                                      : x;
  canvas.DrawText(Platform::TextLayout::Build(text, style, width, size * 1.5f), left, y);
}

// Uses the same size and no-wrap setting as Text, so spans computed from this width fit the labels
// drawn later.
float TextWidth(const std::string& text, float size) {
  Platform::TextStyle style;
  style.fontSize = size;
  style.wrap = false;
  return Platform::TextLayout::Build(text, style, 1000, size * 1.5f).Bounds().w;
}

// The format must take exactly one double. Output beyond 47 characters is cut off.
std::string Format(const char* format, double value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The number with a thousands suffix (12K, 3.4M).
std::string Short(double value) {
  const char* suffixes[] = {"", "K", "M", "B", "T", "Qa", "Qi"};
  // Stops at the last suffix, so larger values just gain digits. 3400 becomes 3.4 with i = 1 and
  // prints as 3.4K, 12000 prints as 12K, and a value below 1000 prints without decimals.
  int i = 0;
  while (std::fabs(value) >= 1000 && i < 6) value /= 1000, ++i;
  return Format(value < 10 && i > 0 ? "%.1f" : "%.0f", value) + suffixes[i];
}

void DashedLine(Canvas& canvas, float x0, float y0, float x1, float y1, Color color) {
  const float length = std::hypot(x1 - x0, y1 - y0);
  // One dash per 12 pixels or so, 55% of it drawn: 330 pixels give 27 dashes. The minimum of one
  // keeps a very short line visible.
  const int dashes = std::max(1, static_cast<int>(length / 12));
  for (int i = 0; i < dashes; ++i) {
    const float a = static_cast<float>(i) / dashes, b = (i + 0.55f) / dashes;
    canvas.DrawLine(x0 + (x1 - x0) * a, y0 + (y1 - y0) * a, x0 + (x1 - x0) * b, y0 + (y1 - y0) * b,
                    color, 1.5f);
  }
}

// One plot area: x in hours, y linear or logarithmic.
struct Plot {
  RectF area;
  double hours = 24;
  double yMin = 0, yMax = 1;
  bool log = false;

  float X(double h) const { return area.x + static_cast<float>(h / hours) * area.w; }
  // On a log plot yMin must be above zero; raising v to it first keeps a rate of zero from
  // reaching log10. With a range of 100 to 10000, 1000 gives (3 - 2) / (4 - 2) = 0.5, the middle
  // of the plot.
  float Y(double v) const {
    double f = log ? (std::log10(std::max(v, yMin)) - std::log10(yMin)) /
                         (std::log10(yMax) - std::log10(yMin))
                   : (v - yMin) / (yMax - yMin);
    // Values outside the range stick to the plot's edge instead of being drawn beyond it.
    f = std::clamp(f, 0.0, 1.0);
    return area.y + area.h - static_cast<float>(f) * area.h;
  }
};

// The title stands `above` pixels above the plot.
void Frame(Canvas& canvas, const Plot& plot, const std::string& title, float above = 34) {
  canvas.FillRect(plot.area, Palette::Panel);
  Text(canvas, title, plot.area.x, plot.area.y - above, 22, Palette::Text);
  // Wider steps on longer runs keep the hour labels apart: 24 hours get marks at 0, 4, 8 and so on
  // up to 24.
  const double step = plot.hours <= 6 ? 1 : plot.hours <= 12 ? 2 : 4;
  for (double h = 0; h <= plot.hours + 1e-9; h += step) {
    const float x = plot.X(h);
    canvas.DrawLine(x, plot.area.y, x, plot.area.y + plot.area.h, Palette::PanelLight, 1);
    Text(canvas, Format("%.0f h", h), x, plot.area.y + plot.area.h + 6, 16, Palette::TextDim,
         Platform::HorizontalAlignment::Center, 80);
  }
  canvas.DrawRect(plot.area, Palette::Outline, 1.5f);
}

// Relies on rounds being ordered by their end time. A round counts in full when its end lies in
// the window, so the divisor reaches back to the end of the round before it and can exceed half an
// hour. For rounds ending at 1.0, 1.4 and 1.8 hours, the rate at the last sums the last two and
// divides by 0.8.
double CreditsPerHourAt(const ProgressionReport& report, std::size_t index) {
  const auto& rounds = report.rounds();
  const double end = rounds[index].hours;
  double credits = 0;
  double start = end;
  // Testing before decrementing visits index down to 0 without the unsigned counter wrapping
  // inside the body.
  for (std::size_t i = index + 1; i-- > 0;) {
    if (rounds[i].hours < end - kCreditWindowHours) break;
    credits += rounds[i].creditsEarned;
    start = i > 0 ? rounds[i - 1].hours : 0;
  }
  // The lower bound avoids dividing by zero when no time has passed.
  return credits / std::max(end - start, 1e-6);
}

}  // namespace

// First fit in input order; the result holds one row per label at the same index. With gap 8,
// spans 0-50, 55-90 and 60-100 get rows 0, 1 and 0: 55 is less than 50 + 8, but 60 is not.
std::vector<int> StackLabels(const std::vector<LabelSpan>& labels, float gap) {
  std::vector<std::vector<LabelSpan>> rows;
  std::vector<int> placed;
  for (const LabelSpan& label : labels) {
    std::size_t row = 0;
    for (; row < rows.size(); ++row) {
      const bool free = std::none_of(rows[row].begin(), rows[row].end(), [&](const LabelSpan& o) {
        return label.left < o.right + gap && o.left < label.right + gap;
      });
      if (free) break;
    }
    if (row == rows.size()) rows.emplace_back();
    rows[row].push_back(label);
    placed.push_back(static_cast<int>(row));
  }
  return placed;
}

// Returns an empty string on success, otherwise the reason for the failure.
std::string DrawProgressionChart(const std::vector<ProgressionReport>& reports,
                                 const std::string& path) {
  if (reports.empty()) return "no report to draw";

  // The starting values keep the axes usable with no rounds at all; creditsLow starts huge so that
  // any positive rate replaces it.
  double hours = 1, longest = 60, creditsLow = 1e300, creditsHigh = 1;
  int highestTier = 0;
  for (const ProgressionReport& report : reports) {
    for (std::size_t i = 0; i < report.rounds().size(); ++i) {
      const RoundRecord& r = report.rounds()[i];
      hours = std::max(hours, r.hours);
      longest = std::max(longest, r.survived);
      highestTier = std::max(highestTier, r.highestTier);
      const double perHour = CreditsPerHourAt(report, i);
      // Zero rates are left out of the minimum because it goes through log10 for the axis.
      if (perHour > 0) creditsLow = std::min(creditsLow, perHour);
      creditsHigh = std::max(creditsHigh, perHour);
    }
  }
  // Rounds up to whole hours; the small subtraction keeps a run a hair over 24 hours from getting
  // a 25-hour axis.
  hours = std::ceil(hours - 1e-6);
  // True only when no round had a positive rate and creditsLow still holds its starting value.
  if (creditsLow > creditsHigh) creditsLow = 1;
  const float plotWidth = kWidth - kLeft - kRight;
  // Must give the same x as Plot::X, since labels are placed with this and markers with that. The
  // plots cannot exist yet: their top depends on the label rows.
  const auto hourX = [&](double h) { return kLeft + static_cast<float>(h / hours) * plotWidth; };

  // Every tier each bot reached, labelled above the upper plot: a label starts at its
  // marker, or ends there when it would run past the plot's right edge, and takes the
  // lowest row where it touches no other label.
  struct TierMark {
    std::size_t strategy;
    int tier;
    double at;
    std::string label;
    LabelSpan span;
  };
  std::vector<TierMark> marks;
  for (std::size_t s = 0; s < reports.size(); ++s) {
    for (int tier = 1; tier <= highestTier; ++tier) {
      const std::optional<double> at = reports[s].HoursToTier(tier);
      if (!at) continue;
      char label[32];
      std::snprintf(label, sizeof label, "T%d %.1f h", tier, *at);
      const float x = hourX(*at);
      const float width = TextWidth(label, kTierLabelSize);
      // The plot's right edge is at 1250, so a 60-pixel label for a marker at 1230 would end at
      // 1293 and goes to 1167-1227 instead.
      const LabelSpan span = x + 3 + width <= kLeft + plotWidth ? LabelSpan{x + 3, x + 3 + width}
                                                                : LabelSpan{x - 3 - width, x - 3};
      marks.push_back({s, tier, *at, label, span});
    }
  }
  // Must come before the spans are copied, because rows[i] is later read as the row of marks[i].
  std::sort(marks.begin(), marks.end(),
            [](const TierMark& a, const TierMark& b) { return a.span.left < b.span.left; });
  std::vector<LabelSpan> spans;
  for (const TierMark& mark : marks) spans.push_back(mark.span);
  const std::vector<int> rows = StackLabels(spans, 8);
  const int rowCount = rows.empty() ? 0 : *std::max_element(rows.begin(), rows.end()) + 1;
  const float band = kTierLabelRow * static_cast<float>(rowCount);

  // Growing by the band keeps the topmost label row at 144, below the title, which stays at 106
  // however many rows there are.
  const float survivedTop = 140 + band + (rowCount > 0 ? 8 : 0);
  const float creditsTop = survivedTop + 420;
  const int height = static_cast<int>(creditsTop + 400);
  std::unique_ptr<Canvas> canvas = Canvas::CreateOffscreen(kWidth, height);
  if (!canvas) return "cannot make a drawing surface";
  canvas->Clear(Palette::Background);

  Text(*canvas, "Progression of the player bots, played headless at 60 frames a second", kLeft, 18,
       26, Palette::Text, Platform::HorizontalAlignment::Left, 1100);
  // Legend.
  float legendX = kLeft;
  for (std::size_t s = 0; s < reports.size(); ++s) {
    canvas->DrawLine(legendX, 74, legendX + 36, 74, StrategyColor(s), 4);
    Text(*canvas, reports[s].strategy(), legendX + 44, 62, 20, Palette::Text);
    legendX += 180;
  }
  Text(*canvas, "dashed: a tier unlocked, labelled with the hours played until then", legendX, 62,
       18, Palette::TextDim, Platform::HorizontalAlignment::Left, 700);

  Plot survived{RectF{kLeft, survivedTop, plotWidth, 330}, hours, 0,
                std::max(1900.0, longest * 1.08), false};
  // Widens the range to whole powers of ten: 250 to 40000 becomes 100 to 100000. The factor 1.01
  // keeps yMax above yMin even when both rates are 1, which Plot::Y needs for its division.
  Plot credits{RectF{kLeft, creditsTop, plotWidth, 330}, hours,
               std::pow(10.0, std::floor(std::log10(creditsLow))),
               std::pow(10.0, std::ceil(std::log10(creditsHigh * 1.01))), true};

  // The title stands above the tier labels.
  Frame(*canvas, survived, "Time survived per round (seconds)", survivedTop - 106);
  for (double s = 0; s <= survived.yMax; s += survived.yMax > 2500 ? 500 : 300) {
    Text(*canvas, Format("%.0f", s), kLeft - 10, survived.Y(s) - 10, 16, Palette::TextDim,
         Platform::HorizontalAlignment::Right, 100);
  }
  // What each tier reached needs, its label in the right margin (one that would touch
  // the label below it is left out; its line stays).
  float lastLabelTop = survived.area.y + survived.area.h + 100;
  for (int tier = 1; tier <= highestTier; ++tier) {
    const double needed = 600.0 * tier;
    if (needed > survived.yMax) break;
    const float y = survived.Y(needed);
    DashedLine(*canvas, survived.area.x, y, survived.area.x + survived.area.w, y, Palette::Slate);
    // Labels need 22 pixels between their lines. With yMax at 12960 the tiers lie about 15 pixels
    // apart, so tier 1 is labelled, tier 2 skipped and tier 3 labelled again.
    if (y + 10 > lastLabelTop - 2) continue;
    char label[40];
    std::snprintf(label, sizeof label, "tier %d: %.0f s", tier, needed);
    Text(*canvas, label, survived.area.x + survived.area.w + 8, y - 10, kTierLabelSize,
         Palette::TextDim, Platform::HorizontalAlignment::Left, kRight - 10);
    lastLabelTop = y - 10;
  }
  Text(*canvas, "the time a", survived.area.x + survived.area.w + 8, survived.area.y, 14,
       Palette::TextDim, Platform::HorizontalAlignment::Left, kRight - 10);
  Text(*canvas, "tier needs", survived.area.x + survived.area.w + 8, survived.area.y + 18, 14,
       Palette::TextDim, Platform::HorizontalAlignment::Left, kRight - 10);

  Frame(*canvas, credits, "Credits per hour (earned over the last half hour of play, log scale)");
  // The slack lets the top line be drawn even if repeated multiplication lands slightly above
  // yMax.
  for (double v = credits.yMin; v <= credits.yMax * 1.001; v *= 10) {
    canvas->DrawLine(credits.area.x, credits.Y(v), credits.area.x + credits.area.w, credits.Y(v),
                     Palette::PanelLight, 1);
    Text(*canvas, Short(v), kLeft - 10, credits.Y(v) - 10, 16, Palette::TextDim,
         Platform::HorizontalAlignment::Right, 100);
  }
  Text(*canvas, "hours played", kLeft + plotWidth / 2, static_cast<float>(height) - 36, 18,
       Palette::TextDim, Platform::HorizontalAlignment::Center, 300);

  for (std::size_t s = 0; s < reports.size(); ++s) {
    const Color color = StrategyColor(s);
    const auto& rounds = reports[s].rounds();
    for (std::size_t i = 1; i < rounds.size(); ++i) {
      const RoundRecord& a = rounds[i - 1];
      const RoundRecord& b = rounds[i];
      // The survival curve breaks where the tier changes, so rounds of different tiers are not
      // joined; the credits curve runs on.
      if (a.tier == b.tier) {
        canvas->DrawLine(survived.X(a.hours), survived.Y(a.survived), survived.X(b.hours),
                         survived.Y(b.survived), color, 2);
      }
      canvas->DrawLine(credits.X(a.hours), credits.Y(CreditsPerHourAt(reports[s], i - 1)),
                       credits.X(b.hours), credits.Y(CreditsPerHourAt(reports[s], i)), color, 2.5f);
    }
  }
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const TierMark& mark = marks[i];
    const Color color = StrategyColor(mark.strategy);
    for (const Plot* plot : {&survived, &credits}) {
      DashedLine(*canvas, plot->X(mark.at), plot->area.y, plot->X(mark.at),
                 plot->area.y + plot->area.h, color);
    }
    // Row 0 just above the plot, the next ones higher.
    const float y = survived.area.y - 4 - kTierLabelRow * static_cast<float>(rows[i] + 1);
    // The box is 4 pixels wider than the measured text.
    Text(*canvas, mark.label, mark.span.left, y, kTierLabelSize, color,
         Platform::HorizontalAlignment::Left, mark.span.right - mark.span.left + 4);
  }
  std::string why;
  return canvas->SavePng(path, &why) ? std::string() : "cannot write " + path + ": " + why;
}

}  // namespace App::Bot
