// What the end-to-end tests ask of the X server that xdotool does not give:
//   xhelper close WINDOW        ask the window to close, as a close box does (WM_DELETE_WINDOW)
//   xhelper title WINDOW        the window's title as UTF-8 (_NET_WM_NAME)
//   xhelper pixel WINDOW X Y    the colour at a point of the window, as RRGGBB
//   xhelper darkest WINDOW X Y W H
//                               the darkest grey level (0 to 255) in a rectangle of the window
//   xhelper group               the keyboard's active layout group, counted from 0
//   xhelper lock-group N        makes layout group N (from 0) the active one
//   xhelper ctrl-key CODE       Ctrl and the physical key CODE, in whatever group is active
//                               (xdotool switches to the group of the keys it sends)
//   xhelper panel HEIGHT        a taskbar along the screen's bottom, HEIGHT pixels high, kept
//                               out of the desktop's work area, until the process is ended
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{

int Usage()
{
    std::fprintf(stderr, "usage: xhelper close|title|picture WINDOW | pixel WINDOW X Y | darkest "
                         "WINDOW X Y W H | group | lock-group N | ctrl-key CODE | panel HEIGHT\n");
    return 2;
}

int Close(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}

int Title(Display* display, Window window)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 4096,
                           False, XInternAtom(display, "UTF8_STRING", False), &type, &format,
                           &count, &after, &data) != Success ||
        !data)
        return 1;
    std::fwrite(data, 1, count, stdout);
    std::fputc('\n', stdout);
    XFree(data);
    return 0;
}

XImage* Grab(Display* display, Window window, int x, int y, unsigned width, unsigned height)
{
    return XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
}

void Split(unsigned long pixel, const XImage& image, int& red, int& green, int& blue)
{
    auto channel = [&](unsigned long mask) {
        int shift = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        return int((pixel >> shift) & mask);
    };
    red = channel(image.red_mask);
    green = channel(image.green_mask);
    blue = channel(image.blue_mask);
}

int Pixel(Display* display, Window window, int x, int y)
{
    XImage* image = Grab(display, window, x, y, 1, 1);
    if (!image)
        return 1;
    int red, green, blue;
    Split(XGetPixel(image, 0, 0), *image, red, green, blue);
    std::printf("%02X%02X%02X\n", red, green, blue);
    XDestroyImage(image);
    return 0;
}

int Darkest(Display* display, Window window, int x, int y, unsigned width, unsigned height)
{
    XImage* image = Grab(display, window, x, y, width, height);
    if (!image)
        return 1;
    int darkest = 255;
    for (unsigned row = 0; row < height; ++row)
        for (unsigned column = 0; column < width; ++column) {
            int red, green, blue;
            Split(XGetPixel(image, int(column), int(row)), *image, red, green, blue);
            darkest = std::min(darkest, (red + green + blue) / 3);
        }
    std::printf("%d\n", darkest);
    XDestroyImage(image);
    return 0;
}

// A fingerprint of the window's whole picture: equal pictures print equal numbers.
int Picture(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return 1;
    XImage* image =
        Grab(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height));
    if (!image)
        return 1;
    // FNV-1a over the pixels.
    unsigned long long hash = 14695981039346656037ull;
    for (int row = 0; row < attributes.height; ++row)
        for (int column = 0; column < attributes.width; ++column) {
            hash ^= XGetPixel(image, column, row);
            hash *= 1099511628211ull;
        }
    std::printf("%dx%d %016llx\n", attributes.width, attributes.height, hash);
    XDestroyImage(image);
    return 0;
}

int Group(Display* display)
{
    XkbStateRec state;
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success)
        return 1;
    std::printf("%d\n", int(state.group));
    return 0;
}

int LockGroup(Display* display, unsigned group)
{
    if (!XkbLockGroup(display, XkbUseCoreKbd, group))
        return 1;
    XSync(display, False);
    return 0;
}

int CtrlKey(Display* display, unsigned code)
{
    const unsigned control = XKeysymToKeycode(display, XK_Control_L);
    XTestFakeKeyEvent(display, control, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XTestFakeKeyEvent(display, control, False, CurrentTime);
    XSync(display, False);
    return 0;
}

// A dock that EWMH window managers keep out of the work area, as a desktop's taskbar.
int Panel(Display* display, int height)
{
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen);
    const Window panel = XCreateSimpleWindow(display, RootWindow(display, screen), 0,
                                             DisplayHeight(display, screen) - height,
                                             unsigned(width), unsigned(height), 0, 0, 0x808080);
    const Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&dock), 1);
    // Left, right, top, bottom, then each side's extent: the bottom, all across.
    const long strut[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1};
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False),
                    XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(strut),
                    12);
    XMapWindow(display, panel);
    XFlush(display);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        return Usage();
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xhelper: cannot open the display\n");
        return 1;
    }
    const std::string command = argv[1];
    auto number = [&](int index) { return std::strtol(argv[index], nullptr, 0); };
    int result;
    if (command == "group" && argc == 2)
        result = Group(display);
    else if (command == "lock-group" && argc == 3)
        result = LockGroup(display, unsigned(number(2)));
    else if (command == "ctrl-key" && argc == 3)
        result = CtrlKey(display, unsigned(number(2)));
    else if (command == "close" && argc == 3)
        result = Close(display, Window(number(2)));
    else if (command == "picture" && argc == 3)
        result = Picture(display, Window(number(2)));
    else if (command == "title" && argc == 3)
        result = Title(display, Window(number(2)));
    else if (command == "pixel" && argc == 5)
        result = Pixel(display, Window(number(2)), int(number(3)), int(number(4)));
    else if (command == "panel" && argc == 3)
        result = Panel(display, int(number(2)));
    else if (command == "darkest" && argc == 7)
        result = Darkest(display, Window(number(2)), int(number(3)), int(number(4)),
                         unsigned(number(5)), unsigned(number(6)));
    else
        result = Usage();
    XCloseDisplay(display);
    return result;
}
