// The main window as designed: its title, its File menu, and the frame fraQSO
// with its six controls at their designed places, sizes, fonts and colours.
// Positions are given in twips (15 to a pixel at 96 dpi) and converted to Qt's
// device-independent pixels, so the layout follows the display's scaling.
// No layout manager is involved: nothing moves or resizes with the window.
#pragma once

#include <QPushButton>
#include <QString>

class QAction;
class QEvent;
class QGroupBox;
class QLabel;
class QMainWindow;
class QMenu;
class QPaintEvent;
class QWidget;

namespace ui {

// A push button whose caption is shown as it stands: an "&" is shown as
// such and makes no access key. A caption wider than the button (a long path
// in Cmdoutname) is cut in the middle with an ellipsis, so that both the
// start of the path and the file name stay readable; the whole caption is
// then the button's tooltip. text() always holds the whole caption.
class CaptionButton : public QPushButton {
 public:
  CaptionButton(const QString& caption, QWidget* parent);

  // The caption as it is painted: text(), or text() cut in the middle.
  QString shownCaption() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
};

struct MainWindowControls {
  QMenu* mnuFile = nullptr;
  QAction* mnuFileOpen = nullptr;
  QWidget* clientArea = nullptr;      // the central widget, 652 x 542 at 96 dpi
  QGroupBox* fraQSO = nullptr;        // hidden at creation
  QPushButton* Cmdfinish = nullptr;   // a CaptionButton
  QPushButton* Cmdoutname = nullptr;  // a CaptionButton; hidden at creation, caption "testingggggg"
  QPushButton* Cmdcall = nullptr;     // a CaptionButton
  QLabel* Label2 = nullptr;           // version label
  QLabel* Label1 = nullptr;           // sign-off
  QLabel* Recordcnt = nullptr;        // running count, a CountLabel
};

// Creates every control of the window in its state at creation (title, menu,
// geometry, captions, fonts, colours, visibility, tab order) and sizes the
// window to the client area plus the menu bar. Clicks on the buttons, labels
// and the frame are left without handlers. The frame's colours follow later
// changes of the application palette.
MainWindowControls BuildMainWindow(QMainWindow& window);

}  // namespace ui
