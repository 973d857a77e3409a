// The program: one start is one run, carried by the Load handler of frmMain.
// It reads no command line of its own (Qt takes its platform options).
#include <QApplication>

#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/program.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // The program's title; message boxes show it as their caption. (Not the display
  // name, which some desktops would append to the window's own title.)
  QApplication::setApplicationName(QString::fromLatin1(ui::kProgramTitle));
  ui::frmMain window;
  return ui::RunProgram(window);
}
