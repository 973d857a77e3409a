// The accessible names and descriptions, one table keyed by the controls'
// object names; the texts are translatable, the captions they describe are not.
#include "ui/accessible_text.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace ui {
namespace {

struct ControlText {
  const char* object_name;
  const char* name;
  const char* what;  // what the caption is
};

constexpr char kContext[] = "Accessibility";

constexpr ControlText kControls[] = {
    {"fraQSO", QT_TRANSLATE_NOOP("Accessibility", "Varlo Pemdu"),
     QT_TRANSLATE_NOOP(
         "Accessibility",
         "the logbook's call sign, where the extract file is written and how far the sweep has come")},
    {"Cmdcall", QT_TRANSLATE_NOOP("Accessibility", "Call sign"),
     QT_TRANSLATE_NOOP("Accessibility", "the operator's call sign, taken from the logbook's file name")},
    {"Cmdfinish", QT_TRANSLATE_NOOP("Accessibility", "Extract file heading"),
     QT_TRANSLATE_NOOP("Accessibility", "the heading of the extract file's path, which follows")},
    {"Cmdoutname", QT_TRANSLATE_NOOP("Accessibility", "Extract file"),
     QT_TRANSLATE_NOOP("Accessibility", "the full path of the extract file that the sweep writes")},
    {"Label2", QT_TRANSLATE_NOOP("Accessibility", "Version"),
     QT_TRANSLATE_NOOP("Accessibility", "the program's version")},
    {"Label1", QT_TRANSLATE_NOOP("Accessibility", "Sign-off"),
     QT_TRANSLATE_NOOP("Accessibility", "the sign-off of the program's author")},
    {"Recordcnt", QT_TRANSLATE_NOOP("Accessibility", "Counties swept"),
     QT_TRANSLATE_NOOP("Accessibility", "how far the sweep has come through the county IDs 1 to 3077")},
};

const ControlText* TextOf(const QObject& control) {
  for (const ControlText& text : kControls) {
    if (control.objectName() == QLatin1String(text.object_name)) return &text;
  }
  return nullptr;
}

QString Translated(const char* text) { return QCoreApplication::translate(kContext, text); }

QString CaptionOf(const QWidget& control) {
  if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) return frame->title();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  return {};
}

}  // namespace

void DescribeCaption(QWidget& control, const QString& caption) {
  const ControlText* text = TextOf(control);
  if (text == nullptr) return;
  const QString what = Translated(text->what);
  // "QZ7AB: the operator's call sign, ..."; with nothing shown, what it is.
  // A caption that ends in a colon of its own takes no second one.
  const QString separator = caption.endsWith(u':') ? QStringLiteral(" ") : QStringLiteral(": ");
  QString description = caption.isEmpty() ? what : caption + separator + what;
  if (caption.isEmpty() && !description.isEmpty()) description[0] = description[0].toUpper();
  if (control.accessibleDescription() != description) control.setAccessibleDescription(description);
}

void NameForAssistiveTechnology(const MainWindowControls& controls) {
  QWidget* const named[] = {controls.fraQSO, controls.Cmdcall, controls.Cmdfinish, controls.Cmdoutname,
                            controls.Label2, controls.Label1,  controls.Recordcnt};
  for (QWidget* control : named) {
    const ControlText* text = TextOf(*control);
    if (text == nullptr) continue;
    // A set name also keeps Qt from announcing every new caption as a new name.
    control->setAccessibleName(Translated(text->name));
    // The count's caption at creation is a placeholder that means nothing.
    DescribeCaption(*control, control == controls.Recordcnt ? QString() : CaptionOf(*control));
  }
}

void AccessibleCount::Follow(QWidget& label, const QString& caption, bool last) {
  constexpr qint64 kInterval = 1000 / kCountAnnouncementsPerSecond;
  if (last || !since_described_.isValid() || since_described_.elapsed() >= kInterval) {
    DescribeCaption(label, caption);
    since_described_.start();
    holding_ = false;
  } else {
    held_back_ = caption;
    holding_ = true;
  }
}

void AccessibleCount::Settle(QWidget& label) {
  if (!holding_) return;
  DescribeCaption(label, held_back_);
  since_described_.start();
  holding_ = false;
}

}  // namespace ui
