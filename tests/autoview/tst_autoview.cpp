/*
 * Tests the start-page opener, its target resolution and its message boxes with Qt Test. The run
 * rows drive av::OpenStartPage against a FakeDesktop whose ports record every shell call and every
 * box text, so each row states the whole outcome: what reaches the shell, and which information or
 * error text appears. The resolveTarget rows call av::ResolveShellTarget on real files, which
 * initTestCase creates once in a temporary CD folder that all later slots rely on. The message box
 * slots check the box from av::CreateMessageBox for icon, text, title, buttons, parent, modality
 * and centring on the primary screen.
 */
#include "av_boxes.h"
#include "av_logic.h"
#include "av_shell.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The words the user must see, written out here rather than taken from the program.
const QString kAbout = QStringLiteral("Programm zum automatischen Öffnen von HTML-Dateien per "
                                      "Webbrowser beim Einlegen einer CD. \nVersion ") +
                       QStringLiteral(LERNWERK_VERSION);

// Quotes the target verbatim inside the expected error text. It serves both the run rows where the
// shell fails and the critical box row.
QString OpenFailed(const QString& target)
{
    return QStringLiteral("Die Datei \"") + target +
           QStringLiteral("\" kann nicht geöffnet werden. Sie benötigen einen Webbrowser "
                          "(z.B. Internet Explorer) um dieses Dokument anzusehen.");
}

// A desktop that remembers everything the opener asked of it.
struct FakeDesktop {
    // Holds paths joined from the working folder and a name, and fileExists matches exact strings
    // only. A lookup that joins paths differently, or searches the current folder, therefore finds
    // nothing.
    QSet<QString> files; // full paths
    // Controls what every shellOpen call returns, so a single row can make the shell fail.
    bool shellSucceeds = true;
    QStringList opened;
    QStringList informations;
    QStringList errors;

    // Each lambda captures this, so the FakeDesktop must outlive the returned Ports. shellOpen
    // records the target before returning the configured result, so even a failing shell call
    // shows up in opened.
    av::Ports ports()
    {
        av::Ports p;
        p.shellOpen = [this](const QString& target) {
            opened << target;
            return shellSucceeds;
        };
        p.showInformation = [this](const QString& text) { informations << text; };
        p.showError = [this](const QString& text) { errors << text; };
        p.fileExists = [this](const QString& path) { return files.contains(path); };
        return p;
    }
};

// Returns true only if the file opened and a non-empty body was written.
bool WriteFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("<html></html>") > 0;
}

} // namespace

class TestAutoview : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void run_data();
    void run();

    void resolveTarget_data();
    void resolveTarget();
    void resolvesAgainstWorkingFolderNotCurrentFolder();

    void messageBox_data();
    void messageBox();
    void messageBoxIsCentredOnScreen();

private:
    // Stands in the test as the CD. The files from initTestCase live here for every resolveTarget
    // row, and the folder is removed with the test object.
    QTemporaryDir m_cd;
};

void TestAutoview::initTestCase()
{
    QVERIFY(m_cd.isValid());
    const QDir cd(m_cd.path());
    QVERIFY(cd.mkpath(QStringLiteral("sub")));
    QVERIFY(cd.mkpath(QStringLiteral("docs")));
    // These names let resolveTarget check that a blank, a hash, and a single letter followed by a
    // colon all stay part of a local file name.
    for (const char* name : {"index.html", "sub/page.html", "with space #1.html", "C:start.html"})
        QVERIFY(WriteFile(cd.filePath(QString::fromUtf8(name))));
}

