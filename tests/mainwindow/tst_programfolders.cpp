// The program's folders: trailing separators, and where the folders the program writes
// to go when the installation cannot be written.
#include "mainwindow/programfolders.h"
#include "support/tempfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The data folder that the fallback cases expect. No test below asks whether this folder itself
// can be written.
const QString kData = u"/home/lehrer/.local/share/Lernwerk"_s;

} // namespace

// Drives LocateProgramFolders through a writability callback, so no real installation is touched.
// Real temporary folders are used only for IsFolderWritable, CreateWrittenFolders and the
// installed layout.
class TestProgramFolders : public QObject {
    Q_OBJECT

private slots:
    void writableInstallation_data();
    void writableInstallation();
    void unwritableFolders_moveToTheDataFolder_data();
    void unwritableFolders_moveToTheDataFolder();
    void isFolderWritable();
    void writtenFoldersAreCreated_data();
    void writtenFoldersAreCreated();
    void installedProgram_data();
    void installedProgram();
    void withTrailingSeparator_data();
    void withTrailingSeparator();
};

void TestProgramFolders::writableInstallation_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::newRow("without separator") << u"/opt/lernwerk"_s;
    QTest::newRow("with separator") << u"/opt/lernwerk/"_s;
    // All three spellings must end up as the same clean "/opt/lernwerk/", with a single trailing
    // separator, in every field checked below.
    QTest::newRow("not clean") << u"/opt/./lernwerk//"_s;
}

void TestProgramFolders::writableInstallation()
{
    QFETCH(QString, programFolder);
    // Records every folder handed to the callback. Answering true keeps every folder inside the
    // program folder, so no fallback is taken.
    QStringList asked;
    const lw::ProgramFolders f =
        lw::LocateProgramFolders(programFolder, kData, [&asked](const QString& folder) {
            asked.append(folder);
            return true;
        });
    // Folder fields always end with a separator, while ConfigIni is a file path inside the program
    // folder.
    QCOMPARE(f.Programm, u"/opt/lernwerk/"_s);
    QCOMPARE(f.Sound, u"/opt/lernwerk/sound/"_s);
    QCOMPARE(f.Hilfe, u"/opt/lernwerk/hilfe/"_s);
    QCOMPARE(f.Chronik, u"/opt/lernwerk/chronik/"_s);
    QCOMPARE(f.Tauschboerse, u"/opt/lernwerk/tauschboerse/"_s);
    QCOMPARE(f.BilderGalerie, u"/opt/lernwerk/bildergalerie/"_s);
    QCOMPARE(f.Protokolle, u"/opt/lernwerk/protokolle/"_s);
    QCOMPARE(f.Bestenlisten, u"/opt/lernwerk/bestenlisten/"_s);
    QCOMPARE(f.Kom, u"/opt/lernwerk/kom/"_s);
    QCOMPARE(f.ConfigIni, u"/opt/lernwerk/config.ini"_s);
    // Only the folders the program writes to are checked, each where it would be.
    asked.sort();
    // The list is compared as a list, not a set, so asking about a folder twice would fail too.
    // The program folder, sound and hilfe are never passed to the callback.
    QCOMPARE(asked,
             (QStringList{u"/opt/lernwerk/bestenlisten/"_s, u"/opt/lernwerk/bildergalerie/"_s,
                          u"/opt/lernwerk/chronik/"_s, u"/opt/lernwerk/kom/"_s,
                          u"/opt/lernwerk/protokolle/"_s, u"/opt/lernwerk/tauschboerse/"_s}));
}

void TestProgramFolders::unwritableFolders_moveToTheDataFolder_data()
{
    QTest::addColumn<QStringList>("readOnly"); // subfolders that cannot be written
    QTest::addColumn<QString>("dataFolder");
    QTest::addColumn<QStringList>("moved"); // subfolders expected in the data folder

    // The six folders the program writes to, in the alphabetical order the sorted list above uses.
    const QStringList all{u"bestenlisten"_s, u"bildergalerie"_s, u"chronik"_s,
                          u"kom"_s,          u"protokolle"_s,    u"tauschboerse"_s};
    QTest::newRow("whole installation read-only") << all << kData << all;
    // A data folder given with a trailing separator must still give kData + "/protokolle/", with
    // no doubled separator.
    QTest::newRow("data folder with separator") << all << kData + u'/' << all;
    QTest::newRow("only the protocols")
        << QStringList{u"protokolle"_s} << kData << QStringList{u"protokolle"_s};
    // Without a data folder there is nowhere to move to, so every folder stays under the program
    // path even though none can be written.
    QTest::newRow("no data folder known") << all << QString() << QStringList();
}

