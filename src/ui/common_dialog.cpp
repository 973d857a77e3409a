// The file-open dialog on Qt. QFileDialog's name filters split patterns at
// blanks, and the logbook patterns hold blanks, so the dialog lists everything
// and a proxy model of ours hides the files that match none of the patterns.
#include "ui/common_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <stdexcept>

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

}  // namespace

void QtCommonDialog::ShowOpen() {
  QFileDialog dialog(owner_, DialogTitle, QDir::currentPath());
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

  FileName.clear();
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    FileName = dialog.selectedFiles().first();
  } else if (CancelError) {
    throw std::runtime_error("The file-open dialog was cancelled");
  }
}

}  // namespace ui
