#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "app/bot/ProgressionChart.h"

namespace App::Bot {
namespace {

// Labels that share a row keep the gap; each takes the lowest row it fits in.
TEST(ProgressionChartTest, StackedLabelsNeverTouchInARow) {
  struct Case {
    const char* what;
    std::vector<LabelSpan> labels;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {"apart, one row", {{0, 50}, {60, 110}, {200, 260}}, {0, 0, 0}},
      {"within the gap", {{0, 50}, {55, 100}}, {0, 1}},
      {"three at one place", {{10, 70}, {12, 72}, {14, 74}}, {0, 1, 2}},
      // Past a cluster the lower rows have room again.
      {"back to the first rows", {{0, 60}, {20, 80}, {70, 130}, {90, 150}}, {0, 1, 0, 1}},
      {"none", {}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<int> rows = StackLabels(c.labels, 8);
    EXPECT_EQ(rows, c.rows) << c.what;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      for (std::size_t j = i + 1; j < rows.size(); ++j) {
        if (rows[i] != rows[j]) continue;
        const bool apart = c.labels[i].right + 8 <= c.labels[j].left ||
                           c.labels[j].right + 8 <= c.labels[i].left;
        EXPECT_TRUE(apart) << c.what << ": labels " << i << " and " << j;
      }
    }
  }
}

}  // namespace
}  // namespace App::Bot
