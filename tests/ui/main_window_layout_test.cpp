// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the layout builder creates it: every control's place,
// size, font and visibility, the tab order, the colours and transparency, the
// menu, the window before a logbook is chosen, and that nothing moves when the
// window is resized. Runs on real widgets (QT_QPA_PLATFORM=offscreen).
#include "ui/main_window_layout.h"
#include "ui/caption_button.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The process's one QApplication. It is never destroyed: destroying it among
// the static objects at exit runs into Qt's own already destroyed globals.
QApplication& App() {
  if (qApp == nullptr) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "main_window_layout_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
  }
  return *static_cast<QApplication*>(QCoreApplication::instance());
}

class MainWindowLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    window_ = std::make_unique<QMainWindow>();
    c_ = ui::BuildMainWindow(*window_);
  }

  // The window as the database choice leaves it: frame and path visible.
  void ShowAsChosen() {
    c_.Cmdcall->setText("QZ7AB");
    c_.Cmdoutname->setText("/home/op/logs/Varlo Pemdu.TXT");
    c_.fraQSO->setVisible(true);
    c_.Cmdoutname->setVisible(true);
  }

  void ShowWindow() {
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  QImage Grab() { return c_.fraQSO->grab().toImage(); }

  // A plain transparent label in the count label's place, hidden.
  std::unique_ptr<QLabel> TransparentLabelLikeCount() {
    auto label = std::make_unique<QLabel>(c_.fraQSO);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(c_.Recordcnt->geometry());
    label->setFont(c_.Recordcnt->font());
    label->setVisible(false);
    return label;
  }

  std::unique_ptr<QMainWindow> window_;
  ui::MainWindowControls c_;
};

struct Design {
  const char* name;
  QRect geometry;  // pixels at 96 dpi, in the container
  const char* caption;
  const char* family;  // the face the design's font resolves to
  qreal points;
  int weight;
  bool italic;
  bool hiddenAtCreation;
};

// Twips / 15. The frame sits in the client area, the rest in the frame.
const std::vector<Design> kDesign = {
    {"fraQSO", {0, 0, 521, 321}, "VARLO PEMDU", "Liberation Sans", 8.25, 700, false, true},
    {"Cmdfinish",
     {56, 152, 457, 41},
     "The Varlo Pemdu file can be found in:",
     "Liberation Sans",
     8.25,
     400,
     false,
     false},
    {"Cmdoutname", {56, 200, 457, 49}, "testingggggg", "Liberation Sans", 9.75, 700, false, true},
    {"Cmdcall", {176, 96, 225, 33}, "", "Liberation Sans", 13.5, 700, false, false},
    {"Label2", {24, 296, 49, 17}, "ver 1.0", "Liberation Sans", 8.25, 400, false, false},
    {"Label1", {432, 296, 73, 25}, "de QX9ZZ", "URW Gothic", 8.25, 400, false, false},
    {"Recordcnt", {192, 256, 185, 25}, "rlg", "Liberation Sans", 12, 700, true, false},
};

QString CaptionOf(QWidget* widget) {
  if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->title();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  return "?";
}

// Place and font of every control; the captions too, unless the choice has
// already set those of Cmdcall and Cmdoutname.
void ExpectDesigned(QMainWindow& window, bool captionsAtCreation) {
  for (const Design& d : kDesign) {
    SCOPED_TRACE(d.name);
    auto* widget = window.findChild<QWidget*>(d.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), d.geometry);
    const bool setByChoice = std::string(d.name) == "Cmdcall" || std::string(d.name) == "Cmdoutname";
    if (captionsAtCreation || !setByChoice) {
      EXPECT_EQ(CaptionOf(widget).toStdString(), d.caption);
    }
    const QFontInfo font(widget->font());
    // Qt may add the foundry: "URW Gothic [UKWN]".
    EXPECT_TRUE(font.family().startsWith(d.family)) << font.family().toStdString();
    EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), d.points);
    EXPECT_EQ(font.weight(), d.weight);
    EXPECT_EQ(font.italic(), d.italic);
    EXPECT_FALSE(font.underline());
    EXPECT_FALSE(font.strikeOut());
  }
}

