#pragma once

#include <QCoreApplication>

namespace kolvane {

// Installs Qt's own Simplified Chinese texts (qtbase_zh_CN, from the Qt installation's
// translations), so that the toolkit's buttons, dialogs and context menus read like the
// rest of the window. False when the translation is not installed; Qt then speaks English.
bool InstallChineseTranslation(QCoreApplication& application);

}  // namespace kolvane
