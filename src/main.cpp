// The program: one start is one run, carried by the Load handler of frmMain.
// It reads no command line of its own (Qt takes its platform options).
#include <QApplication>

#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  ui::frmMain window;
  return window.DeliverLoad();
}
