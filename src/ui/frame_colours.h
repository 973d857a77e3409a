// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the frame fraQSO and of the text that sits directly on it (its
// caption, the sign-off and the running count).
#pragma once

#include <QColor>
#include <QPalette>

namespace ui {

// The colour of the frame and so of everything transparent on it: the active
// window's title bar. Qt has no palette role for the title bar; the active
// group's QPalette::Highlight is the usual stand-in and follows the desktop's
// accent colour. It is the same in an active and an inactive window.
inline QColor TitleBarColour(const QPalette& palette) {
  return palette.color(QPalette::Active, QPalette::Highlight);
}

// The contrast ratio of two colours as WCAG 2 defines it, from 1 (the same
// luminance) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The least ratio that keeps text readable (WCAG's level AA for normal text).
inline constexpr double kReadableContrast = 4.5;

// The text colour on the frame: the standard text colour where it reads on the
// frame's colour at kReadableContrast or better, else the palette's text colour
// for highlights, else black or white, whichever reads better. Like the frame's
// colour it is taken from the active group, so that an inactive window, whose
// frame keeps the active colour, keeps readable text on it too.
QColor FrameTextColour(const QPalette& palette);

}  // namespace ui
