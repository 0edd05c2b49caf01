/* xdnd_drop: drops files and folders on the X window under a screen point, the way a file
 * manager does, through the XDND protocol. Wine's X11 driver takes such a drop and delivers it
 * as WM_DROPFILES to the Win32 window under the point if that window accepts files.
 *
 *   xdnd_drop X Y PATH...
 *
 * X and Y are root coordinates (equal to Win32 screen coordinates under Xvfb without a window
 * manager). A PATH is a unix path or a Wine path "D:\..." (any drive, resolved through
 * $WINEPREFIX/dosdevices; "Z:" is the unix root); each becomes one file:// URI of the list, in
 * the order given.
 *
 * Exit status: 0 the target accepted and finished the drop; 3 the target refused it (its
 * XdndStatus said no, as for a window without WS_EX_ACCEPTFILES); 4 no XDND-aware window under
 * the point; 1 any other failure (no display, timeout). One line on stdout says which. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/time.h>
#include <unistd.h>

enum { done = 0, failed = 1, refused = 3, no_target = 4 };
enum { our_version = 5, reply_timeout_ms = 5000 };

static Display *dpy;
static Window source;
static Atom a_aware, a_enter, a_position, a_status, a_drop, a_finished, a_leave, a_selection,
    a_copy, a_uri_list, a_targets;
static char *uri_list;
static size_t uri_list_len;

static void append(const char *text, size_t len) {
    uri_list = realloc(uri_list, uri_list_len + len + 1);
    if (!uri_list) {
        fprintf(stderr, "xdnd_drop: out of memory\n");
        exit(failed);
    }
    memcpy(uri_list + uri_list_len, text, len);
    uri_list_len += len;
    uri_list[uri_list_len] = '\0';
}

/* A Wine path names a drive folder of the prefix; its link there gives the unix path. */
static int unix_path(const char *path, char *out, size_t size) {
    if (isalpha((unsigned char)path[0]) && path[1] == ':' && (path[2] == '\\' || path[2] == '/' || !path[2])) {
        char link[PATH_MAX + 32], drive[PATH_MAX];
        const char *prefix = getenv("WINEPREFIX");
        char home_prefix[PATH_MAX];
        if (!prefix) {
            snprintf(home_prefix, sizeof home_prefix, "%s/.wine", getenv("HOME") ? getenv("HOME") : "");
            prefix = home_prefix;
        }
        snprintf(link, sizeof link, "%s/dosdevices/%c:", prefix, tolower((unsigned char)path[0]));
        if (!realpath(link, drive)) {
            if (tolower((unsigned char)path[0]) != 'z') {
                fprintf(stderr, "xdnd_drop: drive %c: has no folder in %s\n", path[0], prefix);
                return -1;
            }
            strcpy(drive, "/");
        }
        const char *rest = path[2] ? path + 3 : path + 2;
        size_t n = (size_t)snprintf(out, size, "%s%s%s", drive, strcmp(drive, "/") == 0 ? "" : "/", rest);
        if (n >= size) return -1;
        for (char *c = out; *c; ++c)
            if (*c == '\\') *c = '/';
        return 0;
    }
    if (strlen(path) >= size) return -1;
    strcpy(out, path);
    return 0;
}

static void append_uri(const char *path) {
    static const char hex[] = "0123456789ABCDEF";
    append("file://", 7);
    for (const unsigned char *c = (const unsigned char *)path; *c; ++c) {
        if (isalnum(*c) || strchr("-._~/", *c)) {
            append((const char *)c, 1);
        } else {
            char escaped[3] = {'%', hex[*c >> 4], hex[*c & 15]};
            append(escaped, 3);
        }
    }
    append("\r\n", 2);
}

static long now_ms(void) {
    struct timeval tv;
    gettimeofday(&tv, NULL);
    return tv.tv_sec * 1000L + tv.tv_usec / 1000;
}

static void send_message(Window target, Atom type, long l1, long l2, long l3, long l4) {
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.display = dpy;
    event.xclient.window = target;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)source;
    event.xclient.data.l[1] = l1;
    event.xclient.data.l[2] = l2;
    event.xclient.data.l[3] = l3;
    event.xclient.data.l[4] = l4;
    XSendEvent(dpy, target, False, NoEventMask, &event);
    XFlush(dpy);
}

/* The target may ask for the data at any time from XdndEnter on; Wine asks at once. */
static void answer_selection_request(const XSelectionRequestEvent *request) {
    XEvent reply;
    memset(&reply, 0, sizeof reply);
    reply.xselection.type = SelectionNotify;
    reply.xselection.display = request->display;
    reply.xselection.requestor = request->requestor;
    reply.xselection.selection = request->selection;
    reply.xselection.target = request->target;
    reply.xselection.time = request->time;
    reply.xselection.property = request->property ? request->property : request->target;
    if (request->target == a_uri_list) {
        XChangeProperty(dpy, request->requestor, reply.xselection.property, a_uri_list, 8, PropModeReplace,
                        (const unsigned char *)uri_list, (int)uri_list_len);
    } else if (request->target == a_targets) {
        Atom targets[2] = {a_targets, a_uri_list};
        XChangeProperty(dpy, request->requestor, reply.xselection.property, XA_ATOM, 32, PropModeReplace,
                        (const unsigned char *)targets, 2);
    } else {
        reply.xselection.property = None;
    }
    XSendEvent(dpy, request->requestor, False, NoEventMask, &reply);
    XFlush(dpy);
}

