#include "app/tools/browser/IE.h"

#include "app/tools/browser/BrowserPage.h"
#include "app/tools/browser/BrowserSession.h"
#include "app/tools/browser/Downloads.h"
#include "common/Addresses.h"
#include "common/Ini.h"
#include "common/SettingsFormat.h"
#include "common/WebAddress.h"
#include "forms/Dialogs.h"
#include "forms/LayoutTable.h"
#include "forms/Timer.h"
#include "forms/Twips.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineView>

namespace Browser {

namespace {

constexpr int ClientWidth = 15285;
constexpr int ClientHeight = 7425;

// The browser control fills the client area below the menu bar; the layout
// keeps it so when the window is resized (and leaves it alone while the
// window is minimised).
// clang-format off
const LayoutTable WindowLayout = {
    {"IE1", "", 0, 0, ClientWidth, ClientHeight},
    LayoutTimer{"Timer1", 500, false}, // the caption rule
};
// clang-format on

const QString Divider = QStringLiteral("|");

QAction* command(QObject* parent, const char* name, const QString& caption)
{
    auto* action = new QAction(caption, parent);
    action->setObjectName(QLatin1String(name));
    return action;
}

QString amountText(qint64 bytes)
{
    constexpr double Kilo = 1024.0;
    if (bytes < Kilo * Kilo)
        return QString::number(static_cast<double>(bytes) / Kilo, 'f', 1) + QStringLiteral(" KB");
    return QString::number(static_cast<double>(bytes) / Kilo / Kilo, 'f', 1) + QStringLiteral(" MB");
}

} // namespace

IE::IE()
{
    setObjectName(QStringLiteral("IE"));
    setCaption(QStringLiteral("网页浏览 - KVT2012"));
    setBorderStyle(BorderStyle::Sizable);

    useLayout(WindowLayout);
    IE1 = add<BrowserView>("IE1");
    Timer1 = add<Timer>("Timer1");

    MenuBar = new QMenuBar(this);
    MenuBar->setNativeMenuBar(false);

    ieShuqianMenu = new QMenu(QStringLiteral("★ 书签"), MenuBar);
    ieShuqian = ieShuqianMenu->menuAction();
    ieShuqian->setObjectName(QStringLiteral("ieShuqian"));
    ieWLSQ = command(this, "ieWLSQ", QStringLiteral("∷ 网络书签 ∷"));
    step0 = command(this, "step0", QString());
    step0->setSeparator(true);
    for (int n = 1; n <= SettingsFormat::BookmarkCount; ++n) {
        const QByteArray name = "ieURL" + QByteArray::number(n);
        ieURL[static_cast<size_t>(n - 1)] = command(this, name.constData(), QString::number(n));
    }
    step4 = command(this, "step4", QString());
    step4->setSeparator(true);
    ieEdit = command(this, "ieEdit", QStringLiteral("☆ 管理本地书签 ☆"));
    ieShuqianMenu->addAction(ieWLSQ);
    ieShuqianMenu->addAction(step0);
    for (QAction* entry : ieURL)
        ieShuqianMenu->addAction(entry);
    ieShuqianMenu->addAction(step4);
    ieShuqianMenu->addAction(ieEdit);

    ieURL_ = command(this, "ieURL", QStringLiteral("访问 …"));
    step5 = command(this, "step5", Divider);
    ieBack = command(this, "ieBack", QStringLiteral("← 后退"));
    ieForward = command(this, "ieForward", QStringLiteral("→ 前进"));
    step1 = command(this, "step1", Divider);
    ieRefresh = command(this, "ieRefresh", QStringLiteral("○  刷新"));
    ieStop = command(this, "ieStop", QStringLiteral("●  停止"));
    step2 = command(this, "step2", Divider);
    ieHome = command(this, "ieHome", QStringLiteral("☆ 主页"));
    ieQiandao = command(this, "ieQiandao", QStringLiteral("※ 签到"));
    step3 = command(this, "step3", Divider);
    ieUpdate = command(this, "ieUpdate", QStringLiteral("√ 更新"));
    ieAbout = command(this, "ieAbout", QStringLiteral("＠ 关于"));
    MenuBar->addAction(ieShuqian);
    for (QAction* entry : {ieURL_, step5, ieBack, ieForward, step1, ieRefresh, ieStop, step2, ieHome,
                           ieQiandao, step3, ieUpdate, ieAbout})
        MenuBar->addAction(entry);
    for (QAction* divider : {step5, step1, step2, step3})
        divider->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MenuBar);
    layout->addWidget(IE1);

    setClientSizeTwips(ClientWidth, ClientHeight);
    // The client area is the browser control's: the menu bar comes on top,
    // as tall as the layout makes it at this width.
    resize(width(), height() + MenuBar->heightForWidth(width()));
    applyLayout();

