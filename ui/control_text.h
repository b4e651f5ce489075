#pragma once

// How texts cross between the window's controls (QString) and the engine (GB18030 bytes
// with "\r\n" line breaks).

#include <QString>

#include <string>
#include <string_view>

namespace kolvane {

// A control's text as engine bytes; paragraph and line separators become "\r\n".
std::string ToEngineText(const QString& text);

// Engine bytes as a control's text; "\r\n" becomes a line break.
QString FromEngineText(std::string_view text);

}  // namespace kolvane