/* Waits for a client message of the given type sent to our window, serving data requests
 * meanwhile; returns 0 and fills *out, or -1 on timeout. */
static int wait_for(Atom type, XClientMessageEvent *out) {
    long deadline = now_ms() + reply_timeout_ms;
    for (;;) {
        while (XPending(dpy)) {
            XEvent event;
            XNextEvent(dpy, &event);
            if (event.type == SelectionRequest) {
                answer_selection_request(&event.xselectionrequest);
            } else if (event.type == ClientMessage && event.xclient.message_type == type) {
                *out = event.xclient;
                return 0;
            }
        }
        long left = deadline - now_ms();
        if (left <= 0) return -1;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(dpy), &fds);
        struct timeval tv = {left / 1000, (left % 1000) * 1000};
        if (select(ConnectionNumber(dpy) + 1, &fds, NULL, NULL, &tv) < 0 && errno != EINTR) return -1;
    }
}

static int aware_version(Window window) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = NULL;
    int version = -1;
    if (XGetWindowProperty(dpy, window, a_aware, 0, 1, False, AnyPropertyType, &type, &format, &count, &after,
                           &data) == Success && data && count == 1 && format == 32)
        version = (int)*(long *)data;
    if (data) XFree(data);
    return version;
}

/* The deepest XDND-aware window on the way down from the root to the point. */
static Window find_target(Window root, int x, int y, int *version) {
    Window window = root, found = None;
    for (;;) {
        Window child;
        int cx, cy;
        if (!XTranslateCoordinates(dpy, root, window, x, y, &cx, &cy, &child) || child == None) break;
        window = child;
        int v = aware_version(window);
        if (v >= 0) {
            found = window;
            *version = v;
        }
    }
    return found;
}

/* A server timestamp, taken from a property change on our own window. */
static Time server_time(void) {
    XSelectInput(dpy, source, PropertyChangeMask);
    XChangeProperty(dpy, source, a_selection, XA_STRING, 8, PropModeAppend, NULL, 0);
    XEvent event;
    do XNextEvent(dpy, &event);
    while (event.type != PropertyNotify);
    return event.xproperty.time;
}

int main(int argc, char **argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: xdnd_drop X Y PATH...\n");
        return failed;
    }
    int x = atoi(argv[1]), y = atoi(argv[2]);
    for (int i = 3; i < argc; ++i) {
        char path[PATH_MAX * 2];
        if (unix_path(argv[i], path, sizeof path) != 0) {
            fprintf(stderr, "xdnd_drop: cannot turn '%s' into a unix path\n", argv[i]);
            return failed;
        }
        append_uri(path);
    }
    dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "xdnd_drop: cannot open display '%s'\n", getenv("DISPLAY") ? getenv("DISPLAY") : "");
        return failed;
    }
    a_aware = XInternAtom(dpy, "XdndAware", False);
    a_enter = XInternAtom(dpy, "XdndEnter", False);
    a_position = XInternAtom(dpy, "XdndPosition", False);
    a_status = XInternAtom(dpy, "XdndStatus", False);
    a_drop = XInternAtom(dpy, "XdndDrop", False);
    a_finished = XInternAtom(dpy, "XdndFinished", False);
    a_leave = XInternAtom(dpy, "XdndLeave", False);
    a_selection = XInternAtom(dpy, "XdndSelection", False);
    a_copy = XInternAtom(dpy, "XdndActionCopy", False);
    a_uri_list = XInternAtom(dpy, "text/uri-list", False);
    a_targets = XInternAtom(dpy, "TARGETS", False);

    Window root = DefaultRootWindow(dpy);
    source = XCreateSimpleWindow(dpy, root, -10, -10, 1, 1, 0, 0, 0);
    Time time = server_time();
    XSetSelectionOwner(dpy, a_selection, source, time);
    if (XGetSelectionOwner(dpy, a_selection) != source) {
        fprintf(stderr, "xdnd_drop: cannot own the XdndSelection\n");
        return failed;
    }

    int version = 0;
    Window target = find_target(root, x, y, &version);
    if (target == None) {
        printf("no XDND-aware window at %d,%d\n", x, y);
        return no_target;
    }
    if (version > our_version) version = our_version;

    send_message(target, a_enter, (long)version << 24, (long)a_uri_list, 0, 0);
    send_message(target, a_position, 0, ((long)x << 16) | (y & 0xFFFF), (long)time, (long)a_copy);
    XClientMessageEvent status;
    if (wait_for(a_status, &status) != 0) {
        fprintf(stderr, "xdnd_drop: no XdndStatus from window 0x%lx\n", target);
        send_message(target, a_leave, 0, 0, 0, 0);
        return failed;
    }
    if (!(status.data.l[1] & 1)) {
        send_message(target, a_leave, 0, 0, 0, 0);
        printf("refused by window 0x%lx\n", target);
        return refused;
    }
    send_message(target, a_drop, 0, (long)time, 0, 0);
    XClientMessageEvent finished;
    if (wait_for(a_finished, &finished) != 0) {
        fprintf(stderr, "xdnd_drop: no XdndFinished from window 0x%lx\n", target);
        return failed;
    }
    if (version >= 5 && !(finished.data.l[1] & 1)) {
        printf("refused by window 0x%lx at the drop\n", target);
        return refused;
    }
    printf("dropped %d item(s) on window 0x%lx\n", argc - 3, target);
    XCloseDisplay(dpy);
    return done;
}
