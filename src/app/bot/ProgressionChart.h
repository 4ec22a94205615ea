#pragma once

#include <string>
#include <vector>

#include "app/bot/ProgressionReport.h"

namespace App::Bot {

// Draws the progression of one or more strategies into a PNG: time survived per round
// (with the times the next tiers ask for) and credits per hour (on a log scale)
// against hours played, each tier step marked where it happened. Returns an empty
// string, or what went wrong.
std::string DrawProgressionChart(const std::vector<ProgressionReport>& reports,
                                 const std::string& path);

// Labels side by side in rows: each goes into the lowest row where it keeps at least
// `gap` from every label already there. Returns each label's row (0 first), in the
// order given.
struct LabelSpan {
  float left = 0;
  float right = 0;
};
std::vector<int> StackLabels(const std::vector<LabelSpan>& labels, float gap);

}  // namespace App::Bot
