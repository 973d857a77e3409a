// SPDX-License-Identifier: GPL-3.0-or-later
// The window's push buttons: a caption shown as it stands, cut in the middle
// when it is wider than the button.
#pragma once

#include <QPushButton>
#include <QString>

class QEvent;
class QPaintEvent;
class QWidget;

namespace ui {

// A push button whose caption is shown as it stands: an "&" is shown as
// such and makes no access key. A caption wider than the button (a long path
// in Cmdoutname) is cut in the middle with an ellipsis, so that both the
// start of the path and the file name stay readable; the whole caption is
// then the button's tooltip. text() always holds the whole caption.
class CaptionButton : public QPushButton {
 public:
  CaptionButton(const QString& caption, QWidget* parent);

  // The caption as it is painted: text(), or text() cut in the middle.
  QString shownCaption() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
};

}  // namespace ui
