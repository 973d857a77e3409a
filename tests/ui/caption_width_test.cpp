// SPDX-License-Identifier: GPL-3.0-or-later
// The message box and the password prompt are wide enough for their whole
// caption in a title bar that Qt draws itself (Wayland): the caption in the
// larger title font, with room for the three title-bar buttons on each side.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "ui/caption_width.h"
#include "ui/message_box.h"
#include "ui/password_prompt.h"

namespace {

// Runs `show_modal` and measures the modal dialog it opens, then closes it.
struct Measured {
  QString title;
  int width = 0;
  int needed = 0;
};
template <class ShowModal>
Measured MeasureModal(ShowModal show_modal) {
  Measured measured;
  QTimer::singleShot(0, [&measured] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr) return;
    measured.title = dialog->windowTitle();
    measured.width = dialog->width();
    measured.needed = ui::WidthForCaption(dialog->windowTitle(), *dialog);
    dialog->close();
  });
  show_modal();
  return measured;
}

TEST(CaptionWidth, MessageBoxAndPasswordPromptShowTheirWholeCaption) {
  QWidget owner;
  const Measured box =
      MeasureModal([&] { ui::QtMessageBox(&owner).Show(QStringLiteral("Invalid File Name - Try Again")); });
  EXPECT_EQ(box.title, QStringLiteral("Varlo Pemdu"));
  EXPECT_GE(box.width, box.needed);

  const Measured prompt = MeasureModal([&] {
    (void)ui::QtPasswordPrompt(&owner).Ask(QStringLiteral("/a/b.mdb"), ui::PasswordPrompt::Why::NoneStored);
  });
  EXPECT_EQ(prompt.title, QStringLiteral("Database Password"));
  EXPECT_GE(prompt.width, prompt.needed);
}

}  // namespace
