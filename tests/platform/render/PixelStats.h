/*
 * Measures the average luminance of a rectangle of an RGBA image and how much it varies, which
 * tells a drawn picture from a flat area.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/RectF.h"

namespace Platform {

struct PixelStats {
  double mean = 0;
  double variance = 0;  // of the luminance, over the region
};

// Luminance statistics of a region of RGBA pixels (row length `width`).
inline PixelStats MeasureRegion(const std::vector<std::uint8_t>& rgba, int width,
                                const RectF& region) {
  int height = static_cast<int>(rgba.size() / 4 / static_cast<std::size_t>(width));
  int x0 = std::max(0, static_cast<int>(region.x)), y0 = std::max(0, static_cast<int>(region.y));
  // The region is cut to the image, so one that lies outside it counts no pixels and gives zeros.
  int x1 = std::min(width, static_cast<int>(region.Right())),
      y1 = std::min(height, static_cast<int>(region.Bottom()));
  double sum = 0, sum2 = 0;
  long n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      double l = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
      sum += l;
      sum2 += l * l;
      ++n;
    }
  }
  PixelStats s;
  if (n == 0) return s;
  s.mean = sum / n;
  // Mean of the squares less the square of the mean: luminances 0 and 100 give 5000 - 2500 = 2500.
  s.variance = sum2 / n - s.mean * s.mean;
  return s;
}

}  // namespace Platform
