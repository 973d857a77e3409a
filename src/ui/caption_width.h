// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs wide enough for their whole caption. Under Wayland Qt draws the
// title bar itself (the compositor draws none), centres the caption in it and
// cuts the caption where it would run into the minimise, maximise and close
// buttons, so a narrow message box showed "Varlo Pemd".
#pragma once

#include <QString>

class QWidget;

namespace ui {

// The width a window needs for `caption` to show whole in such a title bar:
// the caption in a title font a quarter larger and bold than the window's
// (Qt's decoration draws it larger), and room for the three buttons on both
// sides, as the caption is centred.
int WidthForCaption(const QString& caption, const QWidget& window);

// Widens `window`, once its title and contents are set, to at least
// WidthForCaption of its title.
void FitCaption(QWidget& window);

}  // namespace ui
