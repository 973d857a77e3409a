// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible descriptions, one table keyed by the controls' object names;
// the descriptions are translatable, the captions that name the controls are not.
#include "ui/accessible_text.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "ui/accessible_tree.h"

namespace ui {
namespace {

// One row of the table: the object name that finds the control, and the untranslated text that
// describes it.
struct ControlText {
  const char* object_name;
  const char* what;  // what the caption is
};

// Must stay equal to the context literal in each QT_TRANSLATE_NOOP below: the lookup at run time
// goes by context and text, and a mismatch would leave the English text.
constexpr char kContext[] = "Accessibility";

constexpr ControlText kControls[] = {
    {"fraQSO",
     QT_TRANSLATE_NOOP(
         "Accessibility",
         "The logbook's call sign, where the extract file is written and how far the sweep has come")},
    {"Cmdcall", QT_TRANSLATE_NOOP("Accessibility", "Call sign, taken from the logbook's file name")},
    {"Cmdfinish", QT_TRANSLATE_NOOP("Accessibility", "Heading of the extract file's path, which follows")},
    {"Cmdoutname", QT_TRANSLATE_NOOP("Accessibility", "Full path of the extract file that the sweep writes")},
    {"Label2", QT_TRANSLATE_NOOP("Accessibility", "Version of the program")},
    {"Label1", QT_TRANSLATE_NOOP("Accessibility", "Sign-off of the program's author")},
    {"Recordcnt", QT_TRANSLATE_NOOP("Accessibility", "Counties swept of the county IDs 1 to 3077")},
};

QString Translated(const char* text) { return QCoreApplication::translate(kContext, text); }

// The caption comes from a different getter for each kind of control; a control of any other kind
// gives an empty name.
QString CaptionOf(const QWidget& control) {
  if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) return frame->title();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  return {};
}

}  // namespace

// An unchanged caption is not set again, so it reports no change of name.
void NameCaption(QWidget& control, const QString& caption) {
  if (control.accessibleName() != caption) control.setAccessibleName(caption);
}

void NameForAssistiveTechnology(const MainWindowControls& controls) {
  // The marks come before the names and descriptions, so that whatever those report already meets
  // the interfaces the marks select.
  OfferVisibleChildrenOnly(*controls.clientArea, QAccessible::Client);
  OfferVisibleChildrenOnly(*controls.fraQSO, QAccessible::Grouping);
  OfferCountAsValue(*controls.Recordcnt);
  for (const ControlText& text : kControls) {
    // findChild searches only below fraQSO, so the frame's own entry has to be matched first.
    auto* control = controls.fraQSO->objectName() == QLatin1String(text.object_name)
                        ? controls.fraQSO
                        : controls.fraQSO->findChild<QWidget*>(QLatin1String(text.object_name));
    if (control == nullptr) continue;
    control->setAccessibleDescription(Translated(text.what));
    // A name of its own also keeps Qt from announcing every new caption; the
    // placeholder of the hidden path button is never offered, and never seen.
    NameCaption(*control, control == controls.Cmdoutname
                              ? QCoreApplication::translate("Accessibility", "Extract file")
                              : CaptionOf(*control));
  }
}

void AnnounceSweepEnd(QLabel& count, int counties, const QString& extract_file) {
  // The path is put in last, so that a "%1" in a folder's name is not taken for a place to fill.
  const QString text =
      QCoreApplication::translate("Accessibility", "%1 counties swept; the extract file is %2")
          .arg(counties)
          .arg(extract_file);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announcement(&count, text);
  QAccessible::updateAccessibility(&announcement);
#else
  // Set before the event goes out, so that a reader asking in response finds the sentence; it
  // replaces the description from the table.
  count.setAccessibleDescription(text);
  QAccessibleValueChangeEvent change(&count, counties);
  QAccessible::updateAccessibility(&change);
#endif
}

void AccessibleCount::Follow(QWidget& label, const QString& caption, bool last) {
  // 1000 / 4 gives 250 ms: of captions arriving at 0, 100 and 260 ms, the first and third are
  // named, the second is held back and then dropped.
  constexpr qint64 kInterval = 1000 / kCountAnnouncementsPerSecond;
  if (last || !since_named_.isValid() || since_named_.elapsed() >= kInterval) {
    NameCaption(label, caption);
    since_named_.start();
    holding_ = false;
  } else {
    // Only the newest caption is kept. No timer releases it: that takes a later Follow or Settle.
    held_back_ = caption;
    holding_ = true;
  }
}

// Does nothing after a Follow with `last` set, which leaves no caption held.
void AccessibleCount::Settle(QWidget& label) {
  if (!holding_) return;
  NameCaption(label, held_back_);
  since_named_.start();
  holding_ = false;
}

}  // namespace ui
