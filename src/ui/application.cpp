// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace ui::detail {

namespace {

// One of Qt's messages, held with what its handler needs to pass it on later.
// The category and place are static strings of Qt's.
struct HeldMessage {
  QtMsgType type;
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};

// The handler's state: only from StartMessages() to Started(), on the thread that
// starts the application, before any other thread exists.
QtMessageHandler previous_handler = nullptr;
std::vector<HeldMessage> held;

bool Set(const char* name) { return !qEnvironmentVariableIsEmpty(name); }

[[noreturn]] void EndWithoutWindowSystem(const QString& fatal) {
  // Qt's first message names what failed ("could not connect to display :1");
  // its fatal line, which suggests reinstalling, is the reason only when nothing
  // came before it.
  const QString reason = held.empty() ? fatal.section(QLatin1Char('\n'), 0, 0) : held.front().text;
  QString line = QStringLiteral("varlo-pemdu: no display to show the window on");
  // Without DISPLAY and WAYLAND_DISPLAY that says it all.
  if (Set("DISPLAY") || Set("WAYLAND_DISPLAY")) line += QStringLiteral(" (") + reason.trimmed() + u')';
  std::fputs(line.toLocal8Bit().append('\n').constData(), stderr);
  std::fflush(stderr);
  std::_Exit(1);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) EndWithoutWindowSystem(text);
  held.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

StartMessages::StartMessages() { previous_handler = qInstallMessageHandler(HoldMessage); }

void StartMessages::Started() {
  qInstallMessageHandler(previous_handler);
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(message.file, message.line, message.function, message.category);
    qt_message_output(message.type, context, message.text);
  }
  held.clear();
}

}  // namespace ui::detail

namespace ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) { Started(); }

}  // namespace ui
