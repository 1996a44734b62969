// The Debian packages as a user's system meets them: built by cpack from this build,
// their file lists, the desktop entry and file types, each installed into a throw-away
// root with a database of its own, the installed programs at work there, and removed
// without a trace. Besides the program's package there is the exchange server's.
#include "programenvironment.h"
#include "support/runprogram.h"
#include "support/tempfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// These paths are fixed by the build: the packages come from the CPack configuration in the build
// folder, and the sample documents come from the source tree.
const QString kBuildDir = QString::fromUtf8(LERNWERK_BUILD_DIR);
const QString kSourceDir = QString::fromUtf8(LERNWERK_SOURCE_DIR);

// Returns the full path of a tool on PATH, or an empty string when it is not found. initTestCase
// turns an empty result for any required tool into a skip.
QString need(const QString& program)
{
    return QStandardPaths::findExecutable(program);
}

// Every file below folder, relative to it.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    // Hidden and system entries are included, so dot files and special files such as pipes left in
    // a root also count.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    // The list is sorted, so comparing it with an expected list does not depend on directory
    // order.
    files.sort();
    return files;
}

// A throw-away root with an empty dpkg database of its own; the dpkg options that work
// on it.
QStringList ThrowAwayRoot(const QString& root)
{
    const QString admin = root + u"/var/lib/dpkg"_s;
    // The admin folder gets info and updates folders and an empty status file, the layout of a
    // fresh dpkg database. Any failure returns an empty list, which callers treat as failure.
    if (!QDir().mkpath(admin + u"/info"_s) || !QDir().mkpath(admin + u"/updates"_s)
        || lwtest::writeFile(admin + u"/status"_s, "").isEmpty())
        return {};
    // --force-depends lets the package install without its dependencies in the empty root, and
    // --force-not-root lets an ordinary user run dpkg. The log goes to /dev/null, so no log file
    // is left under the root.
    return {u"--root="_s + root, u"--admindir="_s + admin, u"--log=/dev/null"_s,
            u"--force-depends"_s, u"--force-not-root"_s};
}

// Installs deb into a new throw-away root; the dpkg options for it, nothing when that
// failed (why goes to error).
QStringList InstallInto(const QString& root, const QString& deb, QString& error)
{
    const QStringList dpkg = ThrowAwayRoot(root);
    if (dpkg.isEmpty()) {
        error = u"no dpkg database in "_s + root;
        return {};
    }
    // Allows up to two minutes for unpacking and configuring into the root.
    const lwtest::Run install =
        lwtest::runProgram(need(u"dpkg"_s), dpkg + QStringList{u"-i"_s, deb}, 120000);
    if (install.exitCode != 0) {
        // On failure the error carries both dpkg's standard output and its error text, so the test
        // message shows why.
        error = QString::fromUtf8(install.out) + install.errText();
        return {};
    }
    return dpkg;
}

// Every file below root that is not dpkg's own.
QStringList FilesLeft(const QString& root)
{
    QStringList left;
    // dpkg's own database under var/lib/dpkg is expected to remain after a purge; anything else
    // counts as left behind.
    for (const QString& file : filesBelow(root))
        if (!file.startsWith(u"var/lib/dpkg/"_s))
            left.append(file);
    return left;
}

// The paths `dpkg-deb -c` lists, one a line, as "./usr/bin/x".
QStringList Listing(const QString& deb)
{
    const lwtest::Run list = lwtest::runProgram(need(u"dpkg-deb"_s), {u"-c"_s, deb}, 60000);
    QStringList paths;
    // Each path is the last blank-separated piece of its line, after the permission, owner, size
    // and date columns. Folder entries end in "/".
    for (const QString& line : QString::fromUtf8(list.out).split(u'\n', Qt::SkipEmptyParts))
        paths.append(line.section(u' ', -1));
    return paths;
}

} // namespace

class TestPackage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void listsTheExpectedFiles();
    void desktopEntryIsValid();
    void fileTypesAreRecognised_data();
    void fileTypesAreRecognised();
    void installsRunsAndRemoves();
    void serverPackageListsItsFiles();
    void serverInstallsRunsAndRemoves();
    void lintianFindsNoErrors_data();
    void lintianFindsNoErrors();

private:
    QTemporaryDir m_dir;
    QString m_deb;
    QString m_serverDeb;
    QString m_extracted;
};

