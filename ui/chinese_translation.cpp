/*
 * Loads Qt's own Simplified Chinese translation and installs it; the application object owns the
 * translator.
 */
#include "ui/chinese_translation.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace kolvane {

bool InstallChineseTranslation(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // Freed here rather than left with the application, since it holds no texts.
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace kolvane
