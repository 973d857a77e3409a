// SPDX-License-Identifier: GPL-3.0-or-later
// The program's message box: a text, an OK button only, no icon, and the
// program's title "Varlo Pemdu" as caption. MessageBox is the seam that tests
// answer; QtMessageBox shows a modal QMessageBox.
#pragma once

#include <QString>

class QWidget;

namespace ui {

inline constexpr char kProgramTitle[] = "Varlo Pemdu";

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  // Modal: returns when the user has dismissed the box.
  virtual void Show(const QString& text) = 0;
};

class QtMessageBox : public MessageBox {
 public:
  explicit QtMessageBox(QWidget* owner) : owner_(owner) {}
  void Show(const QString& text) override;

 private:
  QWidget* owner_;
};

}  // namespace ui
