#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/information_options.h"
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

// The same id and artwork as the installed menu entry, so that desktops match the running
// window to it. PNGs, since Qt's SVG icon plugin need not be installed.
void SetDesktopIdentity() {
  QGuiApplication::setDesktopFileName(QStringLiteral("org.kolvane.Kolvane"));
  QIcon icon;
  for (int size : {48, 128, 256}) {
    icon.addFile(QStringLiteral(":/icons/%1/org.kolvane.Kolvane.png").arg(size));
  }
  QApplication::setWindowIcon(icon);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (const auto status = kolvane::AnswerInformationOption(argc, argv)) return *status;
  qtHandler = qInstallMessageHandler(ExitOnFatal);
  QApplication application(argc, argv);
  qInstallMessageHandler(qtHandler);
  kolvane::InstallChineseTranslation(application);
  SetDesktopIdentity();

  kolvane::MainWindow window(std::make_unique<kolvane::ModalMessageBox>());
  window.show();
  window.activateWindow();
  return application.exec();
}
