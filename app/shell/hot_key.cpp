/*
 * Grabs one Alt, Ctrl or Shift plus letter combination on the X11 root window and turns its
 * presses into the Activated signal. Register first drops any earlier grab. It then grabs the key
 * under every lock-key combination while a temporary error handler watches for BadAccess, and on
 * success installs the object as a native event filter. Unregister undoes both, and the destructor
 * calls it. A zero keycode_ means nothing is grabbed, and the filter then passes every event on.
 */
#include "app/shell/hot_key.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <array>

namespace karvolint {

namespace {

constexpr int kLetters = 26;

// Null without a QGuiApplication or when the platform is not X11, which makes Register fail.
Display* X11Display()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// The lock keys change the modifier state of a key press; the grab is made for every combination
// of them so that Caps Lock or Num Lock does not disable the hot key.
constexpr std::array<unsigned, 4> kLockMasks = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};

int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

}  // namespace

GlobalHotKey::GlobalHotKey(QObject* parent) : QObject(parent) {}

GlobalHotKey::~GlobalHotKey()
{
    Unregister();
}

bool GlobalHotKey::Register(int index)
{
    Unregister();
    Display* display = X11Display();
    // Valid indexes are 0..77, three modifiers times 26 letters; for example, index 30 gives 30 /
    // 26 = 1, ControlMask, and 30 % 26 = 4, XK_a + 4, so Ctrl+E.
    if (!display || index < 0 || index >= 3 * kLetters)
        return false;
    constexpr std::array<unsigned, 3> kModifiers = {Mod1Mask, ControlMask, ShiftMask};
    const unsigned modifiers = kModifiers[static_cast<std::size_t>(index / kLetters)];
    const KeyCode keycode = XKeysymToKeycode(display, static_cast<KeySym>(XK_a + index % kLetters));
    if (keycode == 0)
        return false;

    // A combination that another program holds answers with BadAccess; catch it instead of letting
    // Xlib end the program, and report the failure.
    XSync(display, False);
    // Static because the handler must be a captureless lambda to convert to Xlib's plain function
    // pointer; it is reset on every call.
    static bool failed = false;
    failed = false;
    auto* previous = XSetErrorHandler([](Display* d, XErrorEvent* e) {
        if (e->error_code == BadAccess)
            failed = true;
        return IgnoreErrors(d, e);
    });
    const Window root = DefaultRootWindow(display);
    for (unsigned lock : kLockMasks)
        XGrabKey(display, keycode, modifiers | lock, root, True, GrabModeAsync, GrabModeAsync);
    // This second sync makes the server answer every grab while the watching handler is still
    // installed.
    XSync(display, False);
    XSetErrorHandler(previous);
    if (failed) {
        // Some lock variants may have succeeded before the failure, so all four are released.
        for (unsigned lock : kLockMasks)
            XUngrabKey(display, keycode, modifiers | lock, root);
        XFlush(display);
        return false;
    }
    keycode_ = keycode;
    modifiers_ = modifiers;
    QCoreApplication::instance()->installNativeEventFilter(this);
    return true;
}

void GlobalHotKey::Unregister()
{
    if (keycode_ == 0)
        return;
    if (Display* display = X11Display()) {
        const Window root = DefaultRootWindow(display);
        for (unsigned lock : kLockMasks)
            XUngrabKey(display, keycode_, modifiers_ | lock, root);
        XFlush(display);
    }
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    keycode_ = 0;
    modifiers_ = 0;
}

bool GlobalHotKey::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (keycode_ == 0 || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
    constexpr unsigned kRelevant = ShiftMask | ControlMask | Mod1Mask;
    // Only Shift, Ctrl and Alt are compared, so lock keys do not matter, and the state must equal
    // the single modifier: Ctrl+Shift+E does not trigger Ctrl+E.
    if (press->detail != keycode_ || (press->state & kRelevant) != modifiers_)
        return false;
    Q_EMIT Activated();
    // Returning true consumes the press, so Qt does not deliver it to a window.
    return true;
}

}  // namespace karvolint
