// SPDX-License-Identifier: GPL-3.0-or-later
// The pace of a control that changes faster than a screen can show it: at most
// one repaint per frame of the screen the control is on.
#pragma once

#include <QElapsedTimer>

class QWidget;

namespace ui {

// Frames last 1 / QScreen::refreshRate() seconds of the widget's screen at the
// time of asking, or 1/60 s when the screen does not say.
class FramePace {
 public:
  // True the first time, and whenever a whole frame has passed since the last
  // time it answered true.
  bool FrameDue(const QWidget& widget);

 private:
  QElapsedTimer since_due_;
};

}  // namespace ui
