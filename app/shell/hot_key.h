#pragma once
// The global hot key that brings back the window hidden by Escape in the "invisible window" mode.
// It is an X11 key grab on the root window; where the session has no X11 (Wayland, offscreen) or
// the combination belongs to another program, registering fails and the caller falls back on the
// tray icon, so that the window can always be brought back.

#include <QAbstractNativeEventFilter>
#include <QObject>

namespace karvolint {

class GlobalHotKey : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit GlobalHotKey(QObject* parent = nullptr);
    ~GlobalHotKey() override;

    // Grabs the combination of the HotKey setting: index / 26 chooses Alt, Ctrl or Shift, index % 26
    // the letter. Returns false when the grab cannot be made.
    bool Register(int index);
    void Unregister();
    bool Registered() const { return keycode_ != 0; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    void Activated();

private:
    unsigned keycode_ = 0;
    unsigned modifiers_ = 0;
};

}  // namespace karvolint