TEST_F(MainWindowLayout, EveryControlHasItsDesignedPlaceCaptionAndFontAtCreation) {
  ExpectDesigned(*window_, true);
  for (const Design& d : kDesign) {
    SCOPED_TRACE(d.name);
    EXPECT_EQ(window_->findChild<QWidget*>(d.name)->isHidden(), d.hiddenAtCreation);
  }
  EXPECT_EQ(c_.fraQSO->parentWidget(), c_.clientArea);
  for (QWidget* inside : {static_cast<QWidget*>(c_.Cmdfinish), static_cast<QWidget*>(c_.Cmdoutname),
                          static_cast<QWidget*>(c_.Cmdcall), static_cast<QWidget*>(c_.Label2),
                          static_cast<QWidget*>(c_.Label1), static_cast<QWidget*>(c_.Recordcnt)}) {
    EXPECT_EQ(inside->parentWidget(), c_.fraQSO) << inside->objectName().toStdString();
  }
  EXPECT_EQ(window_->windowTitle(), "Varlo Pemdu Main Form");
}

TEST_F(MainWindowLayout, AfterTheChoiceEveryControlShowsInItsPlace) {
  ShowWindow();
  ShowAsChosen();
  ExpectDesigned(*window_, false);
  for (const Design& d : kDesign) {
    SCOPED_TRACE(d.name);
    EXPECT_TRUE(window_->findChild<QWidget*>(d.name)->isVisible());
  }
}

TEST_F(MainWindowLayout, BeforeTheChoiceOnlyTitleMenuAndEmptyClientAreaShow) {
  ShowWindow();
  EXPECT_EQ(c_.clientArea->size(), QSize(652, 542));
  EXPECT_EQ(window_->centralWidget(), c_.clientArea);
  EXPECT_EQ(window_->size(), QSize(652, 542 + window_->menuBar()->height()));
  for (QWidget* child : c_.clientArea->findChildren<QWidget*>()) {
    EXPECT_FALSE(child->isVisible()) << child->objectName().toStdString();
  }
  // The empty client area is plain window background.
  const QImage client = c_.clientArea->grab().toImage();
  const QColor background = App().palette().color(QPalette::Window);
  for (QPoint p : {QPoint(5, 5), QPoint(260, 160), QPoint(600, 500)}) {
    EXPECT_EQ(client.pixelColor(p), background) << p.x() << "," << p.y();
  }
}

TEST_F(MainWindowLayout, MenuIsFileWithOneOpenItemWithoutKeys) {
  const QList<QAction*> bar = window_->menuBar()->actions();
  ASSERT_EQ(bar.size(), 1);
  EXPECT_EQ(bar[0]->menu(), c_.mnuFile);
  EXPECT_EQ(bar[0]->text(), "File");
  const QList<QAction*> items = c_.mnuFile->actions();
  ASSERT_EQ(items.size(), 1);
  EXPECT_EQ(items[0], c_.mnuFileOpen);
  EXPECT_EQ(c_.mnuFileOpen->objectName(), "mnuFileOpen");
  EXPECT_EQ(c_.mnuFileOpen->text(), "Open");
  EXPECT_FALSE(c_.mnuFileOpen->isSeparator());
  EXPECT_TRUE(c_.mnuFileOpen->shortcut().isEmpty());
  EXPECT_TRUE(c_.mnuFileOpen->isEnabled());
  EXPECT_TRUE(QKeySequence::mnemonic(bar[0]->text()).isEmpty());
  EXPECT_TRUE(QKeySequence::mnemonic(c_.mnuFileOpen->text()).isEmpty());
}

