// SPDX-License-Identifier: GPL-3.0-or-later
// The window's accessible tree as assistive technology walks it. A container of
// the window offers only its children that are not hidden, so that the frame
// and the path button, hidden until a logbook is chosen, are not in the tree at
// all. The count offers the county it shows as a value, so that a change of it
// reaches a screen reader.
#pragma once

#include <QAccessible>

class QLabel;
class QWidget;

namespace ui {

// `container`'s accessible children are its child widgets that are not hidden.
void OfferVisibleChildrenOnly(QWidget& container, QAccessible::Role role);

// `count`'s accessible value is the county ID that its accessible name ends with.
void OfferCountAsValue(QLabel& count);

}  // namespace ui
