#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string>

#include "window_fixture.h"

namespace kolvane::testing {
namespace {

// About a tenth of a second per line, and far longer for one evaluation than a cancel may take.
constexpr const char* kSlowRule = "(9^99999+_||_)%7^50000%1000";

QWidget* VisibleProgressBox() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "正在转换" && window->isVisible()) return window;
  }
  return nullptr;
}

void At(int milliseconds, std::function<void()> action) {
  QTimer::singleShot(milliseconds, std::move(action));
}

// The main window gets the focus back once the window system has activated it again.
QString FocusOnceActive(QWidget& window) {
  EXPECT_TRUE(QTest::qWaitFor([&window] { return window.isActiveWindow(); }, 10000));
  const QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QString();
}

void ClickCancel(QWidget& box) {
  box.findChild<QAbstractButton*>("取消")->click();
}

std::string ReadFileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<no file>";
  return file.readAll().toStdString();
}

class BackgroundRunTest : public WindowTest {
 protected:
  void SetUpSlowRun() {
    Window().SetText(EditBox::Template, "_||_");
    Window().SetText(EditBox::Start, "1");
    Window().SetText(EditBox::End, "100000");
    Window().SetText(EditBox::Rule1, kSlowRule);
    Window().SetText(EditBox::Output, "kept");
  }

  // Once `ready` holds, moves the clock past the progress box's delay and runs `action` on
  // the box as soon as it is up.
  void WhenProgressBoxShows(
      std::function<void(QWidget&)> action, std::function<bool()> ready = [] { return true; }) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [this, poll, action, ready] {
      if (!ready()) return;
      Advance(kProgressBoxDelay);
      if (QWidget* box = VisibleProgressBox()) {
        poll->deleteLater();
        poll->stop();
        action(*box);
      }
    });
    poll->start(20);
  }

  QTemporaryDir dir_;
};

