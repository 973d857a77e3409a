// SPDX-License-Identifier: GPL-3.0-or-later
// The caption button: painted with the style's push button, its caption elided
// and its "&" escaped, so that the style neither cuts nor underlines it.
#include "ui/caption_button.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolTip>

namespace ui {
namespace {

QString EscapeAmpersands(QString text) { return text.replace(u'&', QStringLiteral("&&")); }

}  // namespace

CaptionButton::CaptionButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

QString CaptionButton::shownCaption() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  // Half a button margin on each side, so that the text does not touch the bevel.
  const int available = contents.width() - style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this);
  return fontMetrics().elidedText(text(), Qt::ElideMiddle, available);
}

void CaptionButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text = EscapeAmpersands(shownCaption());
  painter.drawControl(QStyle::CE_PushButton, option);
}

bool CaptionButton::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Shortcut:
      return true;  // an "&" in a caption is no access key
    case QEvent::ToolTip: {
      const auto* help = static_cast<QHelpEvent*>(event);
      if (shownCaption() != text()) {
        QToolTip::showText(help->globalPos(), text(), this);
      } else {
        QToolTip::hideText();
      }
      return true;
    }
    default:
      return QPushButton::event(event);
  }
}

}  // namespace ui