// The whole run against a fake desktop: which target is chosen, what reaches the
// shell, and which single box (if any) is shown.
void TestAutoview::run_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files"); // present in the working folder
    QTest::addColumn<bool>("shellSucceeds");
    QTest::addColumn<QStringList>("expectedOpened");
    QTest::addColumn<QStringList>("expectedInformations");
    QTest::addColumn<QStringList>("expectedErrors");

    // Serves as an empty list in three roles: no arguments, no files in the folder, and no
    // expected calls or boxes.
    const QStringList none;
    const QStringList bothPages{QStringLiteral("index.html"), QStringLiteral("info.html")};

    QTest::newRow("both pages: index.html wins")
        << none << bothPages << true << QStringList{QStringLiteral("index.html")} << none << none;
    QTest::newRow("info.html alone") << none << QStringList{QStringLiteral("info.html")} << true
                                     << QStringList{QStringLiteral("info.html")} << none << none;
    QTest::newRow("index.html alone") << none << QStringList{QStringLiteral("index.html")} << true
                                      << QStringList{QStringLiteral("index.html")} << none << none;
    // Only the exact names count, so index.htm and start.html are passed over. With no start page,
    // the shell is never called and the about text is the only box.
    QTest::newRow("no start page")
        << none << QStringList{QStringLiteral("index.htm"), QStringLiteral("start.html")} << true
        << none << QStringList{kAbout} << none;
    QTest::newRow("empty folder") << none << none << true << none << QStringList{kAbout} << none;
    // A single empty argument behaves like no argument at all, so the start page lookup still
    // runs.
    QTest::newRow("empty argument counts as none")
        << QStringList{QString()} << bothPages << true << QStringList{QStringLiteral("index.html")}
        << none << none;
    QTest::newRow("argument wins over index.html")
        << QStringList{QStringLiteral("handbuch.html")} << bothPages << true
        << QStringList{QStringLiteral("handbuch.html")} << none << none;
    // The argument is not checked against the folder: the file list is empty, yet the name still
    // reaches the shell unchanged.
    QTest::newRow("missing file argument handed on unchanged")
        << QStringList{QStringLiteral("gibt es nicht.html")} << none << true
        << QStringList{QStringLiteral("gibt es nicht.html")} << none << none;
    QTest::newRow("further arguments ignored")
        << QStringList{QStringLiteral("erste.html"), QStringLiteral("zweite.html")} << none << true
        << QStringList{QStringLiteral("erste.html")} << none << none;
    QTest::newRow("address argument handed on unchanged")
        << QStringList{QStringLiteral("https://www.example.org/cd/start?x=1#oben")} << none << true
        << QStringList{QStringLiteral("https://www.example.org/cd/start?x=1#oben")} << none << none;
    // When the shell returns false, the target still appears in opened, and exactly one error
    // naming it is shown, with no information box.
    QTest::newRow("shell fails on argument")
        << QStringList{QStringLiteral("gibt es nicht.html")} << none << false
        << QStringList{QStringLiteral("gibt es nicht.html")} << none
        << QStringList{OpenFailed(QStringLiteral("gibt es nicht.html"))};
    QTest::newRow("shell fails on address")
        << QStringList{QStringLiteral("mailto:lehrer@example.org")} << none << false
        << QStringList{QStringLiteral("mailto:lehrer@example.org")} << none
        << QStringList{OpenFailed(QStringLiteral("mailto:lehrer@example.org"))};
    QTest::newRow("shell fails on start page")
        << none << bothPages << false << QStringList{QStringLiteral("index.html")} << none
        << QStringList{OpenFailed(QStringLiteral("index.html"))};
}

void TestAutoview::run()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QFETCH(bool, shellSucceeds);
    QFETCH(QStringList, expectedOpened);
    QFETCH(QStringList, expectedInformations);
    QFETCH(QStringList, expectedErrors);

    // A working folder that is not the current one, so a lookup in the wrong
    // place cannot find the pages.
    const QString workingFolder = QStringLiteral("/media/cdrom");
    FakeDesktop desktop;
    desktop.shellSucceeds = shellSucceeds;
    // For example, "index.html" becomes "/media/cdrom/index.html". That is the exact string
    // fileExists must be asked about.
    for (const QString& name : files)
        desktop.files.insert(QDir(workingFolder).filePath(name));

    av::OpenStartPage(arguments, workingFolder, desktop.ports());

    QCOMPARE(desktop.opened, expectedOpened);
    QCOMPARE(desktop.informations, expectedInformations);
    QCOMPARE(desktop.errors, expectedErrors);
}

