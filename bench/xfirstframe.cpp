// Times a program's start on an X display from outside, as the X server sees
// it: from exec to the first map of the window titled <title>, and to the first
// drawing into it (a Damage report). Also counts every top-level window the
// program maps until just after that first drawing, and names the others.
// Usage: bench_xfirstframe <title> <program> [arguments...]
// Prints: <ms to map> <ms to first paint> <windows mapped> [other titles...]
// Ends the program once its window is drawn; gives up after 20 s.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string windowTitle(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::string title;
    if (reply) {
        title.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                     size_t(xcb_get_property_value_length(reply)));
        std::free(reply);
    }
    return title;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <title> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    const std::string mainTitle = argv[1];
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)); // in effect now

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(xcb_get_file_descriptor(connection));
        execv(argv[2], argv + 2);
        _exit(127);
    }

    double mapped = -1;
    double painted = -1;
    int maps = 0;
    xcb_window_t mainWindow = XCB_NONE;
    std::vector<std::string> others;
    pollfd input{xcb_get_file_descriptor(connection), POLLIN, 0};
    // A little longer than the first drawing, to see any window mapped late.
    while ((painted < 0 && millisecondsSince(start) < 20000) || (painted >= 0 && millisecondsSince(start) < painted + 100)) {
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection))
                break;
            poll(&input, 1, 100);
            continue;
        }
        const double now = millisecondsSince(start);
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Watched from its creation, so that no drawing is missed.
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            if (!created->override_redirect) {
                xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection);
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (!map->override_redirect) {
                ++maps;
                const std::string title = windowTitle(connection, map->window);
                if (mainWindow == XCB_NONE && title == mainTitle) {
                    mainWindow = map->window;
                    mapped = now;
                } else {
                    others.push_back(title);
                }
            }
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const auto *report = reinterpret_cast<xcb_damage_notify_event_t *>(event);
            if (painted < 0 && mainWindow != XCB_NONE && report->drawable == mainWindow)
                painted = now;
        }
        std::free(event);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    if (painted < 0) {
        std::fprintf(stderr, "%s: no window titled \"%s\" was drawn\n", argv[2], mainTitle.c_str());
        return 1;
    }
    std::printf("%.2f %.2f %d", mapped, painted, maps);
    for (const std::string &title : others)
        std::printf(" \"%s\"", title.c_str());
    std::printf("\n");
    return 0;
}
