#include "forms/qt/frame_xcb.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace forms::qt {
namespace {

// An answer of the X server, freed with free() as xcb asks.
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

// How long a window manager that offers frame estimates gets to give one.
constexpr std::chrono::milliseconds kAnswerTimeout{200};

xcb_atom_t ExistingAtom(xcb_connection_t* connection, const char* name) {
  const XcbReply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(
          connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name),
          nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property of 32-bit items (CARDINAL or ATOM); empty when it is unset.
std::vector<std::uint32_t> Items(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                 xcb_atom_t type) {
  const XcbReply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 1024),
                             nullptr),
      &std::free);
  if (!reply || reply->type != type || reply->format != 32) return {};
  const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
  const XcbReply<xcb_get_geometry_reply_t> reply(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
  return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

}  // namespace

QMargins ExpectedFrameMargins(QWidget& window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return {};
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_window_t root = RootOf(connection, id);

  // A window manager that can estimate frames says so on the root window
  // (EWMH's _NET_SUPPORTED); none at all means no frame.
  const xcb_atom_t request = ExistingAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = ExistingAtom(connection, "_NET_FRAME_EXTENTS");
  const xcb_atom_t supported = ExistingAtom(connection, "_NET_SUPPORTED");
  if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || supported == XCB_ATOM_NONE) return {};
  const std::vector<std::uint32_t> offered = Items(connection, root, supported, XCB_ATOM_ATOM);
  if (std::find(offered.begin(), offered.end(), request) == offered.end()) return {};

  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = request;
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);

  // The answer comes as the window's _NET_FRAME_EXTENTS: left, right, top,
  // bottom, in the screen's device pixels.
  const auto deadline = std::chrono::steady_clock::now() + kAnswerTimeout;
  do {
    const std::vector<std::uint32_t> frame = Items(connection, id, extents, XCB_ATOM_CARDINAL);
    if (frame.size() == 4) {
      const qreal ratio = window.screen()->devicePixelRatio();
      const auto scaled = [ratio](std::uint32_t pixels) {
        return static_cast<int>(std::lround(pixels / ratio));
      };
      return QMargins(scaled(frame[0]), scaled(frame[2]), scaled(frame[1]), scaled(frame[3]));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  } while (std::chrono::steady_clock::now() < deadline);
  return {};
}

}  // namespace forms::qt
