#pragma once

#include <QWidget>

namespace kolvane {

// Under openbox, gives `window` a frame with only the close button and the window menu;
// elsewhere, and off X11, changes nothing. Call before the window is first shown.
//
// openbox ignores the Motif hints by which Qt asks for no minimise and no maximise button,
// and draws both on every normal window; a toolbar window gets neither. Other window
// managers honour those hints, and some leave a toolbar window out of the taskbar and
// the window switcher, so the type is changed under openbox only.
void AskOpenboxForACloseOnlyFrame(QWidget& window);

}  // namespace kolvane