// What the desktop adapter would hand to xdg-open, or nothing where the Windows
// shell would have failed.
void TestAutoview::resolveTarget_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected"); // URL in full form; empty means failure

    const QDir cd(m_cd.path());
    const auto local = [&](const char* name) {
        return QUrl::fromLocalFile(cd.absoluteFilePath(QString::fromUtf8(name))).toString();
    };

    // Addresses with a scheme are expected back exactly as QUrl itself renders them. Each address
    // text also serves as its row name.
    for (const char* address :
         {"http://www.example.org/", "https://example.org/cd/start?x=1#oben",
          "mailto:lehrer@example.org", "ftp://ftp.example.org/pub/", "HTTP://EXAMPLE.ORG/"}) {
        const QString text = QString::fromUtf8(address);
        QTest::newRow(address) << text << QUrl(text).toString();
    }
    QTest::newRow("relative file") << QStringLiteral("index.html") << local("index.html");
    QTest::newRow("file in subfolder") << QStringLiteral("sub/page.html") << local("sub/page.html");
    // The dot segments must collapse, so ./sub/../index.html resolves to the same URL as
    // index.html.
    QTest::newRow("dot segments") << QStringLiteral("./sub/../index.html") << local("index.html");
    QTest::newRow("blank and hash stay part of the name")
        << QStringLiteral("with space #1.html") << local("with space #1.html");
    QTest::newRow("one letter before colon is a name")
        << QStringLiteral("C:start.html") << local("C:start.html");
    QTest::newRow("absolute path")
        << cd.absoluteFilePath(QStringLiteral("index.html")) << local("index.html");
    QTest::newRow("folder") << QStringLiteral("docs") << local("docs");
    QTest::newRow("file address")
        << QUrl::fromLocalFile(cd.absoluteFilePath(QStringLiteral("index.html"))).toString()
        << local("index.html");

    QTest::newRow("missing file") << QStringLiteral("fehlt.html") << QString();
    QTest::newRow("missing file in subfolder") << QStringLiteral("sub/fehlt.html") << QString();
    // The backslashed drive-letter form is not found in the CD folder, so it is expected to fail.
    QTest::newRow("drive letter path") << QStringLiteral("C:\\cd\\index.html") << QString();
    QTest::newRow("file address to missing file")
        << QUrl::fromLocalFile(cd.absoluteFilePath(QStringLiteral("fehlt.html"))).toString()
        << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestAutoview::resolveTarget()
{
    QFETCH(QString, target);
    QFETCH(QString, expected);

    const std::optional<QUrl> url = av::ResolveShellTarget(target, m_cd.path());

    // An empty expected value means failure. If a URL comes back anyway, it is printed as the
    // failure message.
    if (expected.isEmpty()) {
        QVERIFY2(!url, qPrintable(url ? url->toString() : QString()));
    } else {
        QVERIFY(url.has_value());
        QCOMPARE(url->toString(), expected);
    }
}

void TestAutoview::resolvesAgainstWorkingFolderNotCurrentFolder()
{
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    QVERIFY(WriteFile(QDir(elsewhere.path()).filePath(QStringLiteral("nur-hier.html"))));
    // Restoring the current folder happens before any check, because a failing QVERIFY returns at
    // once and would otherwise leave the process in the temporary folder.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));

    // nur-hier.html exists only in the current folder, so resolving it against the CD folder must
    // fail.
    const std::optional<QUrl> notThere =
        av::ResolveShellTarget(QStringLiteral("nur-hier.html"), m_cd.path());
    const std::optional<QUrl> there =
        av::ResolveShellTarget(QStringLiteral("index.html"), m_cd.path());

    QVERIFY(QDir::setCurrent(before));
    QVERIFY(!notThere);
    QVERIFY(there.has_value());
    QCOMPARE(there->toLocalFile(),
             QDir(m_cd.path()).absoluteFilePath(QStringLiteral("index.html")));
}

void TestAutoview::messageBox_data()
{
    // The icon is carried as an int and cast back to QMessageBox::Icon in messageBox.
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");

    QTest::newRow("information") << int(QMessageBox::Information) << kAbout;
    QTest::newRow("error") << int(QMessageBox::Critical)
                           << OpenFailed(QStringLiteral("index.html"));
}

void TestAutoview::messageBox()
{
    QFETCH(int, icon);
    QFETCH(QString, text);

    // The box is held by the returned pointer and destroyed when the slot ends.
    const auto box = av::CreateMessageBox(QMessageBox::Icon(icon), text);

    QCOMPARE(int(box->icon()), icon);
    QCOMPARE(box->text(), text);
    QCOMPARE(box->windowTitle(), QStringLiteral("autoview"));
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box->buttons().size(), 1);
    // With no parent and application modality, the box blocks the whole program rather than a
    // single window.
    QCOMPARE(box->parentWidget(), nullptr);
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
}

void TestAutoview::messageBoxIsCentredOnScreen()
{
    const auto box = av::CreateMessageBox(QMessageBox::Information, kAbout);
    // The box must actually be shown and exposed, so the window system has placed it before its
    // frame is measured.
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));

    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    const QPoint boxCentre = box->frameGeometry().center();
    // A Manhattan distance of up to 4 is allowed; for example, being 2 pixels off in x and 2 in y
    // still passes.
    QVERIFY2((boxCentre - screenCentre).manhattanLength() <= 4,
             qPrintable(QStringLiteral("box centre %1,%2, screen centre %3,%4")
                            .arg(boxCentre.x())
                            .arg(boxCentre.y())
                            .arg(screenCentre.x())
                            .arg(screenCentre.y())));
    box->close();
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAutoview)
#include "tst_autoview.moc"