void TestProgramFolders::unwritableFolders_moveToTheDataFolder()
{
    QFETCH(QStringList, readOnly);
    QFETCH(QString, dataFolder);
    QFETCH(QStringList, moved);

    const QString program = u"/usr/lib/lernwerk/"_s;
    const lw::ProgramFolders f =
        lw::LocateProgramFolders(program, dataFolder, [&](const QString& folder) {
            // Writability is decided by the last path component alone; for example
            // "/usr/lib/lernwerk/protokolle/" gives "protokolle", which is looked up in readOnly.
            return !readOnly.contains(QDir(folder).dirName());
        });

    // Builds the expected path from kData rather than dataFolder, so the "with separator" row is
    // checked against the single-separator form.
    const auto expected = [&](const QString& name) -> QString {
        if (moved.contains(name))
            return kData + u'/' + name + u'/';
        // program already ends with '/', so the name is appended directly.
        return program + name + u'/';
    };
    QCOMPARE(f.Bestenlisten, expected(u"bestenlisten"_s));
    QCOMPARE(f.BilderGalerie, expected(u"bildergalerie"_s));
    QCOMPARE(f.Chronik, expected(u"chronik"_s));
    QCOMPARE(f.Kom, expected(u"kom"_s));
    QCOMPARE(f.Protokolle, expected(u"protokolle"_s));
    QCOMPARE(f.Tauschboerse, expected(u"tauschboerse"_s));
    // What is only read stays with the program.
    QCOMPARE(f.Programm, program);
    QCOMPARE(f.Sound, program + u"sound/"_s);
    QCOMPARE(f.Hilfe, program + u"hilfe/"_s);
    QCOMPARE(f.ConfigIni, program + u"config.ini"_s);
}

void TestProgramFolders::isFolderWritable()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // An existing temporary folder is writable whether or not its path ends in a separator.
    QVERIFY(lw::IsFolderWritable(dir.path()));
    QVERIFY(lw::IsFolderWritable(dir.path() + u'/'));
    // Not there yet, but it can be created.
    QVERIFY(lw::IsFolderWritable(dir.filePath(u"neu/tiefer/"_s)));
    // A file is in the way: the folder can never be created.
    const QString file = lwtest::writeFile(dir.filePath(u"datei"_s), "x");
    // An empty return from writeFile is treated as a failed write.
    QVERIFY(!file.isEmpty());
    // A regular file is not a writable folder, and no folder can be created beneath it.
    QVERIFY(!lw::IsFolderWritable(file));
    QVERIFY(!lw::IsFolderWritable(file + u"/protokolle/"_s));
}

void TestProgramFolders::writtenFoldersAreCreated_data()
{
    QTest::addColumn<bool>("installationWritable");
    // Each row decides, for every folder at once, whether the installation answers writable; the
    // false row sends the written folders to the data folder.
    QTest::newRow("in the program folder") << true;
    QTest::newRow("in the data folder of a read-only installation") << false;
}

