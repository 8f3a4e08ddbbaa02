// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and measures it from the moment before it is started to the moment the X
// server maps its top-level window of the given name, and on to the moment the first picture
// of the window reaches the server; then lets it settle, ends it and reads its peak resident
// memory. Prints "<ms to mapped> <ms to first paint> <peak kilobytes>".
//   varneth-startup-probe <window name> <settle ms> <program> [arguments...]
// Watching the root window's MapNotify events gives the moment itself, where polling with
// xdotool would add its own half-second steps. Mapped is not yet drawn: a window can be mapped
// early and do its work before its first paint, so both moments count. The first paint is the
// first damage the DAMAGE extension reports on the window after it is mapped (Qt draws a whole
// newly exposed window and sends it at once).

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
  Reply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(
          x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::string(name).size()), name), nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string WindowName(xcb_connection_t* x, xcb_window_t window, xcb_atom_t netWmName,
                       xcb_atom_t utf8) {
  Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(x, xcb_get_property(x, 0, window, netWmName, utf8, 0, 256), nullptr),
      &std::free);
  if (!reply) return {};
  const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
  return std::string(bytes, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// The first event number of the DAMAGE extension, once its version is agreed; 0 without it.
uint8_t StartDamage(xcb_connection_t* x) {
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(x, &xcb_damage_id);
  if (extension == nullptr || !extension->present) return 0;
  Reply<xcb_damage_query_version_reply_t> version(
      xcb_damage_query_version_reply(
          x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
          nullptr),
      &std::free);
  return version ? extension->first_event : 0;
}

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <window name> <settle ms> <program> [arguments...]\n", argv[0]);
    return 2;
  }
  const std::string name = argv[1];
  const int settleMs = std::atoi(argv[2]);
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "cannot open the display\n");
    return 2;
  }
  const uint8_t damageEvents = StartDamage(x);
  if (damageEvents == 0) {
    std::fprintf(stderr, "the display has no DAMAGE extension\n");
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
  const xcb_atom_t netWmName = Atom(x, "_NET_WM_NAME");
  const xcb_atom_t utf8 = Atom(x, "UTF8_STRING");
  xcb_flush(x);

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[3], argv + 3);
    _exit(127);
  }
  double mappedMs = -1;
  double paintedMs = -1;
  xcb_window_t shown = XCB_WINDOW_NONE;
  while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      // Watched from its creation: its first picture may come right after it is mapped.
      const xcb_window_t window = reinterpret_cast<xcb_create_notify_event_t*>(event)->window;
      xcb_damage_create(x, xcb_generate_id(x), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
      xcb_flush(x);
    } else if (type == XCB_MAP_NOTIFY && shown == XCB_WINDOW_NONE) {
      const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
      if (WindowName(x, window, netWmName, utf8) == name) {
        mappedMs = MsSince(start);
        shown = window;
      }
    } else if (type == damageEvents + XCB_DAMAGE_NOTIFY && shown != XCB_WINDOW_NONE &&
               reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable == shown) {
      paintedMs = MsSince(start);
      std::free(event);
      break;
    }
    std::free(event);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
  kill(child, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  xcb_disconnect(x);
  if (paintedMs < 0) return 1;
  std::printf("%.1f %.1f %ld\n", mappedMs, paintedMs, usage.ru_maxrss);
  return 0;
}