void TestPackage::initTestCase()
{
    // If any of these four tools is missing, the whole class is skipped, because every later test
    // needs the packages built here.
    for (const QString& tool : {u"cpack"_s, u"dpkg-deb"_s, u"dpkg"_s, u"dpkg-shlibdeps"_s})
        if (need(tool).isEmpty())
            QSKIP(qPrintable(tool + u" is not installed (packages cmake, dpkg-dev)"_s));
    QVERIFY(m_dir.isValid());
    const QString out = m_dir.filePath(u"deb"_s);
    // cpack builds every package the build configured into out, with a five-minute limit.
    const lwtest::Run cpack = lwtest::runProgram(
        need(u"cpack"_s),
        {u"-G"_s, u"DEB"_s, u"--config"_s, kBuildDir + u"/CPackConfig.cmake"_s, u"-B"_s, out},
        300000);
    QVERIFY2(cpack.exitCode == 0, cpack.out.constData());
    const QStringList debs = QDir(out).entryList({u"lernwerk_*.deb"_s}, QDir::Files);
    // Exactly one program package must appear, matched by its file name prefix.
    QCOMPARE(debs.size(), 1);
    m_deb = QDir(out).filePath(debs.constFirst());
    const QStringList servers =
        QDir(out).entryList({u"lernwerk-tauschboerse_*.deb"_s}, QDir::Files);
    // The server package exists only in builds configured with the server. Its tests skip when
    // m_serverDeb stays empty.
    QCOMPARE(servers.size(), LERNWERK_WITH_SERVER ? 1 : 0);
    if (!servers.isEmpty())
        m_serverDeb = QDir(out).filePath(servers.constFirst());
    // No other .deb may appear beside the expected ones.
    QCOMPARE(QDir(out).entryList({u"*.deb"_s}, QDir::Files).size(), 1 + servers.size());
    m_extracted = m_dir.filePath(u"inhalt"_s);
    // The program package is unpacked once here, so later tests can read its files without
    // installing it.
    const lwtest::Run extract =
        lwtest::runProgram(need(u"dpkg-deb"_s), {u"-x"_s, m_deb, m_extracted}, 60000);
    QVERIFY2(extract.exitCode == 0, qPrintable(extract.errText()));
}

void TestPackage::listsTheExpectedFiles()
{
    const lwtest::Run list = lwtest::runProgram(need(u"dpkg-deb"_s), {u"-c"_s, m_deb}, 60000);
    QCOMPARE(list.exitCode, 0);
    const QString listing = QString::fromUtf8(list.out);
    // Each path must appear as a whole entry, after a blank and before a line break, so a longer
    // name that merely contains it does not count.
    for (const QString& path :
         {u"./usr/bin/lernwerk"_s, u"./usr/bin/lwdtool"_s, u"./usr/bin/autoview"_s,
          u"./usr/share/lernwerk/sound/richtig1.wav"_s, u"./usr/share/lernwerk/sound/falsch1.wav"_s,
          u"./usr/share/lernwerk/hilfe/index.html"_s, u"./usr/share/applications/lernwerk.desktop"_s,
          u"./usr/share/mime/packages/lernwerk.xml"_s,
          u"./usr/share/icons/hicolor/scalable/apps/lernwerk.svg"_s,
          u"./usr/share/icons/hicolor/scalable/mimetypes/application-x-lernwerk-document.svg"_s,
          u"./usr/share/icons/hicolor/scalable/mimetypes/application-x-lernwerk-series.svg"_s,
          u"./usr/share/doc/lernwerk/copyright"_s, u"./usr/share/doc/lernwerk/changelog.gz"_s,
          u"./usr/share/doc/lernwerk/config.ini"_s})
        QVERIFY2(listing.contains(u' ' + path + u'\n'), qPrintable(path + u" missing in\n"_s + listing));
    // Nothing of the build tree: no build files, and no file names the build folder.
    QVERIFY2(!listing.contains(u"CMakeFiles"_s), qPrintable(listing));
    QVERIFY2(!listing.contains(u"./etc/"_s), "the central file is the administrator's");
    QVERIFY2(!listing.contains(u"lwtauschboerse"_s), "the server has a package of its own");
    // Every unpacked file, binaries included, is searched for the build folder's path in the local
    // file name encoding.
    for (const QString& file : filesBelow(m_extracted)) {
        const QByteArray bytes = lwtest::readFile(m_extracted + u'/' + file);
        QVERIFY2(!bytes.contains(QFile::encodeName(kBuildDir)), qPrintable(file));
    }
}

