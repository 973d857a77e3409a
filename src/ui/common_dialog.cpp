// SPDX-License-Identifier: GPL-3.0-or-later
// The file-open dialog on Qt. QFileDialog's name filters split patterns at
// blanks, and the logbook patterns hold blanks, so the dialog lists everything
// and a proxy model of ours hides the files that match none of the patterns.
//
// QFileDialog also reads a typed name that holds a double quote as a list of
// quoted names ('"a" "b"'), so that a folder such as 'Logs "2024"' could not be
// typed: the Open button stayed disabled. A typed text that names an existing
// file as it stands is therefore taken as that one file.
#include "ui/common_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

#include "ui/errors.h"

namespace ui {

QList<FileType> ParseFilter(const QString& filter) {
  QList<FileType> types;
  const QStringList parts = filter.split(QLatin1Char('|'));
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    types.append({parts[i], parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)});
  }
  return types;
}

bool MatchesPatterns(const QString& file_name, const QStringList& patterns) {
  for (const QString& pattern : patterns) {
    const QRegularExpression expression = QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive);
    if (expression.match(file_name).hasMatch()) return true;
  }
  return false;
}

namespace {

// Shows folders, and the files whose names match the current file type.
class PatternProxyModel : public QSortFilterProxyModel {
 public:
  explicit PatternProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {}

  void SetPatterns(const QStringList& patterns) {
    patterns_ = patterns;
    invalidateFilter();
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files == nullptr || patterns_.isEmpty()) return true;
    const QModelIndex index = files->index(row, 0, parent);
    if (files->isDir(index)) return true;
    return MatchesPatterns(files->fileName(index), patterns_);
  }

 private:
  QStringList patterns_;
};

// QFileDialog, taking a typed name with double quotes as one file when a file of
// exactly that name exists.
class FileDialog : public QFileDialog {
 public:
  FileDialog(QWidget* owner, const QString& title, const QString& folder)
      : QFileDialog(owner, title, folder) {}

  // Connects after QFileDialog's own handlers, which these follow.
  void KeepOpenEnabledForTypedFiles() {
    name_ = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    open_ = buttons != nullptr ? buttons->button(QDialogButtonBox::Open) : nullptr;
    if (name_ == nullptr || open_ == nullptr) return;
    connect(name_, &QLineEdit::textChanged, this, &FileDialog::EnableOpenForTypedFile);
    if (auto* list = findChild<QListView*>(QStringLiteral("listView")); list && list->selectionModel()) {
      connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
              &FileDialog::EnableOpenForTypedFile);
      connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
              &FileDialog::EnableOpenForTypedFile);
    }
  }

  // The file taken as typed; empty when the dialog's own reading chose.
  const QString& TypedFile() const { return typed_file_; }

  void accept() override {
    if (const QString file = QuotedTypedFile(); !file.isEmpty()) {
      typed_file_ = file;
      QDialog::accept();
      return;
    }
    QFileDialog::accept();
  }

 private:
  // The existing file that the name field, holding a double quote, names as it
  // stands, relative to the dialog's folder; empty when there is none.
  QString QuotedTypedFile() const {
    if (name_ == nullptr) return {};
    QString text = name_->text();
    if (!text.contains(u'"')) return {};
    if (text == u"~" || text.startsWith(QStringLiteral("~/"))) text.replace(0, 1, QDir::homePath());
    const QFileInfo file(directory().absoluteFilePath(text));
    return file.isFile() ? file.absoluteFilePath() : QString();
  }

  void EnableOpenForTypedFile() {
    if (!QuotedTypedFile().isEmpty()) open_->setEnabled(true);
  }

  QLineEdit* name_ = nullptr;
  QPushButton* open_ = nullptr;
  QString typed_file_;
};

}  // namespace

void QtCommonDialog::ShowOpen() {
  FileDialog dialog(owner_, DialogTitle, QDir::currentPath());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode((Flags & kFileMustExist) != 0 ? QFileDialog::ExistingFile : QFileDialog::AnyFile);

  const QList<FileType> types = ParseFilter(Filter);
  auto* proxy = new PatternProxyModel(&dialog);
  dialog.setProxyModel(proxy);
  if (!types.isEmpty()) {
    // Every file passes the dialog's own filter; the proxy applies the patterns.
    QStringList entries;
    for (qsizetype i = 0; i < types.size(); ++i) entries.append(QStringLiteral("%1 (*)").arg(i));
    dialog.setNameFilters(entries);
    // The file-type box shows the descriptions as they stand.
    if (auto* box = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
      for (qsizetype i = 0; i < types.size() && i < box->count(); ++i) {
        box->setItemText(int(i), types[i].description);
      }
      QObject::connect(box, &QComboBox::currentIndexChanged, proxy, [proxy, types](int i) {
        if (i >= 0 && i < types.size()) proxy->SetPatterns(types[i].patterns);
      });
    }
    proxy->SetPatterns(types.first().patterns);
  }

  dialog.KeepOpenEnabledForTypedFiles();

  FileName.clear();
  const bool accepted = dialog.exec() == QDialog::Accepted;
  if (accepted && !dialog.TypedFile().isEmpty()) {
    FileName = dialog.TypedFile();
  } else if (accepted && !dialog.selectedFiles().isEmpty()) {
    FileName = dialog.selectedFiles().first();
  } else if (CancelError) {
    Fail<RunError>(QCoreApplication::translate("CommonDialog", "The file-open dialog was cancelled"));
  }
}

}  // namespace ui
