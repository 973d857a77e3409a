// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the main window as designed. The design is in twips, measured from
// each control's container; fraQSO's children are placed from the frame's
// outer corner, which is exactly a Qt child widget's coordinate origin, so
// plain setGeometry on unmanaged children reproduces the design. The design's
// fonts "MS Sans Serif" and "Accent" are mapped to installed faces of the same
// size, weight and slant through Qt's font substitution table.
#include "ui/main_window_layout.h"

#include "ui/caption_button.h"
#include "ui/frame_colours.h"

#include <qdrawutil.h>
#include <QAction>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QRect>

namespace ui {
namespace {

constexpr int kTwipsPerPixel = 15;  // 1440 twips to the inch at 96 dpi

consteval int Px(int twips) {
  // A design value that is no whole number of pixels would be a typo.
  if (twips % kTwipsPerPixel != 0) throw "twips value is not a whole pixel";
  return twips / kTwipsPerPixel;
}

consteval QRect Twips(int left, int top, int width, int height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}

constexpr int kClientWidth = Px(9780);
constexpr int kClientHeight = Px(8130);

const char* const kDesignSans = "MS Sans Serif";
const char* const kDesignAccent = "Accent";

// Installed substitutes, best first (Debian: fonts-liberation2,
// fonts-urw-base35, fonts-dejavu-core). Liberation Sans has the plain sans
// shapes and all four styles; URW Gothic is a distinctive display face with an
// upright regular ("Book") style, as the sign-off asks for.
void InstallFontSubstitutes() {
  QFont::insertSubstitutions(kDesignSans, {"Liberation Sans", "Nimbus Sans", "DejaVu Sans"});
  QFont::insertSubstitutions(kDesignAccent, {"URW Gothic", "Liberation Sans", "DejaVu Sans"});
}

QFont DesignFont(const char* family, qreal points, QFont::Weight weight, bool italic) {
  QFont font;
  font.setFamily(QString::fromLatin1(family));
  font.setPointSizeF(points);
  font.setWeight(weight);
  font.setItalic(italic);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

// The window's font: the classic dialog font in regular weight. It is set on
// the client area (so the menu bar keeps the desktop's menu font) and on each
// control that has no font of its own, so that it never inherits the frame's
// bold caption font.
QFont WindowFont() { return DesignFont(kDesignSans, 8.25, QFont::Normal, false); }

// The frame: a group box with its caption in its top border, drawn here
// rather than by the style so that it looks the same under every style (some
// put the caption above the border). Its whole area, behind the border, the
// caption and the transparent labels, takes the colour of the active
// window's title bar (TitleBarColour). The colour is read at every paint and only
// the frame's own background uses it, so the frame follows palette changes
// while its children keep the standard colours: the push buttons, and the
// version label's opaque box in QPalette::Window, the standard label
// background (the button-face colour). The text on the frame's colour (its
// caption and the transparent labels) takes FrameTextColour, which stays
// readable on it in light and dark palettes, active and inactive.
class TitleBarColouredFrame : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

  // `label` shows its text directly on the frame's colour.
  void ShowsTextOnFrame(QLabel* label) {
    on_frame_.append(label);
    ApplyTextColour(*label);
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::PaletteChange) {
      for (QLabel* label : on_frame_) ApplyTextColour(*label);
    }
    QGroupBox::changeEvent(event);
  }

  // A new count repaints only the count label's area, well inside the border and
  // below the caption: there the frame is its plain colour, and the border and
  // the caption, which would be clipped away, are not drawn at all.
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    const QColor titleBar = TitleBarColour(palette());
    painter.fillRect(rect(), titleBar);

    const QRect dirty = event->rect();
    const QFontMetrics metrics(font());
    const int borderTop = metrics.height() / 2;  // the border runs through the caption
    const QRect border(0, borderTop, width(), height() - borderTop);
    constexpr int kLineWidth = 1;
    constexpr int kBorderWidth = 2 * kLineWidth;  // a sunken line: a dark and a light one
    if (!border.adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth).contains(dirty)) {
      qDrawShadeRect(&painter, border, palette(), /*sunken=*/true, kLineWidth);
    }
    if (title().isEmpty() || dirty.top() >= metrics.height()) return;
    const int pad = metrics.horizontalAdvance(u' ') / 2 + 1;
    const QRect caption(metrics.averageCharWidth() + 2, 0, metrics.horizontalAdvance(title()) + 2 * pad,
                        metrics.height());
    painter.fillRect(caption, titleBar);
    painter.setPen(FrameTextColour(palette()));
    painter.drawText(caption, Qt::AlignCenter, title());  // no mnemonic handling: text as is
  }

 private:
  // Only the text colour is the label's own; every other role still follows
  // the frame's palette.
  void ApplyTextColour(QLabel& label) const {
    const QColor text = FrameTextColour(palette());
    QPalette own;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      own.setColor(group, QPalette::WindowText, text);
    }
    label.setPalette(own);
  }

  QList<QLabel*> on_frame_;  // children of the frame
};

