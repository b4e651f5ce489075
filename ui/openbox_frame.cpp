/*
 * Marks a window as a toolbar when Openbox manages it, by asking the X server directly over the Qt
 * application's XCB connection. WindowManagerName follows the root window's
 * _NET_SUPPORTING_WM_CHECK property to the manager's own window and reads its UTF-8 _NET_WM_NAME.
 * Each request is sent and its reply awaited at once, and the reply is freed through ReplyPointer.
 * A failed step gives XCB_ATOM_NONE, XCB_WINDOW_NONE or an empty name, so the name check fails and
 * nothing is changed.
 */
#include "ui/openbox_frame.h"

#include <xcb/xcb.h>

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace kolvane {
namespace {

// XCB allocates each reply with malloc, so unique_ptr must release it with free rather than
// delete.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

// only_if_exists is 0, so the server creates the atom when no client has made it yet.
xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Reads from offset 0, at most 64 four-byte units (256 bytes), without deleting the property; a
// longer value comes back cut.
ReplyPointer<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                                xcb_atom_t name, xcb_atom_t type) {
  return ReplyPointer<xcb_get_property_reply_t>(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, name, type, 0, 64), nullptr));
}

// The running window manager's name, as it announces itself on the root window.
std::string WindowManagerName(xcb_connection_t* connection, xcb_window_t root) {
  const auto check =
      Property(connection, root, Atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
  // The check property must hold at least one 32-bit window ID; otherwise no compliant manager has
  // announced itself.
  if (!check || check->format != 32 || xcb_get_property_value_length(check.get()) < 4) {
    return {};
  }
  const auto manager = *static_cast<const xcb_window_t*>(xcb_get_property_value(check.get()));
  const auto name = Property(connection, manager, Atom(connection, "_NET_WM_NAME"),
                             Atom(connection, "UTF8_STRING"));
  if (!name || name->format != 8) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(name.get())),
                     static_cast<std::size_t>(xcb_get_property_value_length(name.get())));
}

// Asks for the window's geometry only to learn its root, so that the check uses that window's own
// screen.
xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
  const ReplyPointer<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
  return geometry ? geometry->root : xcb_window_t{XCB_WINDOW_NONE};
}

}  // namespace

void AskOpenboxForACloseOnlyFrame(QWidget& window) {
  // The offscreen platform may offer the X11 interface too, without a connection.
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11) return;
  xcb_connection_t* connection = x11->connection();
  if (!connection) return;
  // winId creates the native window if it has none yet, so this works before the window is first
  // shown.
  const auto native = static_cast<xcb_window_t>(window.winId());
  if (WindowManagerName(connection, RootOf(connection, native)) != "Openbox") return;
  // Normal second, for whoever reads the list without knowing the first.
  const xcb_atom_t types[] = {Atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                              Atom(connection, "_NET_WM_WINDOW_TYPE_NORMAL")};
  // Replaces any earlier type list with these two 32-bit atoms.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native,
                      Atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 2, types);
  // No reply is awaited here, so the request is flushed to reach the server now.
  xcb_flush(connection);
}

}  // namespace kolvane