// The box comes up without taking the keyboard, so Esc reaches the run through the main
// window, as the end-to-end test presses it; Qt's offscreen platform hands a key sent to the
// box itself to whichever window it last activated, which makes such a case unsound here.
TEST_F(BackgroundRunTest, EveryWayOfCancellingStopsAtOnceAndChangesNothing) {
  const struct {
    const char* how;
    bool withBox;
    std::function<void()> cancel;
  } ways[] = {
      {"取消", true, [] { ClickCancel(*VisibleProgressBox()); }},
      {"the box's close button", true, [] { VisibleProgressBox()->close(); }},
      {"Esc while the box shows", true,
       [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
      {"Esc before the box shows", false,
       [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    Open();
    SetUpSlowRun();
    bool shownEarly = false;
    QString title, label;
    QElapsedTimer sinceCancel;
    const auto cancel = [&] {
      if (QWidget* box = VisibleProgressBox()) {
        title = box->windowTitle();
        label = box->findChild<QLabel*>()->text();
      }
      sinceCancel.start();
      way.cancel();
    };
    // Real time passes, the window's clock stays just short of the box's delay.
    Advance(kProgressBoxDelay - std::chrono::milliseconds(1));
    At(300, [&] {
      shownEarly = VisibleProgressBox() != nullptr;
      if (way.withBox) {
        WhenProgressBoxShows([&](QWidget&) { cancel(); });
      } else {
        cancel();
      }
    });
    Click("按钮1");
    const qint64 latency = sinceCancel.elapsed();

    EXPECT_FALSE(shownEarly);
    if (way.withBox) {
      EXPECT_EQ(title, "正在转换");
      EXPECT_TRUE(label.contains(QRegularExpression("^已生成 [0-9]+ / 100000 行$")))
          << label.toStdString();
    }
    // Without the cancel the run would take minutes. The 0.2 s target itself is timed from
    // outside on a quiet machine: a loaded one would make this test fail for nothing.
    EXPECT_LT(latency, 5000);
    EXPECT_EQ(VisibleProgressBox(), nullptr);
    EXPECT_EQ(Window().GetText(EditBox::Output), "kept");
    EXPECT_EQ(FocusOnceActive(Window()), "按钮1");
    EXPECT_TRUE(shown_.empty());
  }
}

TEST_F(BackgroundRunTest, TheWindowTakesNoInputDuringARun) {
  SetUpSlowRun();
  bool typed = false;
  At(200, [&] {
    Click("规则2");
    Type("7");
    typed = true;
  });
  WhenProgressBoxShows(ClickCancel, [&typed] { return typed; });
  Click("按钮1");
  EXPECT_EQ(Window().GetText(EditBox::Rule2), "");
  EXPECT_EQ(FocusOnceActive(Window()), "按钮1");
}

TEST_F(BackgroundRunTest, ClosingTheWindowDuringARunEndsItPromptly) {
  for (const bool withBox : {false, true}) {
    SCOPED_TRACE(withBox);
    Open();
    SetUpSlowRun();
    QElapsedTimer sinceClose;
    const auto close = [&] {
      sinceClose.start();
      Window().close();
    };
    if (withBox) {
      WhenProgressBoxShows([&](QWidget&) { close(); });
    } else {
      At(300, close);
    }
    Click("按钮1");
    EXPECT_LT(sinceClose.elapsed(), 5000);  // minutes without the cancel
    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(VisibleProgressBox(), nullptr);
    EXPECT_TRUE(shown_.empty());
  }
}

TEST_F(BackgroundRunTest, AnOutputTooLargeForTheWindowIsSavedAsTheCommandLineWritesIt) {
  const QStringList options{"--start", "-3", "--end", "2000", "--rule1", "_||_/3", "--line-breaks"};
  const struct {
    FileEncoding encoding;
    QByteArray templateBytes;
    QStringList extraOptions;
  } encodings[] = {
      {FileEncoding::Utf8, QStringLiteral("第_|_行：_||_").toUtf8(), {}},
      {FileEncoding::Gb18030, "\xB5\xDA_|_\xD0\xD0\xA3\xBA_||_", {"--encoding", "gb18030"}},
  };
  for (const auto& file : encodings) {
    SCOPED_TRACE(file.templateBytes.toStdString());
    Open(1000);
    saveAnswer_ = true;
    chosenFile_ = SaveTarget{dir_.filePath("out.txt"), file.encoding};
    Window().SetText(EditBox::Template, "\xB5\xDA_|_\xD0\xD0\xA3\xBA_||_");
    Window().SetText(EditBox::Start, "-3");
    Window().SetText(EditBox::End, "2000");
    Window().SetText(EditBox::Rule1, "_||_/3");
    Click("换行");
    Window().SetText(EditBox::Output, "kept");
    Click("按钮1");

    ASSERT_EQ(shown_.size(), 1u);  // the question, and no message after it
    EXPECT_EQ(fileDialogs_, 1);
    EXPECT_EQ(ReadFileBytes(chosenFile_->path),
              CliOutput(dir_, file.templateBytes, options + file.extraOptions));
    EXPECT_EQ(Window().GetText(EditBox::Output), "kept");
    EXPECT_EQ(FocusName(), "按钮1");
    QFile::remove(chosenFile_->path);
  }
}

TEST_F(BackgroundRunTest, ACancelledSaveLeavesNoFile) {
  Open(10);
  SetUpSlowRun();
  saveAnswer_ = true;
  chosenFile_ = SaveTarget{dir_.filePath("out.txt"), FileEncoding::Utf8};
  // The first run may be slow enough for a box of its own; only the save's is cancelled.
  WhenProgressBoxShows(ClickCancel, [this] { return fileDialogs_ == 1; });
  Click("按钮1");
  EXPECT_EQ(fileDialogs_, 1);
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{});
  EXPECT_EQ(shown_.size(), 1u);  // the question only
  EXPECT_EQ(Window().GetText(EditBox::Output), "kept");
}

// A disk with room for 100 bytes: the write that reaches them is cut short, and the next
// one is refused.
ssize_t WriteToSmallDisk(int fd, const void* bytes, std::size_t count) {
  const off_t used = ::lseek(fd, 0, SEEK_CUR);
  if (used >= 100) {
    errno = ENOSPC;
    return -1;
  }
  return ::write(fd, bytes, std::min<std::size_t>(count, static_cast<std::size_t>(100 - used)));
}

ssize_t WriteToReadOnlyDisk(int, const void*, std::size_t) {
  errno = EROFS;
  return -1;
}

// A folder that takes no new file, though the files in it may be written.
int OpenInClosedFolder(const char* path, int flags, mode_t mode) {
  if (flags & O_CREAT) {
    errno = EACCES;
    return -1;
  }
  return ::open(path, flags, mode);
}

TEST_F(BackgroundRunTest, AFailedSaveNamesTheSystemsReasonInChinese) {
  const std::string saved = [] {
    std::string lines;
    for (int i = 1; i <= 100; ++i) lines += "a" + std::to_string(i);
    return lines;
  }();
  const auto systemOpen = SystemFileCalls().open;
  const struct {
    const char* what;
    FileCalls calls;
    const char* existing;  // the target's content before the save, or none
    const char* folder;    // under the test's folder
    QString reason;        // in the message, or none when the save succeeds
    std::string after;     // the target's content after the save
  } cases[] = {
      {"a missing folder", SystemFileCalls(), nullptr, "missing", "没有那个文件或目录",
       "<no file>"},
      {"a disk that fills",
       {systemOpen, WriteToSmallDisk},
       nullptr,
       "",
       "设备上没有空间",
       "<no file>"},
      {"a read-only disk", {systemOpen, WriteToReadOnlyDisk}, "old", "", "只读文件系统", "old"},
      {"a closed folder", {OpenInClosedFolder, ::write}, nullptr, "", "权限不够", "<no file>"},
      {"a file in a closed folder", {OpenInClosedFolder, ::write}, "old", "", "", saved},
      {"a file in a closed folder on a disk that fills",
       {OpenInClosedFolder, WriteToSmallDisk},
       "old",
       "",
       "设备上没有空间；文件可能不完整",
       saved.substr(0, 100)},
  };
  const struct {
    const char* how;
    std::function<void()> save;
  } ways[] = {
      {"the too-large run",
       [this] {
         saveAnswer_ = true;
         Click("按钮1");
       }},
      {"保存为文件…",
       [this] {
         Click("转换后");
         Press(Qt::Key_S, Qt::ControlModifier);
       }},
  };
  for (const auto& c : cases) {
    for (const auto& way : ways) {
      SCOPED_TRACE(std::string(c.what) + ", " + way.how);
      const QTemporaryDir dir;
      const QString path = QDir(dir.filePath(c.folder)).filePath("out.txt");
      if (c.existing) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.existing);
      }
      Open(10);
      chosenFile_ = SaveTarget{path, FileEncoding::Utf8, c.calls};
      Window().SetText(EditBox::Template, "a_|_");
      Window().SetText(EditBox::Start, "1");
      Window().SetText(EditBox::End, "100");
      Window().SetText(EditBox::Output, saved);
      way.save();

      if (c.reason.isEmpty()) {
        EXPECT_EQ(shown_.size(), way.how == std::string("the too-large run") ? 1u : 0u);
      } else {
        ASSERT_FALSE(shown_.empty());
        EXPECT_EQ(shown_.back().message, "无法保存到文件 " + path + "：" + c.reason);
      }
      EXPECT_EQ(ReadFileBytes(path), c.after);
      // No file of the save's own left behind.
      const QStringList expectedFiles =
          c.after == "<no file>" ? QStringList{} : QStringList{"out.txt"};
      EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files), expectedFiles);
    }
  }
}