TEST_F(MainWindowLayout, TabOrderIsCallThenPathThenFinishAndNothingElseTakesFocus) {
  ShowWindow();
  ShowAsChosen();
  std::vector<std::string> chain;
  QWidget* w = window_.get();
  do {
    w = w->nextInFocusChain();
    if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) chain.push_back(w->objectName().toStdString());
  } while (w != window_.get());
  EXPECT_EQ(chain, (std::vector<std::string>{"Cmdcall", "Cmdoutname", "Cmdfinish"}));
}

bool Near(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
         std::abs(a.blue() - b.blue()) <= 8;
}

TEST_F(MainWindowLayout, FrameTakesTheTitleBarColourAndOnlyTheVersionLabelIsOpaque) {
  ShowWindow();
  ShowAsChosen();
  const QColor titleBar = App().palette().color(QPalette::Active, QPalette::Highlight);
  const QColor face = App().palette().color(QPalette::Active, QPalette::Window);
  ASSERT_FALSE(Near(titleBar, face));
  const QImage frame = Grab();
  // Outside the border and beside the caption, the plain colour; inside, the
  // style may tint it slightly.
  EXPECT_EQ(frame.pixelColor(1, 1), titleBar);
  EXPECT_EQ(frame.pixelColor(300, 3), titleBar);
  const QColor inside = frame.pixelColor(150, 285);  // between Label2 and Recordcnt
  EXPECT_TRUE(Near(inside, titleBar)) << inside.name().toStdString();
  // A blank pixel of each label, right of its left-aligned text: the
  // transparent ones show the frame, the version label its own standard
  // background.
  auto blankOf = [&frame](QLabel* label) {
    return frame.pixelColor(label->geometry().right() - 1, label->geometry().top() + 8);
  };
  EXPECT_EQ(blankOf(c_.Recordcnt), inside);
  EXPECT_EQ(blankOf(c_.Label1), inside);
  EXPECT_EQ(blankOf(c_.Label2), face);
  // The push buttons keep the standard colours, not the frame's.
  for (QPushButton* button : {c_.Cmdcall, c_.Cmdoutname, c_.Cmdfinish}) {
    SCOPED_TRACE(button->objectName().toStdString());
    EXPECT_EQ(button->palette(), App().palette());
    const QImage image = button->grab().toImage();
    EXPECT_FALSE(Near(image.pixelColor(image.width() / 2, 3), titleBar));
  }
}

TEST_F(MainWindowLayout, FrameColourFollowsTheDesktopPalette) {
  ShowWindow();
  ShowAsChosen();
  c_.Recordcnt->setText("Pemdu Count = 12");
  QTest::qWait(20);  // the count label keeps what it painted in the old colour
  const QPalette original = App().palette();
  QPalette changed = original;
  changed.setColor(QPalette::Highlight, QColor(200, 30, 40));
  QApplication::setPalette(changed);
  QTest::qWait(20);
  const QImage after = Grab();
  const QPoint countBlank = c_.Recordcnt->mapTo(window_.get(), QPoint(c_.Recordcnt->width() - 2, 8));
  const QImage shown = window_->screen()->grabWindow(window_->winId()).toImage();
  QApplication::setPalette(original);
  QApplication::processEvents();
  EXPECT_EQ(after.pixelColor(1, 1), QColor(200, 30, 40));
  EXPECT_EQ(shown.pixelColor(countBlank), QColor(200, 30, 40));
}

