// The running count label. Laying out and shaping "Pemdu Count = n" anew at
// every county cost more than everything else the window does per county, and
// a transparent label made the frame repaint its whole area under it. So the
// label is opaque in the frame's colour, and it lays out its stem once and
// places the digits behind it from cached glyphs and the pair-wise steps
// between them (a font may kern "11"). The frame's colour with the stem's
// glyphs on it is kept as an image, so that a paint copies it and blends only
// the digits. The cache is only used when real layouts of the stem followed
// by every pair of digits agree with it (no ligature, reshaping or fallback
// font among the digits); otherwise, and for any text that does not end in
// digits, QLabel paints the text as usual.
#include "ui/count_label.h"

#include <QFont>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>
#include <QTextLine>

namespace ui {
namespace {

// The glyph runs of one line of text, laid out as QLabel's painter does.
QList<QGlyphRun> LayOut(const QString& text, const QFont& font, QPaintDevice* device) {
  QTextLayout layout(text, font, device);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) line.setPosition(QPointF(0, 0));
  layout.endLayout();
  return layout.glyphRuns();
}

int TrailingDigits(const QString& text) {
  int count = 0;
  for (qsizetype i = text.size() - 1; i >= 0 && text[i] >= u'0' && text[i] <= u'9'; --i) ++count;
  return count;
}

}  // namespace

CountLabel::CountLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
  // Every pixel is painted here, so nothing behind the label is repainted.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

std::optional<CountLabel::StemLayout> CountLabel::LayOutStem(const QString& stem) const {
  auto* device = const_cast<CountLabel*>(this);
  StemLayout result;
  result.stem = stem;
  bool digit_seen[10] = {};
  qsizetype stem_glyphs = -1;
  for (int first = 0; first < 10; ++first) {
    for (int second = 0; second < 10; ++second) {
      const QString text = stem + QChar(u'0' + first) + QChar(u'0' + second);
      const QList<QGlyphRun> runs = LayOut(text, font(), device);
      if (runs.size() != 1) return std::nullopt;
      const QGlyphRun& run = runs.front();
      const QList<quint32> glyphs = run.glyphIndexes();
      const QList<QPointF> positions = run.positions();
      if (glyphs.size() < 2 || positions.size() != glyphs.size()) return std::nullopt;
      if (stem_glyphs < 0) {
        stem_glyphs = glyphs.size() - 2;
        result.run = run;
        result.run.setGlyphIndexes(glyphs.first(stem_glyphs));
        result.run.setPositions(positions.first(stem_glyphs));
        result.digits_origin = positions[stem_glyphs];
      }
      if (glyphs.size() != stem_glyphs + 2 || run.rawFont() != result.run.rawFont() ||
          glyphs.first(stem_glyphs) != result.run.glyphIndexes() ||
          positions.first(stem_glyphs) != result.run.positions() ||
          positions[stem_glyphs] != result.digits_origin) {
        return std::nullopt;
      }
      const QPointF first_at = positions[stem_glyphs];
      const QPointF second_at = positions[stem_glyphs + 1];
      if (second_at.y() != first_at.y()) return std::nullopt;
      // Each digit must always be the same glyph; the step to the next digit
      // may depend on the pair (kerning).
      auto same_glyph = [&](int digit, quint32 glyph) {
        if (!digit_seen[digit]) {
          digit_seen[digit] = true;
          result.digit_glyphs[digit] = glyph;
        }
        return result.digit_glyphs[digit] == glyph;
      };
      if (!same_glyph(first, glyphs[stem_glyphs]) || !same_glyph(second, glyphs[stem_glyphs + 1])) {
        return std::nullopt;
      }
      result.pair_advances[first][second] = second_at.x() - first_at.x();
    }
  }
  return result;
}

std::optional<QGlyphRun> CountLabel::DigitsRun(const QString& text) {
  const int digits = TrailingDigits(text);
  if (digits == 0) return std::nullopt;
  const QString stem = text.left(text.size() - digits);
  if (!stem_tried_ || stem_tried_for_ != stem || tried_font_ != font() || tried_dpi_ != logicalDpiY()) {
    stem_layout_ = LayOutStem(stem);
    stem_tried_ = true;
    stem_tried_for_ = stem;
    tried_font_ = font();
    tried_dpi_ = logicalDpiY();
    backdrop_ = QImage();
  }
  if (!stem_layout_) return std::nullopt;

  QGlyphRun run = stem_layout_->run;
  QList<quint32> glyphs;
  QList<QPointF> positions;
  QPointF at = stem_layout_->digits_origin;
  for (qsizetype i = text.size() - digits; i < text.size(); ++i) {
    const int digit = text[i].unicode() - u'0';
    glyphs.append(stem_layout_->digit_glyphs[digit]);
    positions.append(at);
    if (i + 1 < text.size()) at.rx() += stem_layout_->pair_advances[digit][text[i + 1].unicode() - u'0'];
  }
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  return run;
}

const QImage& CountLabel::Backdrop(QImage::Format format, const QColor& background, const QColor& pen) {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = size() * ratio;
  if (backdrop_.isNull() || backdrop_.format() != format || backdrop_.size() != pixels ||
      backdrop_.devicePixelRatio() != ratio || backdrop_background_ != background || backdrop_pen_ != pen) {
    backdrop_ = QImage(pixels, format);
    backdrop_.setDevicePixelRatio(ratio);
    backdrop_background_ = background;
    backdrop_pen_ = pen;
    QPainter painter(&backdrop_);
    painter.fillRect(rect(), background);
    painter.setPen(pen);
    painter.drawGlyphRun(contentsRect().topLeft(), stem_layout_->run);
  }
  return backdrop_;
}

void CountLabel::paintEvent(QPaintEvent* event) {
  // The cached glyphs reproduce QLabel's own painting of a plain, left- and
  // top-aligned, enabled, unframed, undecorated text; anything else is left
  // to QLabel.
  const QFont& shown = font();
  const bool plain = isEnabled() && textFormat() == Qt::PlainText && !wordWrap() &&
                     alignment() == (Qt::AlignLeft | Qt::AlignTop) && margin() == 0 && indent() <= 0 &&
                     frameWidth() == 0 && layoutDirection() == Qt::LeftToRight && !shown.underline() &&
                     !shown.overline() && !shown.strikeOut();
  const QColor background = TitleBarColour(palette());
  {
    QPainter painter(this);
    const std::optional<QGlyphRun> digits = plain ? DigitsRun(text()) : std::nullopt;
    // The backdrop is made in the format of the image painted on (the window's
    // backing store), so that its glyphs blend exactly as they would there.
    const QPaintDevice* device = painter.paintEngine()->paintDevice();
    if (digits && device != nullptr && device->devType() == QInternal::Image) {
      const QColor pen = palette().color(foregroundRole());
      const QImage& backdrop = Backdrop(static_cast<const QImage*>(device)->format(), background, pen);
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.drawImage(QPoint(0, 0), backdrop);
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
      painter.setPen(pen);
      painter.drawGlyphRun(contentsRect().topLeft(), *digits);
      painted_from_cache_ = true;
      return;
    }
    painter.fillRect(rect(), background);
  }
  painted_from_cache_ = false;
  QLabel::paintEvent(event);
}

}  // namespace ui
