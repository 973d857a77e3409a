// SPDX-License-Identifier: GPL-3.0-or-later
// Contrast after WCAG 2.x: relative luminance from linearised sRGB channels.
#include "ui/frame_colours.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// Linear undoes the sRGB curve per channel, Luminance weights the results into one brightness, and
// FrameTextColour compares candidates with the frame through ContrastRatio.
double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  // Alpha is ignored: a translucent colour counts as opaque.
  const QColor rgb = colour.toRgb();
  return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  // Larger over smaller makes argument order irrelevant; 0.05 keeps black from dividing by zero:
  // 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor FrameTextColour(const QPalette& palette) {
  const QColor frame = TitleBarColour(palette);
  const QColor standard = palette.color(QPalette::Active, QPalette::WindowText);
  const QColor highlighted = palette.color(QPalette::Active, QPalette::HighlightedText);
  // Order decides: the first readable candidate wins, even if the second contrasts more.
  for (const QColor& candidate : {standard, highlighted}) {
    if (ContrastRatio(candidate, frame) >= kReadableContrast) return candidate;
  }
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  // The two ratios multiply to 21, so the better is at least about 4.58, above kReadableContrast.
  return ContrastRatio(black, frame) >= ContrastRatio(white, frame) ? black : white;
}

}  // namespace ui
