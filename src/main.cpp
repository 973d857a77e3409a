// SPDX-License-Identifier: GPL-3.0-or-later
// The program: one start is one run, carried by the Load handler of frmMain.
// It reads no command line of its own (Qt takes its platform options).
#include <QApplication>
#include <QIcon>
#include <QSettings>

#include "ui/application.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/password_store.h"
#include "ui/program.h"
#include "ui/secret_memory.h"
#include "ui/translations.h"

int main(int argc, char* argv[]) {
  ui::TurnCoreDumpsOff();
  ui::KeepDBusFromLaunchingASession();
  ui::Application application(argc, argv);
  // The program keeps no preference, but Qt's file dialog saves its state (the
  // last folder, the view) in the user's settings. They are pointed at a path
  // that can hold no file, so that a run writes nothing outside the logbook's
  // folder and the keyring.
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null/no-settings"));
  }
  // The program's title; message boxes show it as their caption. (Not the display
  // name, which some desktops would append to the window's own title.)
  QApplication::setApplicationName(QString::fromLatin1(ui::kProgramTitle));
  // The desktop entry's name: a Wayland compositor finds the entry's icon and
  // name by it. Under X11 the icon comes from the theme.
  QGuiApplication::setDesktopFileName(QStringLiteral(VP_APP_ID));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("varlo-pemdu")));
  // Qt's dialogs and the program's messages in the user's language; the
  // window's designed captions stay as they are.
  const ui::Translations translations;
  ui::frmMain window;
  return ui::RunProgram(window);
}
