/*
 * A help window that shows local HTML help pages, with back, forward and home buttons and an index
 * pane. ShowPage sets the home page; a new home clears the history and refills the index from the
 * html folder beside it, using each page's title. The browser never follows links by itself:
 * FollowLink opens files under the home page's folder in place and hands only web and mail links
 * to the desktop. SetLanguage relabels the tool bar and the window title, and can be called again
 * at any time.
 */
#include "app/shell/help_window.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/shell/shell_texts.h"

namespace karvolint {

namespace {

// The folder of a language's help pages beside its start page.
constexpr const char* kPagesFolder = "html";
// Every page's title ends with the program's name, which the index leaves out.
constexpr const char* kTitleTail = " — Karvolint";
constexpr int kIndexWidth = 200;
constexpr int kBrowserWidth = 640;
constexpr int kHeight = 560;

// Converts the shell message using its length, so the view need not end in a null character.
QString Shell(ShellText text, int language)
{
    const std::string_view message = ShellMessage(text, language);
    return QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
}

// The <title> of a page, without the program's name; the file's name when it has none.
QString PageTitle(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QFileInfo(path).completeBaseName();
    static const QRegularExpression kTitle(
        QStringLiteral("<title>(.*?)</title>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // Only the first 64 KiB of a page is searched, and the non-greedy match takes the first title.
    const QRegularExpressionMatch match = kTitle.match(QString::fromUtf8(file.read(64 * 1024)));
    QString title = match.hasMatch() ? match.captured(1).simplified() : QString();
    // For example, "Rules — Karvolint" becomes "Rules". A page named rules.htm whose title is
    // missing or empty shows as "rules".
    if (title.endsWith(QString::fromUtf8(kTitleTail)))
        title.chop(QString::fromUtf8(kTitleTail).size());
    return title.isEmpty() ? QFileInfo(path).completeBaseName() : title;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // Every link goes through FollowLink, which decides where it may open.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);

    index_ = new QListWidget(this);
    index_->setObjectName(QStringLiteral("HelpIndex"));
    // Both activation and a single click open the item's page, so Enter and one click both work.
    connect(index_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { browser_->setSource(item->data(Qt::UserRole).toUrl()); });
    connect(index_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { browser_->setSource(item->data(Qt::UserRole).toUrl()); });

    auto* tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back_ = tools->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QString());
    back_->setShortcut(QKeySequence::Back);
    forward_ = tools->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QString());
    forward_->setShortcut(QKeySequence::Forward);
    homeAction_ = tools->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QString());
    indexAction_ = tools->addAction(QString());
    indexAction_->setCheckable(true);
    indexAction_->setChecked(true);
    // Stay off until the browser reports history through backwardAvailable and forwardAvailable.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(homeAction_, &QAction::triggered, this, [this] { browser_->setSource(home_); });
    connect(indexAction_, &QAction::toggled, index_, &QWidget::setVisible);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);

    auto* split = new QSplitter(this);
    split->addWidget(index_);
    split->addWidget(browser_);
    split->setStretchFactor(1, 1);
    split->setSizes({kIndexWidth, kBrowserWidth});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(split, 1);
    resize(kIndexWidth + kBrowserWidth, kHeight);
    // Gives the tool bar labels and a title at once, so nothing is blank before the first
    // SetLanguage from outside.
    SetLanguage(1, QString());
}

void HelpWindow::SetLanguage(int language, const QString& title)
{
    back_->setText(Shell(ShellText::HelpBack, language));
    forward_->setText(Shell(ShellText::HelpForward, language));
    homeAction_->setText(Shell(ShellText::HelpHome, language));
    indexAction_->setText(Shell(ShellText::HelpIndex, language));
    setWindowTitle(title.isEmpty() ? QStringLiteral("Karvolint") : QStringLiteral("Karvolint — ") + title);
}

void HelpWindow::ShowPage(const QUrl& page, const QUrl& home)
{
    // Calling again with the same home keeps the history and the index; only a new home rebuilds
    // them.
    if (home != home_) {
        home_ = home;
        browser_->clearHistory();
        FillIndex();
    }
    browser_->setSource(page);
    show();
    raise();
    activateWindow();
}

bool HelpWindow::InsideHelp(const QUrl& url) const
{
    // The target must be an existing file below the home page's folder. The added slash keeps a
    // sibling folder with the same prefix out: with home in /x/help, /x/help2/a.htm does not count
    // as inside.
    if (!url.isLocalFile() || !home_.isLocalFile())
        return false;
    const QString folder = QFileInfo(home_.toLocalFile()).absolutePath();
    const QString file = QFileInfo(url.toLocalFile()).absoluteFilePath();
    return file.startsWith(folder + QLatin1Char('/')) && QFileInfo(file).isFile();
}

void HelpWindow::FollowLink(const QUrl& link)
{
    // Resolved against the page now shown, so relative links between help pages work.
    const QUrl target = browser_->source().resolved(link);
    if (InsideHelp(target)) {
        browser_->setSource(target);
        return;
    }
    const QString scheme = target.scheme();
    // Only the web and mail leave the window; a link to another local file or a program is not
    // followed.
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http") ||
        scheme == QLatin1String("mailto"))
        QDesktopServices::openUrl(target);
}

void HelpWindow::FillIndex()
{
    index_->clear();
    if (!home_.isLocalFile())
        return;
    const QFileInfo start(home_.toLocalFile());
    struct Entry {
        QString title;
        QUrl url;
    };
    std::vector<Entry> entries;
    // Only the files directly in the html folder are listed; subfolders are not searched.
    const QDir pages(start.absoluteDir().filePath(QString::fromLatin1(kPagesFolder)));
    for (const QFileInfo& page :
         pages.entryInfoList({QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files, QDir::Name))
        entries.push_back({PageTitle(page.absoluteFilePath()), QUrl::fromLocalFile(page.absoluteFilePath())});
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.title.localeAwareCompare(b.title) < 0; });
    // The start page heads the index.
    entries.insert(entries.begin(), Entry{PageTitle(start.absoluteFilePath()), home_});
    for (const Entry& entry : entries) {
        auto* item = new QListWidgetItem(entry.title, index_);
        // The page's URL goes in UserRole, which the index's click and activation handlers read
        // back.
        item->setData(Qt::UserRole, entry.url);
    }
}

}  // namespace karvolint
