/*
 * Checks the modal message box that the window shows. A timer started before Show or AskToSave
 * fires once that blocking call has its event loop running; it then reads or answers the box,
 * which lets the call return. A plain message has one OK button, a fixed title, no icon, no owner
 * and application-wide modality. The save question defaults to 保存到文件… and yields true only when
 * that button is taken, and the Chinese translation renames OK.
 */
#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "ui/chinese_translation.h"
#include "ui/message_display.h"
#include "window_fixture.h"

namespace kolvane::testing {
namespace {

// What was read from the box before it closed; modal tells whether it was the active modal widget.
struct SeenBox {
  bool modal = false;
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::Information;
  QMessageBox::StandardButtons buttons;
  Qt::WindowModality modality = Qt::NonModal;
  QWidget* owner = nullptr;
};

// Reads the box once the event loop runs inside Show, then presses its OK button. A box
// that is not the active modal one is closed all the same, so the test cannot hang.
void InspectAndAnswer(SeenBox& seen) {
  // A zero-delay timer fires only once events are processed, which first happens inside the
  // blocking Show.
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    seen.modal = box != nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* candidate = qobject_cast<QMessageBox*>(window);
      // Any visible message box is taken only when no active modal box was found.
      if (!box && candidate && candidate->isVisible()) box = candidate;
    }
    if (!box) return;
    // modal is passed back in explicitly, because assigning the whole struct would otherwise reset
    // it.
    seen = {seen.modal,         box->windowTitle(),     box->text(),
            box->icon(),        box->standardButtons(), box->windowModality(),
            box->parentWidget()};
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      ok->click();
    } else {
      // With no OK button to click, done(0) still ends the box, so Show returns.
      box->done(0);
    }
  });
}

TEST(ModalMessageBoxTest, ShowsTheMessageWithOnlyAnOkButtonModalToTheApplication) {
  SeenBox seen;
  InspectAndAnswer(seen);
  ModalMessageBox().Show(QStringLiteral("请输入起始数值！"));
  EXPECT_TRUE(seen.modal);
  EXPECT_EQ(seen.title, "信息：");
  EXPECT_EQ(seen.text, "请输入起始数值！");
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen.buttons, QMessageBox::Ok);
  EXPECT_EQ(seen.modality, Qt::ApplicationModal);
  EXPECT_EQ(seen.owner, nullptr);
}

// Runs `answer` on the message box once it is up, after checking what every box shares.
void WhenBoxShows(std::function<void(QMessageBox&)> answer) {
  QTimer::singleShot(0, [answer] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "信息：");
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    // Wide enough that a window manager shows the whole caption beside its buttons.
    EXPECT_GE(box->sizeHint().width(), 240);
    answer(*box);
  });
}

TEST(ModalMessageBoxTest, AsksToSaveWithSaveAsTheDefaultButton) {
  const struct {
    const char* how;
    std::function<void(QMessageBox&)> answer;
    bool saves;
  } answers[] = {
      {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, true},
      {"取消",
       [](QMessageBox& box) {
         for (QAbstractButton* button : box.buttons()) {
           if (button->text() == "取消") button->click();
         }
       },
       false},
      {"Esc", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
  };
  for (const auto& way : answers) {
    SCOPED_TRACE(way.how);
    QStringList captions;
    WhenBoxShows([&captions, &way](QMessageBox& box) {
      for (QAbstractButton* button : box.buttons()) captions << button->text();
      // Enter presses the default button, which is why the Enter case counts as saving.
      EXPECT_EQ(box.defaultButton()->text(), "保存到文件…");
      EXPECT_EQ(box.text(), "太大");
      way.answer(box);
    });
    // Only the Enter case returns true; 取消 and Esc both count as declining.
    EXPECT_EQ(ModalMessageBox().AskToSave(QStringLiteral("太大")), way.saves);
    // Sorting keeps the check independent of the order in which the style lays out the buttons.
    captions.sort();
    EXPECT_EQ(captions, QStringList({"保存到文件…", "取消"}));
  }
}

TEST(ChineseTranslationTest, TheOkButtonReadsInChinese) {
  ASSERT_TRUE(InstallChineseTranslation(*qApp));
  QString ok;
  WhenBoxShows([&ok](QMessageBox& box) {
    ok = box.button(QMessageBox::Ok)->text();
    box.button(QMessageBox::Ok)->click();
  });
  ModalMessageBox().Show(QStringLiteral("请输入起始数值！"));
  EXPECT_EQ(ok, "确定");
}

}  // namespace
}  // namespace kolvane::testing