    connect(Timer1, &Timer::Elapsed, this, &IE::Timer1_Timer);
    connect(IE1, &QWebEngineView::urlChanged, this, &IE::IE1_CommandStateChange);
    connect(IE1, &QWebEngineView::loadStarted, this, &IE::IE1_CommandStateChange);
    connect(IE1, &QWebEngineView::loadFinished, this, &IE::IE1_CommandStateChange);
    connect(ieWLSQ, &QAction::triggered, this, &IE::ieWLSQ_Click);
    for (int n = 1; n <= SettingsFormat::BookmarkCount; ++n)
        connect(ieURL[static_cast<size_t>(n - 1)], &QAction::triggered, this, [this, n] { ieURLn_Click(n); });
    connect(ieEdit, &QAction::triggered, this, [] { Browser::showBookmarkEditor(); });
    connect(ieURL_, &QAction::triggered, this, &IE::ieURL_Click);
    connect(ieBack, &QAction::triggered, IE1, &QWebEngineView::back);
    connect(ieForward, &QAction::triggered, IE1, &QWebEngineView::forward);
    connect(ieRefresh, &QAction::triggered, IE1, &QWebEngineView::reload);
    connect(ieStop, &QAction::triggered, IE1, &QWebEngineView::stop);
    connect(ieHome, &QAction::triggered, this, [this] { Navigate(Browser::roots().forumPage("")); });
    connect(ieQiandao, &QAction::triggered, this,
            [this] { Navigate(Browser::roots().forumPage(Addresses::SignInPath)); });
    connect(ieUpdate, &QAction::triggered, this,
            [this] { Navigate(Browser::roots().forumPage(Addresses::ReleaseThreadPath)); });
    connect(ieAbout, &QAction::triggered, this, [] { Browser::showAbout(); });

    Browser::addWebWindow(this);
}

void IE::Navigate(const QString& address)
{
    const QUrl url = OpenableWebAddress(address);
    if (!url.isEmpty())
        IE1->load(url);
}

QString IE::LocationName() const
{
    return IE1->title();
}

QString IE::LocationURL() const
{
    return WebAddressText(IE1->url());
}

void IE::LoadBookmarkMenu()
{
    ShowBookmarkNames(ReadBookmarkNames(IniFile(SettingsFormat::settingsPath())),
                      NamedEntries::LeftAsTheyAre);
}

IE::BookmarkNames IE::ReadBookmarkNames(const IniFile& settings)
{
    BookmarkNames names;
    for (int n = 1; n <= SettingsFormat::BookmarkCount; ++n) {
        const QString key = SettingsFormat::bookmarkNameKey(n);
        if (!ReadIni(settings, SettingsFormat::BrowserSection, key).isEmpty())
            names[static_cast<size_t>(n - 1)] = ReadIni(settings, SettingsFormat::BrowserSection, key);
    }
    return names;
}

void IE::ShowBookmarkNames(const BookmarkNames& names, NamedEntries named)
{
    for (size_t i = 0; i < ieURL.size(); ++i) {
        QAction* entry = ieURL[i];
        if (!names[i].isEmpty()) {
            entry->setText(names[i]);
            if (named == NamedEntries::Shown)
                entry->setVisible(true);
        } else {
            entry->setVisible(false);
        }
    }
}

void IE::Form_Load()
{
    // The engine shows no dialog of its own: the page's alerts go through
    // the program's message boxes (BrowserPage).
    LoadBookmarkMenu();
    Timer1->setEnabled(true);
}