// The count label must look exactly like a transparent label on the frame,
// with every count of a sweep.
TEST_F(MainWindowLayout, CountLabelLooksLikeATransparentLabelOnTheFrame) {
  ShowWindow();
  ShowAsChosen();
  std::unique_ptr<QLabel> plainLabel = TransparentLabelLikeCount();
  QLabel& transparent = *plainLabel;
  const QRect area = c_.Recordcnt->geometry();
  auto looksAlike = [&](const QString& caption) {
    c_.Recordcnt->setText(caption);
    transparent.setText(caption);
    c_.Recordcnt->setVisible(true);
    transparent.setVisible(false);
    const QImage ours = c_.fraQSO->grab(area).toImage();
    c_.Recordcnt->setVisible(false);
    transparent.setVisible(true);
    const QImage plain = c_.fraQSO->grab(area).toImage();
    transparent.setVisible(false);
    c_.Recordcnt->setVisible(true);
    return ours == plain;
  };
  for (const char* caption :
       {"rlg", "Pemdu Count = ", "2024", "Count 7 of 9", "x & y 05", "Pemdu Count = 1234567890"}) {
    EXPECT_TRUE(looksAlike(caption)) << caption;
  }
  int differing = 0;
  for (int county = 1; county <= 3077; ++county) {
    if (!looksAlike(QStringLiteral("Pemdu Count = %1").arg(county))) ++differing;
  }
  EXPECT_EQ(differing, 0);
}

// A repaint of part of the frame (a new count repaints only the count label's
// area) draws what the same part of a whole repaint shows: tiles of every size
// and place, across the caption, the border and inside, put together give the
// whole frame. The corners of the border's two lines are left out of the
// comparison: Qt draws the end pixel of a line differently when it is clipped.
TEST_F(MainWindowLayout, FramePaintedInPartsLooksLikeFramePaintedWhole) {
  ShowWindow();
  ShowAsChosen();
  c_.Recordcnt->setText(QStringLiteral("Pemdu Count = 1234"));
  const QImage whole = Grab();
  const int borderTop = QFontMetrics(c_.fraQSO->font()).height() / 2;
  const QRect border(0, borderTop, whole.width(), whole.height() - borderTop);
  auto aCornerOfTheBorder = [&](int x, int y) {
    for (const QRect line : {border, border.adjusted(1, 1, -1, -1)}) {
      if ((x == line.left() || x == line.right()) && (y == line.top() || y == line.bottom())) return true;
    }
    return false;
  };
  for (const QSize tile : {QSize(1, 1), QSize(3, 2), QSize(13, 9), QSize(40, 17), QSize(185, 25)}) {
    SCOPED_TRACE(std::to_string(tile.width()) + "x" + std::to_string(tile.height()));
    QImage parts(whole.size(), whole.format());
    {
      QPainter painter(&parts);
      for (int y = 0; y < whole.height(); y += tile.height()) {
        for (int x = 0; x < whole.width(); x += tile.width()) {
          const QRect area(QPoint(x, y), tile);
          painter.drawImage(area.topLeft(), c_.fraQSO->grab(area).toImage());
        }
      }
    }
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y) {
      for (int x = 0; x < whole.width(); ++x) {
        if (!aCornerOfTheBorder(x, y) && parts.pixel(x, y) != whole.pixel(x, y)) ++differing;
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

TEST_F(MainWindowLayout, NewCountRepaintsTheCountLabel) {
  ShowWindow();
  ShowAsChosen();
  QTest::qWait(20);  // the frame's first paint after it was shown
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++paints;
      return false;
    }
  } label;
  c_.Recordcnt->installEventFilter(&label);
  for (int county = 1; county <= 3; ++county) {
    c_.Recordcnt->setText(QStringLiteral("Pemdu Count = %1").arg(county));
    QApplication::processEvents();
  }
  EXPECT_EQ(label.paints, 3);

  // What the window shows, through its backing store, is what a transparent
  // label shows.
  const QRect shown(c_.Recordcnt->mapTo(window_.get(), QPoint(0, 0)), c_.Recordcnt->size());
  auto onScreen = [&] {
    return window_->screen()
        ->grabWindow(window_->winId(), shown.x(), shown.y(), shown.width(), shown.height())
        .toImage();
  };
  const QImage ours = onScreen();
  std::unique_ptr<QLabel> transparent = TransparentLabelLikeCount();
  transparent->setText(c_.Recordcnt->text());
  c_.Recordcnt->setVisible(false);
  transparent->setVisible(true);
  QTest::qWait(20);
  EXPECT_EQ(ours, onScreen());
}

TEST_F(MainWindowLayout, ResizingTheWindowMovesAndResizesNothing) {
  ShowWindow();
  ShowAsChosen();
  for (QSize size : {QSize(1000, 800), QSize(200, 150), QSize(652, 600)}) {
    SCOPED_TRACE(size.width());
    window_->resize(size);
    QApplication::processEvents();
    ExpectDesigned(*window_, false);
    EXPECT_EQ(c_.fraQSO->mapTo(window_.get(), QPoint(0, 0)), QPoint(0, window_->menuBar()->height()));
  }
}

TEST_F(MainWindowLayout, ClicksOnControlsChangeNothing) {
  ShowWindow();
  ShowAsChosen();
  QSignalSpy opened(c_.mnuFileOpen, &QAction::triggered);
  for (QWidget* target : {static_cast<QWidget*>(c_.Cmdcall), static_cast<QWidget*>(c_.Cmdoutname),
                          static_cast<QWidget*>(c_.Cmdfinish), static_cast<QWidget*>(c_.Label1),
                          static_cast<QWidget*>(c_.Label2), static_cast<QWidget*>(c_.Recordcnt),
                          static_cast<QWidget*>(c_.fraQSO)}) {
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(3, 3));
  }
  EXPECT_EQ(opened.count(), 0);
  EXPECT_EQ(c_.Cmdcall->text(), "QZ7AB");
  EXPECT_EQ(c_.Cmdoutname->text(), "/home/op/logs/Varlo Pemdu.TXT");
  EXPECT_EQ(c_.Recordcnt->text(), "rlg");
  EXPECT_TRUE(c_.fraQSO->isVisible());
}

