// SPDX-License-Identifier: GPL-3.0-or-later
// The frame pace; see frame_pace.h.
#include "ui/frame_pace.h"

#include <QScreen>
#include <QWidget>

namespace ui {

bool FramePace::FrameDue(const QWidget& widget) {
  constexpr qreal kUsualRate = 60;
  const QScreen* screen = widget.screen();
  qreal rate = screen != nullptr ? screen->refreshRate() : 0;
  if (!(rate >= 1)) rate = kUsualRate;  // also NaN
  const auto frame_ns = static_cast<qint64>(1e9 / rate);
  // At 60 Hz a frame is 16,666,666 ns. A refused call leaves the timer running, so frequent calls
  // cannot keep postponing the next due frame.
  if (since_due_.isValid() && since_due_.nsecsElapsed() < frame_ns) return false;
  since_due_.start();
  return true;
}

}  // namespace ui