void TestPackage::desktopEntryIsValid()
{
    const QString validate = need(u"desktop-file-validate"_s);
    if (validate.isEmpty())
        QSKIP("desktop-file-validate (package desktop-file-utils) is not installed");
    const QString entry = m_extracted + u"/usr/share/applications/lernwerk.desktop"_s;
    const lwtest::Run run = lwtest::runProgram(validate, {entry}, 60000);
    // Validation passes only with exit code 0 and no output at all, so warnings fail as well.
    QVERIFY2(run.exitCode == 0 && run.out.isEmpty(), run.out.constData());
    const QByteArray text = lwtest::readFile(entry);
    // These lines are matched together with their surrounding line breaks, so a changed Exec or
    // MIME list fails even when the file is still valid.
    QVERIFY(text.contains("\nExec=lernwerk %f\n"));
    QVERIFY(text.contains("\nMimeType=application/x-lernwerk-document;application/x-lernwerk-series;\n"));
}

void TestPackage::fileTypesAreRecognised_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("type");
    // This is a seed document from the source tree; the same bytes are tried once with the
    // extension and once without.
    const QByteArray document = lwtest::readFile(kSourceDir + u"/fuzz/seeds/doktyp0-free.lwd"_s);
    QTest::newRow("document by name") << u"thema.lwd"_s << document
                                      << u"application/x-lernwerk-document"_s;
    QTest::newRow("document by content") << u"thema"_s << document
                                         << u"application/x-lernwerk-document"_s;
    // The explicit lengths 12 and 10 are needed because these literals contain zero bytes. In
    // each, the first four bytes hold the length of the text after them, 8 and 6, and 64 zero
    // bytes follow.
    QTest::newRow("old document by content")
        << u"alt"_s << QByteArray("\x08\x00\x00\x00QRF-1.01", 12) + QByteArray(64, '\0')
        << u"application/x-lernwerk-document"_s;
    QTest::newRow("series by content")
        << u"serie"_s << QByteArray("\x06\x00\x00\x00LWSUP-", 10) + QByteArray(64, '\0')
        << u"application/x-lernwerk-series"_s;
    // The content "x" gives no clue, so this file can only be recognised by its name.
    QTest::newRow("series by name") << u"serie.lwusp"_s << QByteArray("x")
                                    << u"application/x-lernwerk-series"_s;
}

// update-mime-database into a folder of its own, then Qt's file type database reads it
// (the test process is started with XDG_DATA_DIRS pointing there, see CMakeLists.txt).
void TestPackage::fileTypesAreRecognised()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, type);
    // The folder comes from the environment the test is started with; an empty value fails the
    // test before anything is written.
    const QString mimeRoot = QString::fromLocal8Bit(qgetenv("LERNWERK_MIME_ROOT"));
    QVERIFY(!mimeRoot.isEmpty());
    QVERIFY(QDir().mkpath(mimeRoot + u"/mime/packages"_s));
    // A copy left by an earlier row is removed first, because QFile::copy does not overwrite an
    // existing file.
    QFile::remove(mimeRoot + u"/mime/packages/lernwerk.xml"_s);
    QVERIFY(QFile::copy(m_extracted + u"/usr/share/mime/packages/lernwerk.xml"_s,
                        mimeRoot + u"/mime/packages/lernwerk.xml"_s));
    const lwtest::Run update =
        lwtest::runProgram(need(u"update-mime-database"_s), {mimeRoot + u"/mime"_s}, 60000);
    QVERIFY2(update.exitCode == 0, qPrintable(update.errText()));
    // The generated type file shows that update-mime-database took in the package's definitions.
    QVERIFY(QFile::exists(mimeRoot + u"/mime/application/x-lernwerk-document.xml"_s));

    const QString file = lwtest::writeFile(m_dir.filePath(u"typen/"_s + name), bytes);
    QVERIFY(!file.isEmpty());
    QMimeDatabase db;
    // Rows with an extension test recognition by name, and rows without one test recognition by
    // content; a wrong type fails here.
    QCOMPARE(db.mimeTypeForFile(file).name(), type);
    // The type must also carry a description taken from the installed definitions.
    QVERIFY(!db.mimeTypeForName(type).comment().isEmpty());
}