ssize_t WriteSlowly(int fd, const void* bytes, std::size_t count) {
  QThread::msleep(100);
  return ::write(fd, bytes, count);
}

TEST_F(BackgroundRunTest, TheOutputBoxIsSavedUnderTheProgressBoxAndCanBeCancelled) {
  std::string lines;
  for (int i = 0; i < 3000000; ++i) lines += "line\r\n";
  Window().SetText(EditBox::Output, lines);
  chosenFile_ = SaveTarget{
      dir_.filePath("out.txt"), FileEncoding::Utf8, {SystemFileCalls().open, WriteSlowly}};
  QString label;
  WhenProgressBoxShows([&label](QWidget& box) {
    label = box.findChild<QLabel*>()->text();
    ClickCancel(box);
  });
  Click("转换后");
  Press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(label.contains(QRegularExpression("^已生成 [0-9]+ / 3000000 行$")))
      << label.toStdString();
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{});
  EXPECT_TRUE(shown_.empty());
}

TEST_F(BackgroundRunTest, TheOutputBoxSavesItsTextInEitherEncoding) {
  const struct {
    FileEncoding encoding;
    std::string bytes;
  } encodings[] = {
      {FileEncoding::Utf8, "\xE4\xB8\xAD\r\nb\r\n"},
      {FileEncoding::Gb18030, "\xD6\xD0\r\nb\r\n"},
  };
  for (const auto& file : encodings) {
    chosenFile_ = SaveTarget{dir_.filePath("out.txt"), file.encoding};
    Window().SetText(EditBox::Output, "\xD6\xD0\r\nb\r\n");
    Click("转换后");
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFileBytes(chosenFile_->path), file.bytes);
    QFile::remove(chosenFile_->path);
  }
  // The same command from the box's context menu.
  const auto actions = Control("转换后")->actions();
  ASSERT_EQ(actions.size(), 1);
  EXPECT_EQ(actions[0]->text(), "保存为文件…");
  actions[0]->trigger();
  EXPECT_EQ(ReadFileBytes(chosenFile_->path), "\xD6\xD0\r\nb\r\n");
  EXPECT_TRUE(shown_.empty());
}

}  // namespace
}  // namespace kolvane::testing
