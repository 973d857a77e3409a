// SPDX-License-Identifier: GPL-3.0-or-later
// Both kinds of control are marked with a property, and one factory, installed
// with the first mark, gives the marked ones their interfaces. Qt asks the
// factories when it makes an object's interface, which it then keeps; one it
// made before the mark is dropped.
#include "ui/accessible_tree.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QLabel>
#include <QList>
#include <QVariant>
#include <QWidget>
#include <mutex>

namespace ui {
namespace {

constexpr char kKindProperty[] = "_vp_accessible_kind";
constexpr char kRoleProperty[] = "_vp_accessible_role";
enum Kind : int { kVisibleChildren = 1, kCount = 2 };
constexpr int kLastCountyId = 3077;

class VisibleChildrenOnly : public QAccessibleWidget {
 public:
  VisibleChildrenOnly(QWidget* container, QAccessible::Role role) : QAccessibleWidget(container, role) {}

  int childCount() const override { return static_cast<int>(Shown().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> shown = Shown();
    if (index < 0 || index >= shown.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(shown[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> Shown() const {
    QList<QWidget*> shown;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child != nullptr && !child->isWindow() && !child->isHidden()) shown.append(child);
    }
    return shown;
  }
};

class CountWithValue : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit CountWithValue(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QVariant currentValue() const override {
    const QString name = widget()->accessibleName();
    qsizetype start = name.size();
    while (start > 0 && name[start - 1].isDigit()) --start;
    return QStringView(name).mid(start).toInt();  // 0 before the first count
  }
  void setCurrentValue(const QVariant&) override {}  // shown, never set by the user
  QVariant maximumValue() const override { return kLastCountyId; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }
};

QAccessibleInterface* InterfaceFor(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  switch (widget->property(kKindProperty).toInt()) {
    case kVisibleChildren:
      return new VisibleChildrenOnly(widget,
                                     static_cast<QAccessible::Role>(widget->property(kRoleProperty).toInt()));
    case kCount:
      return new CountWithValue(widget);
    default:
      return nullptr;
  }
}

void Mark(QWidget& widget, Kind kind) {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(InterfaceFor); });
  widget.setProperty(kKindProperty, static_cast<int>(kind));
  // A caption set at creation already reported itself, and with that made
  // the widget's usual interface.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace

void OfferVisibleChildrenOnly(QWidget& container, QAccessible::Role role) {
  container.setProperty(kRoleProperty, static_cast<int>(role));
  Mark(container, kVisibleChildren);
}

void OfferCountAsValue(QLabel& count) { Mark(count, kCount); }

}  // namespace ui
