// SPDX-License-Identifier: GPL-3.0-or-later
// What the run tells a screen reader, taken where Qt hands it on to the
// accessibility bus: the count a few times a second and always the last, and
// one announcement at the end of a finished sweep, none when it was stopped.
// Run only on the accessibility bus that with_accessibility_bus.sh starts.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "path_text.h"
#include "test_support.h"
#include "ui/accessible_text.h"
#include "ui_test_support.h"

namespace fs = std::filesystem;
using ui_test::Harness;

namespace {

using test_support::PathText;

fs::path WriteLogbook(const fs::path& folder) {
  return ui_test::WriteLogbook(folder, "QZ7AB", "fixture8", {{2, 21, 0, 0, 0, 0}},
                               {{21, "K1ABC", jetwriter::date_time(2024, 3, 7)}});
}

// What reaches a screen reader, taken where Qt hands it to the platform.
struct Event {
  QAccessible::Event type;
  std::string object;
  QString name;  // of the object at that moment
  QString text;  // the announcement (the count's description where Qt has none)
  QVariant value;
};
std::vector<Event> recorded;

void Record(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  if (iface == nullptr || iface->object() == nullptr) return;
  Event seen{
      event->type(), iface->object()->objectName().toStdString(), iface->text(QAccessible::Name), {}, {}};
  if (event->type() == QAccessible::ValueChanged) {
    seen.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    seen.text = iface->text(QAccessible::Description);
  }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  if (event->type() == QAccessible::Announcement)
    seen.text = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
  recorded.push_back(seen);
}

// Qt switches accessibility on once it has reached the bus, a moment after start.
bool AccessibilityOn() {
  ui_test::App();
  QElapsedTimer waited;
  waited.start();
  while (!QAccessible::isActive() && waited.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  return QAccessible::isActive();
}

class EventRecorder {
 public:
  EventRecorder() : earlier_(QAccessible::installUpdateHandler(Record)) { recorded.clear(); }
  ~EventRecorder() { QAccessible::installUpdateHandler(earlier_); }
  EventRecorder(const EventRecorder&) = delete;
  EventRecorder& operator=(const EventRecorder&) = delete;

 private:
  QAccessible::UpdateHandler earlier_;
};

bool IsEndEvent(const Event& event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  return event.type == QAccessible::Announcement;
#else
  return event.type == QAccessible::ValueChanged;
#endif
}

TEST(AccessibilityEvents, CountFollowsAFewTimesASecondAndAFinishedSweepIsAnnouncedOnce) {
  test_support::TempDir root;
  Harness h;
  h.dialog->answers = {PathText(WriteLogbook(root.path()))};
  h.prompt->answer = QStringLiteral("fixture8");
  ASSERT_TRUE(AccessibilityOn()) << "no accessibility bus reachable?";
  const EventRecorder recorder;
  QElapsedTimer clock;
  clock.start();
  ASSERT_EQ(h.window->DeliverLoad(), 0);
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;

  std::vector<QString> counts;
  std::vector<Event> ends;
  for (const Event& event : recorded) {
    if (event.object == "Recordcnt" && event.type == QAccessible::NameChanged) counts.push_back(event.name);
    if (IsEndEvent(event)) {
      EXPECT_TRUE(counts.size() > 0 && counts.back() == QStringLiteral("Pemdu Count = 3077"))
          << "announced before the last count";
      ends.push_back(event);
    }
  }
  // Its first count, then a few a second, and always the last.
  EXPECT_LE(counts.size(), seconds * ui::AccessibleCount::kCountAnnouncementsPerSecond + 2)
      << counts.size() << " names in " << seconds << " s";
  ASSERT_FALSE(counts.empty());
  EXPECT_EQ(counts.back(), QStringLiteral("Pemdu Count = 3077"));
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].object, "Recordcnt");
  EXPECT_EQ(ends[0].text, QStringLiteral("3077 counties swept; the extract file is ") +
                              PathText(root.path()) + "/Varlo Pemdu.txt");
  if (ends[0].type == QAccessible::ValueChanged) {
    EXPECT_EQ(ends[0].value.toInt(), 3077);
  }
  QAccessibleInterface* count = QAccessible::queryAccessibleInterface(h.window->Controls().Recordcnt);
  ASSERT_NE(count->valueInterface(), nullptr);
  EXPECT_EQ(count->valueInterface()->currentValue().toInt(), 3077);
}

TEST(AccessibilityEvents, ASweepStoppedByClosingTheWindowIsNotAnnounced) {
  test_support::TempDir root;
  Harness h;
  h.dialog->answers = {PathText(WriteLogbook(root.path()))};
  h.prompt->answer = QStringLiteral("fixture8");
  // The window closes at the sweep's first event processing.
  h.prompt->on_ask = [&] { QTimer::singleShot(0, h.window.get(), [&] { h.window->close(); }); };
  ASSERT_TRUE(AccessibilityOn()) << "no accessibility bus reachable?";
  const EventRecorder recorder;
  ASSERT_EQ(h.window->DeliverLoad(), 0);
  bool swept = false;
  for (const Event& event : recorded) {
    swept = swept || (event.object == "Recordcnt" && event.name == QStringLiteral("Pemdu Count = 1"));
    EXPECT_FALSE(IsEndEvent(event)) << event.text.toStdString();
  }
  EXPECT_TRUE(swept) << "stopped before the sweep";
}

}  // namespace
