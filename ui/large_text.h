#pragma once

// Conversions between engine texts (GB18030 bytes, "\r\n" line breaks) and the UTF-8 with
// "\r\n" that the multi-line boxes hold, for texts of millions of lines. They give what
// FromEngineText and ToEngineText give, a block of lines at a time: Qt's replacement of
// line breaks in one large string takes time that grows faster than its length.

#include <QByteArray>

#include <string>
#include <string_view>

namespace kolvane {

// UTF-8 with "\r\n" line breaks for an engine text.
QByteArray Utf8OfEngineText(std::string_view engine);

// The engine text of UTF-8 with "\r\n" (or "\n") line breaks.
std::string EngineTextOfUtf8(std::string_view utf8);

}  // namespace kolvane
