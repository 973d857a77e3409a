// The window as assistive technology reads it through QAccessible: every
// control's name says what it is and its description what it shows, and a
// whole run's count reaches a screen reader a few times a second, not at every
// county.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <filesystem>
#include <map>
#include <string>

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

struct Node {
  QAccessible::Role role;
  QString name;
  QString description;
};

// Every accessible object under `root`, by its object's name.
void Collect(QAccessibleInterface* root, std::map<std::string, Node>& out) {
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* child = root->child(i);
    if (child == nullptr) continue;
    if (child->object() != nullptr && !child->object()->objectName().isEmpty()) {
      out[child->object()->objectName().toStdString()] = {child->role(), child->text(QAccessible::Name),
                                                          child->text(QAccessible::Description)};
    }
    Collect(child, out);
  }
}

TEST(Accessibility, EveryControlSaysWhatItIsAndWhatItShows) {
  test_support::TempDir root;
  Harness h;
  const fs::path logbook = WriteLogbook(root.path());
  h.dialog->answers = {PathText(logbook)};
  h.window->show();
  h.window->ChooseDatabase();

  std::map<std::string, Node> tree;
  Collect(QAccessible::queryAccessibleInterface(h.window.get()), tree);
  const QString folder = PathText(root.path()) + QStringLiteral("/");
  struct Expected {
    const char* control;
    QAccessible::Role role;
    const char* name;
    QString description_start;
  } const expected[] = {
      {"fraQSO", QAccessible::Grouping, "Varlo Pemdu", "VARLO PEMDU: the logbook's call sign"},
      {"Cmdcall", QAccessible::Button, "Call sign", "QZ7AB: the operator's call sign"},
      {"Cmdoutname", QAccessible::Button, "Extract file", folder + "Varlo Pemdu.TXT: the full path"},
      {"Cmdfinish", QAccessible::Button, "Extract file heading",
       "The Varlo Pemdu file can be found in: the heading"},
      {"Label2", QAccessible::StaticText, "Version", "ver 1.0: the program's version"},
      {"Label1", QAccessible::StaticText, "Sign-off", "de QX9ZZ: the sign-off"},
      {"Recordcnt", QAccessible::StaticText, "Counties swept", "How far the sweep has come"},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.control);
    ASSERT_EQ(tree.count(e.control), 1u);
    const Node& node = tree.at(e.control);
    EXPECT_EQ(node.role, e.role);
    EXPECT_EQ(node.name, QString::fromUtf8(e.name));
    EXPECT_TRUE(node.description.startsWith(e.description_start)) << node.description.toStdString();
  }
}

// What a screen reader reads of the count, sampled through QAccessible every
// time the run processes events (once per county). Offscreen, Qt delivers no
// accessibility events, so the test reads the text as a reader polling it would.
TEST(Accessibility, CountReachesAScreenReaderAFewTimesASecondAndAlwaysAtTheEnd) {
  test_support::TempDir root;
  Harness h;
  h.dialog->answers = {PathText(WriteLogbook(root.path()))};
  h.prompt->answer = QStringLiteral("fixture8");
  QLabel* count = h.window->Controls().Recordcnt;
  QStringList names, descriptions;
  int samples = 0;
  QTimer sampler;
  QObject::connect(&sampler, &QTimer::timeout, [&] {
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(count);
    ++samples;
    const QString name = read->text(QAccessible::Name);
    const QString description = read->text(QAccessible::Description);
    if (names.isEmpty() || names.back() != name) names.append(name);
    if (descriptions.isEmpty() || descriptions.back() != description) descriptions.append(description);
  });
  sampler.start(0);
  QElapsedTimer clock;
  clock.start();
  const int status = h.window->DeliverLoad();
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  sampler.stop();

  EXPECT_EQ(status, 0);
  EXPECT_GE(samples, 3077);
  EXPECT_EQ(names, QStringList{QStringLiteral("Counties swept")});
  // Before the sweep, its first count, then a few a second.
  EXPECT_LE(descriptions.size(), seconds * ui::AccessibleCount::kCountAnnouncementsPerSecond + 3)
      << descriptions.size() << " texts in " << seconds << " s";
  EXPECT_TRUE(count->accessibleDescription().startsWith(QStringLiteral("Pemdu Count = 3077: ")))
      << count->accessibleDescription().toStdString();
}

}  // namespace