void IE::Form_Unload(bool&)
{
    {
        const IniFile settings(SettingsFormat::settingsPath());
        // The close is never refused: a file that cannot be written keeps
        // the address of an earlier close, which the next opening shows.
        (void)WriteIni(settings, SettingsFormat::BrowserSection, SettingsFormat::LastAddressKey,
                       LocationURL());
    }
    Timer1->setEnabled(false);
    Browser::forgetSharedWindow(this);
    Browser::closeBookmarkEditor();
    // The boxes that belong to the window go with it, answered no.
    for (QDialog* box : findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        box->reject();
}

void IE::RunOverWindow(const std::function<void()>& box)
{
    QPointer<IE> self(this);
    if (m_boxesUp++ == 0) {
        IE1->setEnabled(false);
        MenuBar->setEnabled(false);
        // A close meanwhile hides the window and leaves the deletion to the
        // end of the box: the engine's call is still running on its page.
        setAttribute(Qt::WA_DeleteOnClose, false);
    }
    box();
    if (!self || --m_boxesUp > 0)
        return;
    IE1->setEnabled(true);
    MenuBar->setEnabled(true);
    setAttribute(Qt::WA_DeleteOnClose, true);
    if (!isLoaded())
        deleteLater();
}

void IE::OfferDownload(QWebEngineDownloadRequest* request)
{
    if (!isLoaded()) {
        request->cancel();
        return;
    }
    const QString suggested = QDir(request->downloadDirectory()).filePath(request->downloadFileName());
    QPointer<QWebEngineDownloadRequest> download(request);
    std::optional<QString> chosen;
    // The engine waits for the answer (it asks inside its own call), so a
    // page's further downloads come one after the other, never as a pile of
    // boxes; and the window can always be closed meanwhile, which cancels.
    RunOverWindow([this, &chosen, &suggested] {
        chosen =
            Dialogs::current().saveFile(QStringLiteral("下载文件 - KVT浏览器 - KVT2012"), suggested, this);
    });
    if (!download)
        return;
    if (!chosen || chosen->isEmpty() || !isLoaded()) {
        download->cancel();
        return;
    }
    // A place that takes no file fails now, before the engine writes, and
    // the user may choose again with the next click; the save box has closed.
    if (!Downloads::mayWrite(*chosen)) {
        download->cancel();
        Downloads::tellFailure(QFileInfo(*chosen).fileName());
        return;
    }
    Browser::acceptDownload(download, *chosen);
    FollowDownload(download);
}

void IE::FollowDownload(QWebEngineDownloadRequest* request)
{
    // By number: the engine's tries again come as new requests of it.
    if (!m_downloads.contains(request->id()))
        m_downloads.append(request->id());
}

QString IE::DownloadProgress() const
{
    // A download that has ended, completed or failed, is told by its box
    // and no longer here.
    QList<const QWebEngineDownloadRequest*> running;
    for (const quint32 id : m_downloads)
        if (const QWebEngineDownloadRequest* download = Browser::downloads()->running(id))
            running << download;
    if (running.isEmpty())
        return {};
    qint64 received = 0;
    qint64 total = 0;
    bool sizesKnown = true;
    for (const QWebEngineDownloadRequest* download : running) {
        received += download->receivedBytes();
        total += download->totalBytes();
        sizesKnown = sizesKnown && download->totalBytes() > 0;
    }
    const QString what =
        running.size() == 1
            ? QStringLiteral("下载“") + running.constFirst()->downloadFileName() + QStringLiteral("”")
            : QStringLiteral("下载 %1 个文件").arg(running.size());
    const QString amount =
        sizesKnown ? QStringLiteral("%1%").arg(received * 100 / total) : amountText(received);
    return what + QStringLiteral("：") + amount;
}

void IE::Timer1_Timer()
{
    const QString progress = DownloadProgress();
    setCaption(LocationName() + QStringLiteral(" - 【Kvt Explorer】") +
               (progress.isEmpty() ? QString() : QStringLiteral(" - ") + progress));
}

void IE::IE1_CommandStateChange()
{
    // The entries keep their design state (enabled) until the control's first report.
    ieBack->setEnabled(IE1->history()->canGoBack());
    ieForward->setEnabled(IE1->history()->canGoForward());
}

void IE::ieWLSQ_Click()
{
    QString address;
    {
        const IniFile settings(SettingsFormat::settingsPath());
        address = ReadIni(settings, SettingsFormat::BrowserSection, SettingsFormat::NetworkBookmarksKey);
        if (address.isEmpty()) {
            address = SettingsFormat::networkBookmarksDefault(Browser::roots());
            // The page opens whether or not the file keeps it; a file that
            // refused it gets the same default on the next click.
            (void)WriteIni(settings, SettingsFormat::BrowserSection, SettingsFormat::NetworkBookmarksKey,
                           address);
        }
    }
    Navigate(address);
}

void IE::ieURLn_Click(int n)
{
    QString address;
    {
        const IniFile settings(SettingsFormat::settingsPath());
        address = ReadIni(settings, SettingsFormat::BrowserSection, SettingsFormat::bookmarkAddressKey(n));
    }
    Navigate(address);
}

void IE::ieURL_Click()
{
    const QString prompt = QStringLiteral("请输入网站地址，\r\n然后点“确定”进行访问。\r\n要返回请点“取消”。");
    const std::optional<QString> answer =
        Dialogs::current().input(prompt, QStringLiteral("访问网址..."), LocationURL());
    if (!answer || answer->isEmpty())
        return;
    // What the user typed names a site even without a dot ("localhost:8080").
    const QUrl url = OpenableTypedAddress(*answer);
    if (!url.isEmpty())
        IE1->load(url);
}

} // namespace Browser
