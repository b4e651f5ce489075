#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ui/chinese_translation.h"
#include "ui/main_window.h"
#include "ui/message_display.h"

namespace {

QtMessageHandler qtHandler = nullptr;

// Qt aborts when it cannot reach a display; end with a plain message and status 1 instead.
void ExitOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    qtHandler(type, context, message);
    return;
  }
  std::fputs("kolvane: cannot open the window: no usable display (is DISPLAY set?)\n", stderr);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char* argv[]) {
  qtHandler = qInstallMessageHandler(ExitOnFatal);
  QApplication application(argc, argv);
  qInstallMessageHandler(qtHandler);
  kolvane::InstallChineseTranslation(application);

  kolvane::MainWindow window(std::make_unique<kolvane::ModalMessageBox>());
  window.show();
  window.activateWindow();
  return application.exec();
}