TEST_F(MainWindowLayout, LongPathIsCutInTheMiddleAndKeptWholeInTheTooltip) {
  ShowWindow();
  ShowAsChosen();
  auto* button = static_cast<ui::CaptionButton*>(c_.Cmdoutname);
  const QString shortPath = "/home/op/logs/Varlo Pemdu.TXT";
  button->setText(shortPath);
  EXPECT_EQ(button->shownCaption(), shortPath);

  const QString longPath =
      "/home/operator/Documents/Amateur Radio/County Hunting/Logbooks/"
      "Archive 2019-2024/Working copies/Varlo Pemdu.TXT";
  button->setText(longPath);
  const QString shown = button->shownCaption();
  EXPECT_EQ(button->text(), longPath);
  EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
  EXPECT_TRUE(shown.startsWith("/home/")) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith("Pemdu.TXT")) << shown.toStdString();
  EXPECT_LE(button->fontMetrics().horizontalAdvance(shown), button->width());

  QHelpEvent hover(QEvent::ToolTip, QPoint(10, 10), button->mapToGlobal(QPoint(10, 10)));
  QApplication::sendEvent(button, &hover);
  EXPECT_EQ(QToolTip::text(), longPath);
}

TEST_F(MainWindowLayout, AmpersandInACaptionIsShownAndMakesNoAccessKey) {
  ShowWindow();
  ShowAsChosen();
  c_.Cmdcall->setText("Q&Z");
  // Painted like a plain push button whose caption spells the "&" out.
  QPushButton literal("Q&&Z", c_.fraQSO);
  literal.setGeometry(c_.Cmdcall->geometry());
  literal.setFont(c_.Cmdcall->font());
  literal.setPalette(c_.Cmdcall->palette());
  literal.setAutoDefault(false);
  EXPECT_EQ(c_.Cmdcall->grab().toImage(), literal.grab().toImage());

  // An access key would press the button at once (and click it later).
  QSignalSpy pressed(c_.Cmdcall, &QPushButton::pressed);
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  QTest::keyClick(window_.get(), Qt::Key_Z, Qt::AltModifier);
  EXPECT_EQ(pressed.count(), 0);
}

}  // namespace