void TestProgramFolders::writtenFoldersAreCreated()
{
    QFETCH(bool, installationWritable);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // A fresh installation, and a data folder whose parents do not exist yet either.
    const QString program = root.filePath(u"prog"_s);
    QVERIFY(QDir().mkpath(program));
    // The data folder is nested under parents that do not exist, so CreateWrittenFolders has to
    // create the whole path.
    const QString data = root.filePath(u"home/.local/share/Lernwerk"_s);
    const lw::ProgramFolders f = lw::LocateProgramFolders(
        program, data, [&](const QString&) { return installationWritable; });

    QVERIFY(lw::CreateWrittenFolders(f));
    // program has no trailing separator here, so the loop below adds one between base and name.
    const QString base = installationWritable ? program : data;
    for (const QString& name : {u"chronik"_s, u"tauschboerse"_s, u"bildergalerie"_s,
                                u"protokolle"_s, u"bestenlisten"_s, u"kom"_s})
        QVERIFY2(QFileInfo(base + u'/' + name).isDir(), qPrintable(name));
    // Only what the program writes: sounds and help are shipped, never made.
    QVERIFY(!QFileInfo::exists(f.Sound));
    QVERIFY(!QFileInfo::exists(f.Hilfe));
    // When the installation is read-only, nothing may be created in the program folder; it must
    // stay empty.
    if (!installationWritable)
        QCOMPARE(QDir(program).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    // A folder that cannot be made (a file is in the way) is reported.
    lw::ProgramFolders blocked = f;
    // Puts a regular file where a parent of Kom would be. Only that one folder is redirected, and
    // the others already exist from the call above.
    QVERIFY(!lwtest::writeFile(root.filePath(u"datei"_s), "x").isEmpty());
    blocked.Kom = root.filePath(u"datei/kom/"_s);
    // One folder that cannot be made is enough for CreateWrittenFolders to return false.
    QVERIFY(!lw::CreateWrittenFolders(blocked));
}

void TestProgramFolders::installedProgram_data()
{
    QTest::addColumn<bool>("withShare");
    QTest::newRow("usr/bin beside usr/share/lernwerk") << true;
    QTest::newRow("a build folder without it") << false;
}

// An installed program, under whatever root: read-only data beside its folder, the
// central file in /etc, the start in the documents, written folders in the data folder.
void TestProgramFolders::installedProgram()
{
    QFETCH(bool, withShare);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Lays out root/usr/bin, optionally with root/usr/share/lernwerk beside it; the second row
    // stands for a build folder with nothing beside it.
    const QString bin = root.filePath(u"usr/bin"_s);
    QVERIFY(QDir().mkpath(bin));
    // The presence of usr/share/lernwerk is what switches Sound, Hilfe, ConfigIni and Start to the
    // installed places.
    if (withShare)
        QVERIFY(QDir().mkpath(root.filePath(u"usr/share/lernwerk"_s)));
    const QString docs = root.filePath(u"home/Dokumente"_s);
    const lw::ProgramFolders f =
        lw::LocateProgramFolders(bin, kData, [](const QString&) { return false; }, docs);
    const QString share = root.filePath(u"usr/share/lernwerk/"_s);
    QCOMPARE(f.Programm, bin + u'/');
    QCOMPARE(f.Sound, withShare ? share + u"sound/"_s : bin + u"/sound/"_s);
    QCOMPARE(f.Hilfe, withShare ? share + u"hilfe/"_s : bin + u"/hilfe/"_s);
    // Only the installed layout takes the central file from the fixed /etc path; a build folder
    // keeps config.ini next to the binary.
    QCOMPARE(f.ConfigIni, withShare ? u"/etc/lernwerk/config.ini"_s : bin + u"/config.ini"_s);
    // The documents folder passed as the fourth argument becomes Start only for the installed
    // layout; otherwise Start stays empty.
    QCOMPARE(f.Start, withShare ? docs + u'/' : QString());
    QCOMPARE(f.Protokolle, kData + u"/protokolle/"_s);
    // DescribeFolders is expected to produce one "Name: path" line per field, each ending in '\n'.
    const QString log = lw::DescribeFolders(f);
    QVERIFY2(log.contains(u"Sound: "_s + f.Sound + u'\n'), qPrintable(log));
    QVERIFY2(log.contains(u"ConfigIni: "_s + f.ConfigIni + u'\n'), qPrintable(log));
}

void TestProgramFolders::withTrailingSeparator_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // An empty path gets no lone separator.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("plain") << u"/srv/prot"_s << u"/srv/prot/"_s;
    QTest::newRow("slash") << u"/srv/prot/"_s << u"/srv/prot/"_s;
    // A path that already ends in a backslash is left unchanged.
    QTest::newRow("backslash") << u"\\\\server\\prot\\"_s << u"\\\\server\\prot\\"_s;
    // A path whose only separators are backslashes gets a backslash appended.
    QTest::newRow("backslashes only") << u"\\\\server\\prot"_s << u"\\\\server\\prot\\"_s;
    // Once the path contains a slash, the separator appended is a slash, even though it also has a
    // backslash.
    QTest::newRow("mixed") << u"C:\\daten/prot"_s << u"C:\\daten/prot/"_s;
    // The root "/" already ends in a separator and stays as it is.
    QTest::newRow("root") << u"/"_s << u"/"_s;
}

void TestProgramFolders::withTrailingSeparator()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(lw::WithTrailingSeparator(path), expected);
}

QTEST_GUILESS_MAIN(TestProgramFolders)
#include "tst_programfolders.moc"
