// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/caption_width.h"

#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace ui {
namespace {

// Three title-bar buttons with their spacing and the frame's margin, at 96 dpi.
constexpr int kTitleBarButtons = 100;

}  // namespace

int WidthForCaption(const QString& caption, const QWidget& window) {
  QFont title = window.font();
  title.setPointSizeF(title.pointSizeF() * 1.25);
  title.setBold(true);
  return QFontMetrics(title).horizontalAdvance(caption) + 2 * kTitleBarButtons;
}

// A dialog whose layout keeps it at its minimum size (a message box, an input
// dialog) overrides a minimum width set from outside; a strut in its layout
// holds.
void FitCaption(QWidget& window) {
  const int needed = WidthForCaption(window.windowTitle(), window);
  (void)window.sizeHint();  // an input dialog builds its layout only when asked for its size
  QLayout* layout = window.layout();
  if (layout == nullptr) {
    window.setMinimumWidth(std::max(window.minimumWidth(), needed));
    return;
  }
  const QMargins margins = layout->contentsMargins();
  const int strut = std::max(needed - margins.left() - margins.right(), 0);
  if (auto* column = qobject_cast<QVBoxLayout*>(layout)) {
    column->addStrut(strut);
  } else if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
    grid->addItem(new QSpacerItem(strut, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
  } else {
    window.setMinimumWidth(std::max(window.minimumWidth(), needed));
  }
}

}  // namespace ui
