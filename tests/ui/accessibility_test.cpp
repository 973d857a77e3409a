// SPDX-License-Identifier: GPL-3.0-or-later
// The window as assistive technology reads it through QAccessible: every
// control is named by what it shows and described by what that is, and a
// hidden control is no part of the tree. (What the run tells a screen reader
// as it goes is accessibility_events.cpp.)
#include <gtest/gtest.h>

#include <QAccessible>
#include <QPushButton>
#include <filesystem>
#include <map>
#include <string>

#include "path_text.h"
#include "test_support.h"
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

// Every accessible object under `root`, by its object's name ("" for those
// without one, which are only checked for the placeholder).
void Collect(QAccessibleInterface* root, std::multimap<std::string, Node>& out) {
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* child = root->child(i);
    if (child == nullptr) continue;
    const std::string object = child->object() != nullptr ? child->object()->objectName().toStdString() : "";
    out.emplace(object,
                Node{child->role(), child->text(QAccessible::Name), child->text(QAccessible::Description)});
    Collect(child, out);
  }
}

std::multimap<std::string, Node> TreeOf(QWidget& window) {
  std::multimap<std::string, Node> tree;
  Collect(QAccessible::queryAccessibleInterface(&window), tree);
  return tree;
}

TEST(Accessibility, HiddenControlsAreNotInTheTreeAndShownOnesSayWhatTheyShow) {
  test_support::TempDir root;
  Harness h;
  const fs::path logbook = WriteLogbook(root.path());
  h.dialog->answers = {PathText(logbook)};
  h.window->show();

  // Before the choice only the menu bar is there; nothing offers the path
  // button's placeholder, not even the button itself.
  for (const auto& [object, node] : TreeOf(*h.window)) {
    SCOPED_TRACE(object);
    for (const char* hidden :
         {"fraQSO", "Cmdcall", "Cmdoutname", "Cmdfinish", "Label1", "Label2", "Recordcnt"})
      EXPECT_NE(object, hidden);
    EXPECT_FALSE(node.name.contains(QStringLiteral("testing")) ||
                 node.description.contains(QStringLiteral("testing")));
  }
  QAccessibleInterface* path_button = QAccessible::queryAccessibleInterface(h.window->Controls().Cmdoutname);
  EXPECT_FALSE(path_button->text(QAccessible::Name).contains(QStringLiteral("testing")));
  EXPECT_FALSE(path_button->text(QAccessible::Description).contains(QStringLiteral("testing")));

  h.window->ChooseDatabase();
  const std::multimap<std::string, Node> tree = TreeOf(*h.window);
  const QString folder = PathText(root.path()) + QStringLiteral("/");
  const struct {
    const char* control;
    QAccessible::Role role;
    QString name;
    const char* description;
  } expected[] = {
      {"fraQSO", QAccessible::Grouping, "VARLO PEMDU",
       "The logbook's call sign, where the extract file is written and how far the sweep has come"},
      {"Cmdcall", QAccessible::Button, "QZ7AB", "Call sign, taken from the logbook's file name"},
      {"Cmdoutname", QAccessible::Button, folder + "Varlo Pemdu.TXT",
       "Full path of the extract file that the sweep writes"},
      {"Cmdfinish", QAccessible::Button,
       "The Varlo Pemdu file can be found in:", "Heading of the extract file's path, which follows"},
      {"Label2", QAccessible::StaticText, "ver 1.0", "Version of the program"},
      {"Label1", QAccessible::StaticText, "de QX9ZZ", "Sign-off of the program's author"},
      {"Recordcnt", QAccessible::StaticText, "rlg", "Counties swept of the county IDs 1 to 3077"},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.control);
    ASSERT_EQ(tree.count(e.control), 1u);
    const Node& node = tree.find(e.control)->second;
    EXPECT_EQ(node.role, e.role);
    EXPECT_EQ(node.name, e.name);
    EXPECT_EQ(node.description, QString::fromUtf8(e.description));
  }
}

}  // namespace
