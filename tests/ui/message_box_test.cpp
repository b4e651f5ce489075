#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include "ui/message_display.h"
#include "window_fixture.h"

namespace kolvane::testing {
namespace {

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
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    seen.modal = box != nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* candidate = qobject_cast<QMessageBox*>(window);
      if (!box && candidate && candidate->isVisible()) box = candidate;
    }
    if (!box) return;
    seen = {seen.modal,         box->windowTitle(),     box->text(),
            box->icon(),        box->standardButtons(), box->windowModality(),
            box->parentWidget()};
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      ok->click();
    } else {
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

}  // namespace
}  // namespace kolvane::testing
