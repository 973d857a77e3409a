// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as designed: its title, its File menu, and the frame fraQSO
// with its six controls at their designed places, sizes, fonts and colours.
// Positions are given in twips (15 to a pixel at 96 dpi) and converted to Qt's
// device-independent pixels, so the layout follows the display's scaling.
// No layout manager is involved: nothing moves or resizes with the window.
#pragma once

class QAction;
class QGroupBox;
class QLabel;
class QMainWindow;
class QMenu;
class QPushButton;
class QWidget;

namespace ui {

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
  QLabel* Recordcnt = nullptr;        // running count
};

// Creates every control of the window in its state at creation (title, menu,
// geometry, captions, fonts, colours, visibility, tab order) and sizes the
// window to the client area plus the menu bar. Clicks on the buttons, labels
// and the frame are left without handlers. The frame's colours follow later
// changes of the application palette.
MainWindowControls BuildMainWindow(QMainWindow& window);

}  // namespace ui
