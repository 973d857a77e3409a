// SPDX-License-Identifier: GPL-3.0-or-later
// The text on the frame's colour stays readable (WCAG contrast of 4.5:1 or
// more) in an active and an inactive window, under Fusion's light palette and
// a dark one (Adwaita-Dark's colours). The count is measured from the pixels
// the window paints; the sign-off and the caption from the colours they get.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "ui/frame_colours.h"
#include "ui/main_window_layout.h"

namespace {

QPalette FusionLight() {
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  return fusion->standardPalette();
}

// Adwaita-Dark's colours: the inactive text is dimmed, the highlight (the
// frame's colour) a deep blue.
QPalette AdwaitaDark() {
  QPalette dark(QColor(0x37, 0x37, 0x37), QColor(0x2d, 0x2d, 0x2d));
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    dark.setColor(group, QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(group, QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(group, QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    dark.setColor(group, QPalette::HighlightedText, QColor(0xff, 0xff, 0xff));
  }
  dark.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0x91, 0x91, 0x90));
  dark.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0x2c, 0x3a, 0x4f));
  return dark;
}

// The colour in `image` that differs most from `background`: the text's own
// colour, where a glyph's stem covers whole pixels.
QColor StrongestAgainst(const QImage& image, const QColor& background) {
  QColor strongest = background;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (ui::ContrastRatio(pixel, background) > ui::ContrastRatio(strongest, background)) strongest = pixel;
    }
  }
  return strongest;
}

TEST(FrameContrast, TextOnTheFrameReadsInActiveAndInactiveLightAndDarkWindows) {
  const QPalette original = QApplication::palette();
  struct Case {
    const char* palette_name;
    QPalette palette;
  } const cases[] = {{"Fusion light", FusionLight()}, {"Adwaita-Dark", AdwaitaDark()}};
  for (const Case& c : cases) {
    QApplication::setPalette(c.palette);
    for (const bool active : {true, false}) {
      SCOPED_TRACE(std::string(c.palette_name) + (active ? ", active" : ", inactive"));
      QMainWindow window;
      const ui::MainWindowControls controls = ui::BuildMainWindow(window);
      controls.fraQSO->setVisible(true);
      controls.Recordcnt->setText(QStringLiteral("Pemdu Count = 3077"));
      window.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
      QWidget other;  // takes the activation away
      if (active) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
      } else {
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        ASSERT_FALSE(window.isActiveWindow());
      }

      // The label is transparent: what shows is the frame with the count on it.
      const QImage count = controls.fraQSO->grab(controls.Recordcnt->geometry()).toImage();
      const QColor background = count.pixelColor(count.width() - 2, count.height() / 2);
      EXPECT_EQ(background, ui::TitleBarColour(c.palette));
      const double ratio = ui::ContrastRatio(StrongestAgainst(count, background), background);
      EXPECT_GE(ratio, ui::kReadableContrast) << "the count reads at " << ratio << ":1";

      const QColor sign_off = controls.Label1->palette().color(controls.Label1->foregroundRole());
      EXPECT_GE(ui::ContrastRatio(sign_off, background), ui::kReadableContrast);
      EXPECT_GE(ui::ContrastRatio(ui::FrameTextColour(c.palette), background), ui::kReadableContrast);
    }
  }
  QApplication::setPalette(original);
}

// Where the standard text colour reads, the frame's text keeps it, as designed;
// only where it does not is another colour taken.
TEST(FrameContrast, StandardTextColourStaysWhereItReads) {
  const QPalette light = FusionLight();
  EXPECT_EQ(ui::FrameTextColour(light), light.color(QPalette::Active, QPalette::WindowText));
  QPalette pale = light;
  pale.setColor(QPalette::Highlight, QColor(0x20, 0x20, 0x60));  // black on navy: 1.6:1
  pale.setColor(QPalette::HighlightedText, QColor(0x60, 0x60, 0x60));
  EXPECT_EQ(ui::FrameTextColour(pale), QColor(Qt::white));
  EXPECT_NEAR(ui::ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(ui::ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
}

}  // namespace
