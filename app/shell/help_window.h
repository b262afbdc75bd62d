#pragma once
// The program's own help window: the help's pages in a text browser with back, forward, the start
// page and an index of every page, so that help works on a desktop without a web browser. Links to
// the web leave the window for the desktop's browser.

#include <QUrl>
#include <QWidget>

class QAction;
class QListWidget;
class QTextBrowser;

namespace karvolint {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The window's title and buttons in interface language 0 Russian, 1 English, 2 German.
    void SetLanguage(int language, const QString& title);
    // Shows `page`, a page of the help whose start page is `home`, and brings the window up. A new
    // home (the help of another language) fills the index afresh and starts a new history.
    void ShowPage(const QUrl& page, const QUrl& home);

    QTextBrowser* Browser() const { return browser_; }
    QListWidget* Index() const { return index_; }
    QAction* BackAction() const { return back_; }
    QAction* ForwardAction() const { return forward_; }
    QAction* HomeAction() const { return homeAction_; }

    // A link of a page was followed: pages of the help open here, web and mail addresses in the
    // desktop's handler, anything else nowhere.
    void FollowLink(const QUrl& link);

private:
    void FillIndex();
    bool InsideHelp(const QUrl& url) const;

    QTextBrowser* browser_ = nullptr;
    QListWidget* index_ = nullptr;
    QAction* back_ = nullptr;
    QAction* forward_ = nullptr;
    QAction* homeAction_ = nullptr;
    QAction* indexAction_ = nullptr;
    QUrl home_;
};

}  // namespace karvolint
