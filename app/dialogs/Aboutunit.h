#pragma once
// The About box: the program's description, version and makers in Russian, English or German, with
// a link to the program's own help and, once the makers have given one, their e-mail address.

#include <QDialog>
#include <QLabel>
#include <QUrl>

#include <functional>

#include "core/persist/language_texts.h"

namespace karvolint {

// A label that opens its address in the desktop's handler when clicked: blue, orange under the
// mouse, with the hand cursor.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, QUrl target, QWidget* parent = nullptr);

    const QUrl& Target() const { return target_; }
    // Who opens the address on a click; the desktop's handler when no one is set.
    void SetOpener(std::function<void(const QUrl&)> opener) { opener_ = std::move(opener); }
    bool Hovered() const { return hovered_; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Paint();

    QUrl target_;
    std::function<void(const QUrl&)> opener_;
    bool hovered_ = false;
};

class TFormAbout : public QDialog {
    Q_OBJECT
public:
    // `language` 0 Russian, 1 English, 2 German; `helpPage` the program's own help file.
    TFormAbout(const LanguageTexts& texts, int language, int colorTheme, QUrl helpPage,
               QWidget* parent = nullptr);

    QLabel* Description() const { return description_; }
    QLabel* Version() const { return version_; }
    QLabel* Maker() const { return maker_; }
    LinkLabel* WebLink() const { return web_; }
    // Null while the makers have given no contact address.
    LinkLabel* MailLink() const { return mail_; }

private:
    QLabel* description_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* maker_ = nullptr;
    LinkLabel* web_ = nullptr;
    LinkLabel* mail_ = nullptr;
};

}  // namespace karvolint