void TestPackage::installsRunsAndRemoves()
{
    const QString root = m_dir.filePath(u"wurzel"_s);
    QString error;
    const QStringList dpkg = InstallInto(root, m_deb, error);
    QVERIFY2(!dpkg.isEmpty(), qPrintable(error));
    // dpkg must have unpacked the program under the throw-away root with its execute bit.
    QVERIFY(QFileInfo(root + u"/usr/bin/lernwerk"_s).isExecutable());

    // The installed lwdtool reads a document.
    const lwtest::Run info = lwtest::runProgram(
        root + u"/usr/bin/lwdtool"_s, {u"info"_s, kSourceDir + u"/fuzz/seeds/doktyp1-cloze.lwd"_s},
        60000);
    // lwdtool runs from inside the root against a cloze seed document and must exit with 0 and
    // print something.
    QVERIFY2(info.exitCode == 0, qPrintable(info.errText()));
    QVERIFY(!info.out.isEmpty());

    // The installed program finds its sounds and its help under that root.
    QTemporaryDir home;
    // The home folder is a fresh temporary one, and an empty environment means the screen
    // description could not be written.
    const QProcessEnvironment env = lwtest::ProgramEnvironment(home);
    QVERIFY(!env.isEmpty());
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(home.path());
    // The installed program is started rather than the build's, so the folders it logs show where
    // it looks from that root.
    program.start(root + u"/usr/bin/lernwerk"_s, {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    QByteArray log;
    // Waits up to a minute for "activated" on standard error, collecting everything logged until
    // then for the checks below.
    QTRY_VERIFY_WITH_TIMEOUT((log += program.readAllStandardError()).contains("activated"), 60000);
    // The program is terminated, killed if it is still running after five seconds, and waited for
    // again, so it is gone before the purge.
    program.terminate();
    if (!program.waitForFinished(5000))
        program.kill();
    program.waitForFinished(5000);
    const QString text = QString::fromUtf8(log);
    // The expected folder uses the root's canonical path, so links in the temporary folder's path
    // do not break the comparison.
    const QString share = QDir(root).canonicalPath() + u"/usr/share/lernwerk/"_s;
    QVERIFY2(text.contains(u"Sound: "_s + share + u"sound/\n"_s), qPrintable(text));
    QVERIFY2(text.contains(u"Hilfe: "_s + share + u"hilfe/\n"_s), qPrintable(text));
    // The central configuration file is expected in the system's /etc, not under the root; the
    // package ships nothing there.
    QVERIFY2(text.contains(u"ConfigIni: /etc/lernwerk/config.ini\n"_s), qPrintable(text));
    QVERIFY(QFile::exists(share + u"sound/richtig1.wav"_s));
    QVERIFY(QFile::exists(share + u"hilfe/index.html"_s));
    // Nothing was written into the installation.
    QVERIFY(!QFile::exists(root + u"/usr/bin/protokolle"_s));

    // --purge also removes configuration files, so afterwards only dpkg's database may remain.
    const lwtest::Run remove =
        lwtest::runProgram(need(u"dpkg"_s), dpkg + QStringList{u"--purge"_s, u"lernwerk"_s}, 120000);
    QVERIFY2(remove.exitCode == 0, qPrintable(remove.errText()));
    QCOMPARE(FilesLeft(root), QStringList());
    // The program's share folder must be gone too, not just emptied.
    QVERIFY(!QFileInfo::exists(root + u"/usr/share/lernwerk"_s));
}

void TestPackage::serverPackageListsItsFiles()
{
    if (m_serverDeb.isEmpty())
        QSKIP("this build has no exchange server (libmicrohttpd-dev is missing)");
    QStringList files;
    // Folder entries end in "/" and are skipped, so the comparison covers files only.
    for (const QString& path : Listing(m_serverDeb))
        if (!path.endsWith(u'/'))
            files.append(path);
    files.sort();
    // The server package must hold exactly these four files, in sorted order.
    QCOMPARE(files, QStringList({u"./lib/systemd/system/lwtauschboerse.service"_s,
                                 u"./usr/bin/lwtauschboerse"_s,
                                 u"./usr/share/doc/lernwerk-tauschboerse/changelog.gz"_s,
                                 u"./usr/share/doc/lernwerk-tauschboerse/copyright"_s}));
    // -f prints only the named control fields, with Package first and then Depends.
    const lwtest::Run control = lwtest::runProgram(
        need(u"dpkg-deb"_s), {u"-f"_s, m_serverDeb, u"Package"_s, u"Depends"_s}, 60000);
    QCOMPARE(control.exitCode, 0);
    QVERIFY2(control.out.startsWith("Package: lernwerk-tauschboerse\n"), control.out.constData());
    QVERIFY2(control.out.contains("libqt6sql6-sqlite"), control.out.constData());
    QVERIFY2(control.out.contains("libmicrohttpd"), control.out.constData()); // from shlibdeps
}

void TestPackage::serverInstallsRunsAndRemoves()
{
    if (m_serverDeb.isEmpty())
        QSKIP("this build has no exchange server (libmicrohttpd-dev is missing)");
    const QString root = m_dir.filePath(u"serverwurzel"_s);
    QString error;
    const QStringList dpkg = InstallInto(root, m_serverDeb, error);
    QVERIFY2(!dpkg.isEmpty(), qPrintable(error));

    // The unit starts the installed program and is not enabled: nothing in /etc.
    const QString unit = root + u"/lib/systemd/system/lwtauschboerse.service"_s;
    const QByteArray unitText = lwtest::readFile(unit);
    // The unit must start the program at its installed path with a data folder. No link under etc
    // shows that it was enabled.
    QVERIFY(unitText.contains("\nExecStart=/usr/bin/lwtauschboerse serve --data /var/lib/lwtauschboerse"));
    QVERIFY(unitText.contains("\nWantedBy=multi-user.target\n"));
    QVERIFY(!QFileInfo::exists(root + u"/etc"_s));
    const QString server = root + u"/usr/bin/lwtauschboerse"_s;
    QVERIFY(QFileInfo(server).isExecutable());

    // The installed server keeps codes in a data folder.
    QTemporaryDir data;
    // The data folder is a separate temporary one passed with --data, so nothing is written into
    // the root.
    const lwtest::Run add = lwtest::runProgram(
        server, {u"code"_s, u"add"_s, u"--label"_s, u"Kollegium"_s, u"--data"_s, data.path()},
        60000);
    QVERIFY2(add.exitCode == 0, qPrintable(add.errText()));
    // The new code is printed on standard output and is used below to check that the list does not
    // show it.
    QVERIFY(!add.out.trimmed().isEmpty());
    const lwtest::Run list =
        lwtest::runProgram(server, {u"code"_s, u"list"_s, u"--data"_s, data.path()}, 60000);
    QVERIFY2(list.exitCode == 0, qPrintable(list.errText()));
    QVERIFY2(list.out.contains("Kollegium"), list.out.constData());
    // Kept hashed: the code itself is nowhere in the list.
    QVERIFY(!list.out.contains(add.out.trimmed()));

    const lwtest::Run remove = lwtest::runProgram(
        need(u"dpkg"_s), dpkg + QStringList{u"--purge"_s, u"lernwerk-tauschboerse"_s}, 120000);
    QVERIFY2(remove.exitCode == 0, qPrintable(remove.errText()));
    // After the server package is purged, the root must hold nothing but dpkg's files.
    QCOMPARE(FilesLeft(root), QStringList());
}

void TestPackage::lintianFindsNoErrors_data()
{
    QTest::addColumn<bool>("server");
    // One row per package; the server row reads m_serverDeb, which stays empty in builds without a
    // server.
    QTest::newRow("lernwerk") << false;
    QTest::newRow("lernwerk-tauschboerse") << true;
}

void TestPackage::lintianFindsNoErrors()
{
    QFETCH(bool, server);
    const QString lintian = need(u"lintian"_s);
    if (lintian.isEmpty())
        QSKIP("lintian is not installed");
    // For the server row in a build without a server package, the path is empty and the row is
    // skipped.
    const QString deb = server ? m_serverDeb : m_deb;
    if (deb.isEmpty())
        QSKIP("this build has no exchange server (libmicrohttpd-dev is missing)");
    // --no-tag-display-limit makes lintian report every tag, and five minutes are allowed for the
    // run.
    const lwtest::Run run = lwtest::runProgram(lintian, {u"--no-tag-display-limit"_s, deb}, 300000);
    // Warnings are for the reader of the test log; errors fail.
    if (!run.out.isEmpty())
        qInfo("lintian:\n%s", run.out.constData());
    // An error is a line starting with "E: ", either at the very start of the output or after a
    // line break.
    QVERIFY2(!run.out.contains("\nE: ") && !run.out.startsWith("E: "), run.out.constData());
    // A non-zero exit also fails the test, with lintian's error text as the message.
    QVERIFY2(run.exitCode == 0, qPrintable(run.errText()));
}

// The test needs no GUI application object, because every program it checks runs as a separate
// process.
QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
