/*
 * Checks the save-file dialog. A timer waits for the dialog to appear, points it at a temporary
 * folder holding one file and one subfolder, and inspects its column headers and cells under the
 * Chinese translation. It then answers the dialog while the test's call to ChooseSaveTarget waits
 * for that answer. Accepting with a typed name and the GB18030 filter gives back that path and
 * encoding, while Escape gives back no target.
 */
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>

#include "ui/chinese_translation.h"
#include "ui/file_chooser.h"
#include "window_fixture.h"

namespace kolvane::testing {
namespace {

// Returns the first visible top-level file dialog, or null while none is up yet.
QFileDialog* VisibleFileDialog() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog && dialog->isVisible()) {
      return dialog;
    }
  }
  return nullptr;
}

// Runs `answer` on the file dialog once it is up and lists the test folder's two entries.
// A dialog still open after that is closed, so that the test cannot hang.
void WhenDialogShows(const QString& folder, std::function<void(QFileDialog&, QTreeView&)> answer) {
  // The dialog only appears once the call under test runs, after this function has returned, so a
  // timer polls every 20 ms; it stops and deletes itself once a dialog is found.
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, folder, answer] {
    QFileDialog* dialog = VisibleFileDialog();
    if (dialog == nullptr) return;
    poll->stop();
    poll->deleteLater();
    dialog->setDirectory(folder);
    auto* view = dialog->findChild<QTreeView*>("treeView");
    if (view != nullptr &&
        QTest::qWaitFor([view] { return view->model()->rowCount(view->rootIndex()) == 2; })) {
      answer(*dialog, *view);
    } else {
      ADD_FAILURE() << "the dialog does not list the folder";
    }
    // Rejecting a dialog that the answer left open makes the waiting call return, so a failed
    // check cannot leave the test stuck.
    if (dialog->isVisible()) static_cast<QDialog*>(dialog)->reject();
  });
  poll->start(20);
}

QString Cell(const QTreeView& view, int row, int column) {
  return view.model()->index(row, column, view.rootIndex()).data().toString();
}

TEST(SaveFileDialogTest, ShowsItsColumnsInChineseAndGivesBackTheChoice) {
  ASSERT_TRUE(InstallChineseTranslation(*qApp));
  const QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
  QFile file(dir.filePath("a.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("12345");
  file.close();
  const QLocale chinese(QLocale::Chinese, QLocale::China);

  QWidget owner;
  WhenDialogShows(dir.path(), [&](QFileDialog& dialog, QTreeView& view) {
    QStringList headers;
    // Four header texts are read: name, size, type and modified date.
    for (int column = 0; column < 4; ++column) {
      headers << view.model()->headerData(column, Qt::Horizontal).toString();
    }
    EXPECT_EQ(headers, QStringList({"名称", "体积", "类型", "修改日期"}));
    for (int row = 0; row < 2; ++row) {
      const QFileInfo entry(dir.filePath(Cell(view, row, 0)));
      SCOPED_TRACE(entry.fileName().toStdString());
      // The subfolder shows no size, and a.txt shows the 5 bytes written above.
      EXPECT_EQ(Cell(view, row, 1), entry.isDir() ? "" : "5 字节");
      EXPECT_EQ(Cell(view, row, 2), entry.isDir() ? "文件夹" : "txt 文件");
      EXPECT_EQ(Cell(view, row, 3), chinese.toString(entry.lastModified(), QLocale::ShortFormat));
      for (int column = 0; column < 4; ++column) {
        // Each column must be strictly wider than its cell's text, so that no header or value is
        // cut off.
        EXPECT_GT(view.header()->sectionSize(column),
                  view.fontMetrics().horizontalAdvance(Cell(view, row, column)))
            << column;
      }
    }
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText("out.txt");
    dialog.selectNameFilter("GB18030 文本 (*.txt)");
    QMetaObject::invokeMethod(&dialog, "accept");
  });
  const std::optional<SaveTarget> chosen = SaveFileDialog().ChooseSaveTarget(owner);
  ASSERT_TRUE(chosen.has_value());
  // The returned path joins the folder with the typed name, and the encoding follows the chosen
  // filter.
  EXPECT_EQ(chosen->path, dir.filePath("out.txt"));
  EXPECT_EQ(chosen->encoding, FileEncoding::Gb18030);

  WhenDialogShows(dir.path(), [](QFileDialog& dialog, QTreeView&) {
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  EXPECT_FALSE(SaveFileDialog().ChooseSaveTarget(owner).has_value());
}

}  // namespace
}  // namespace kolvane::testing