// A label whose caption changes never resizes it: the fixed size spares the
// frame a layout request at every new caption.
QLabel* MakeLabel(const QString& caption, const QRect& geometry, const QFont& font, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setTextFormat(Qt::PlainText);  // a caption is text, never markup
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFocusPolicy(Qt::NoFocus);
  label->setGeometry(geometry);
  label->setFixedSize(geometry.size());
  label->setFont(font);
  return label;
}

QPushButton* MakeButton(const QString& caption, const QRect& geometry, const QFont& font, QWidget* parent) {
  auto* button = new CaptionButton(caption, parent);
  button->setGeometry(geometry);
  button->setFont(font);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

MainWindowControls BuildMainWindow(QMainWindow& window) {
  InstallFontSubstitutes();
  MainWindowControls c;

  window.setWindowTitle(QStringLiteral("Varlo Pemdu Main Form"));

  // The menu stays in the window, as designed, even where a desktop offers a
  // global menu bar. Captions without "&" have no access keys.
  QMenuBar* bar = window.menuBar();
  bar->setNativeMenuBar(false);
  c.mnuFile = bar->addMenu(QStringLiteral("File"));
  c.mnuFile->setObjectName(QStringLiteral("mnuFile"));
  c.mnuFileOpen = c.mnuFile->addAction(QStringLiteral("Open"));
  c.mnuFileOpen->setObjectName(QStringLiteral("mnuFileOpen"));

  c.clientArea = new QWidget(&window);
  c.clientArea->setObjectName(QStringLiteral("clientArea"));
  c.clientArea->setFont(WindowFont());
  window.setCentralWidget(c.clientArea);

  const QFont windowFont = WindowFont();

  auto* frame = new TitleBarColouredFrame(QStringLiteral("VARLO PEMDU"), c.clientArea);
  c.fraQSO = frame;
  c.fraQSO->setObjectName(QStringLiteral("fraQSO"));
  c.fraQSO->setGeometry(Twips(0, 0, 7815, 4815));
  c.fraQSO->setFont(DesignFont(kDesignSans, 8.25, QFont::Bold, false));
  c.fraQSO->setFocusPolicy(Qt::NoFocus);

  // The buttons are created in their tab order, which gives Qt's focus chain
  // Cmdcall, Cmdoutname, Cmdfinish directly (QWidget::setTabOrder in Qt 6.4
  // cannot move the first child of a container behind its siblings). They do
  // not overlap, so the order of creation changes nothing else.
  c.Cmdcall = MakeButton(QString(), Twips(2640, 1440, 3375, 495),
                         DesignFont(kDesignSans, 13.5, QFont::Bold, false), c.fraQSO);
  c.Cmdcall->setObjectName(QStringLiteral("Cmdcall"));

  c.Cmdoutname = MakeButton(QStringLiteral("testingggggg"), Twips(840, 3000, 6855, 735),
                            DesignFont(kDesignSans, 9.75, QFont::Bold, false), c.fraQSO);
  c.Cmdoutname->setObjectName(QStringLiteral("Cmdoutname"));

  c.Cmdfinish = MakeButton(QStringLiteral("The Varlo Pemdu file can be found in:"),
                           Twips(840, 2280, 6855, 615), windowFont, c.fraQSO);
  c.Cmdfinish->setObjectName(QStringLiteral("Cmdfinish"));

  c.Label2 = MakeLabel(QStringLiteral("ver 1.0"), Twips(360, 4440, 735, 255), windowFont, c.fraQSO);
  c.Label2->setObjectName(QStringLiteral("Label2"));

  c.Label1 = MakeLabel(QStringLiteral("de QX9ZZ"), Twips(6480, 4440, 1095, 375),
                       DesignFont(kDesignAccent, 8.25, QFont::Normal, false), c.fraQSO);
  c.Label1->setObjectName(QStringLiteral("Label1"));

  c.Recordcnt = MakeLabel(QStringLiteral("rlg"), Twips(2880, 3840, 2775, 375),
                          DesignFont(kDesignSans, 12, QFont::Bold, true), c.fraQSO);
  c.Recordcnt->setObjectName(QStringLiteral("Recordcnt"));

  c.Label2->setAutoFillBackground(true);  // opaque; Label1 and Recordcnt are transparent
  frame->ShowsTextOnFrame(c.Label1);
  frame->ShowsTextOnFrame(c.Recordcnt);

  // Until a logbook is chosen only the title, the menu and an empty client
  // area show; the placeholder caption of Cmdoutname is replaced before the
  // button is ever made visible.
  c.Cmdoutname->setVisible(false);
  c.fraQSO->setVisible(false);

  window.resize(kClientWidth, kClientHeight + bar->sizeHint().height());
  return c;
}

}  // namespace ui
