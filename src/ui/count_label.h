// The running count label Recordcnt: a plain-text label that sits on the
// title-bar coloured frame and is repainted once for every county of a sweep.
// It looks exactly like a transparent QLabel on that frame, but paints the
// frame's colour behind its text itself, so that a new count repaints the
// label alone and never the frame beneath it. Its text ends in a number that
// changes at every county: the text before the number is laid out and painted
// once, and the digits are placed from a cache, where the font allows it.
#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPalette>
#include <QPointF>
#include <QString>
#include <optional>

#include "ui/frame_colours.h"

namespace ui {

class CountLabel : public QLabel {
 public:
  CountLabel(const QString& caption, QWidget* parent);

  // Whether the last paint placed its digits from the cache (false when the
  // font reshapes digits, or the text is no "stem + number").
  bool PaintedFromCache() const { return painted_from_cache_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The layout of one stem (the text before its trailing digits) and of the
  // ten digits behind it.
  struct StemLayout {
    QString stem;
    QGlyphRun run;          // the stem's glyphs, positions from the text's origin
    QPointF digits_origin;  // where the first digit goes
    quint32 digit_glyphs[10] = {};
    qreal pair_advances[10][10] = {};  // from one digit to the next
  };

  // The glyphs of text's trailing digits, placed behind its stem, or nothing
  // when the cache cannot serve text.
  std::optional<QGlyphRun> DigitsRun(const QString& text);
  // The label's background with the stem painted on it.
  const QImage& Backdrop(QImage::Format format, const QColor& background, const QColor& pen);
  std::optional<StemLayout> LayOutStem(const QString& stem) const;

  std::optional<StemLayout> stem_layout_;
  // stem_layout_ is the answer for this stem in this font at this resolution.
  bool stem_tried_ = false;
  QString stem_tried_for_;
  QFont tried_font_;
  int tried_dpi_ = 0;
  QImage backdrop_;
  QColor backdrop_background_;
  QColor backdrop_pen_;
  bool painted_from_cache_ = false;
};

}  // namespace ui
