// lwdtool's series commands as a program: a folder packed with the composing dialog's
// defaults and read back as JSON, with the offsets pointing at the documents, and the
// refusals with their messages and exit codes.
#include "series/seriesfixtures.h"
#include "support/runprogram.h"
#include "support/tempfiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

lwtest::Run runTool(const QStringList& args)
{
    return lwtest::runProgram(QStringLiteral(LWDTOOL_PATH), args);
}

} // namespace

class TestLwdSeries : public QObject {
    Q_OBJECT

private slots:
    void packAndShow_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::newRow("defaults") << QStringList() << 0 << u"Titel der Übungsserie"_s;
        QTest::newRow("mode and title")
            << QStringList{u"--mode"_s, u"2"_s, u"--title=Probe 7b"_s} << 2 << u"Probe 7b"_s;
    }
    void packAndShow()
    {
        QFETCH(QStringList, options);
        QFETCH(int, mode);
        QFETCH(QString, title);
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"serie"_s);
        lwtest::writeFile(folder + u"/b.lwd"_s, lwtest::DocumentBytes(u"Blumen"_s, {u"Rose"_s}));
        lwtest::writeFile(folder + u"/A.LWD"_s,
                          lwtest::DocumentBytes(u"Fragen"_s, {}, lw::kDokTypEinzelfragen));
        lwtest::writeFile(folder + u"/notiz.txt"_s, "nichts");
        const QString out = dir.filePath(u"serie.lwusp"_s);

        const lwtest::Run pack =
            runTool(QStringList{u"series-pack"_s, folder, u"--out"_s, out} + options);
        QVERIFY2(pack.exitCode == 0, pack.err.constData());
        const lwtest::Run info = runTool({u"series-info"_s, out});
        QVERIFY2(info.exitCode == 0, info.err.constData());
        const QJsonObject top = QJsonDocument::fromJson(info.out).object();
        QCOMPARE(top[u"version"].toString(), u"01.01"_s);
        QCOMPARE(top[u"mode"].toInt(), mode);
        QCOMPARE(top[u"title"].toString(), title);
        QCOMPARE(top[u"information"].toString(), QString());
        const QJsonArray items = top[u"items"].toArray();
        QCOMPARE(items.size(), 2);
        const QByteArray bytes = lwtest::readFile(out);
        const QStringList files{u"a.lwd"_s, u"b.lwd"_s};
        const QStringList titles{u"Fragen"_s, u"Blumen"_s};
        const QList<int> types{lw::kDokTypEinzelfragen, lw::kDokTypFreieZuordnung};
        const QList<int> modes{-1, 0};
        for (int i = 0; i < 2; ++i) {
            const QJsonObject item = items[i].toObject();
            QCOMPARE(item[u"fileName"].toString(), files[i]);
            QCOMPARE(item[u"title"].toString(), titles[i]);
            QCOMPARE(item[u"documentTitle"].toString(), titles[i]);
            QCOMPARE(item[u"documentType"].toInt(), types[i]);
            QCOMPARE(item[u"queryMode"].toInt(), modes[i]);
            QCOMPARE(item[u"weight"].toInt(), 1);
            QCOMPARE(item[u"minutes"].toInt(), 0);
            // The offset is where the document's own bytes begin, its magic first.
            const qint64 offset = item[u"offset"].toInteger();
            QCOMPARE(bytes.mid(offset, 12), QByteArray("\x08\0\0\0LWD-2.21", 12));
            QCOMPARE(offset + item[u"length"].toInteger(),
                     i == 0 ? items[1].toObject()[u"offset"].toInteger() - 4 : bytes.size());
        }
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("pack without --out") << QStringList{u"series-pack"_s, u"{dir}"_s} << 2
                                            << u"Aufruf:"_s;
        QTest::newRow("pack mode 3")
            << QStringList{u"series-pack"_s, u"{dir}"_s, u"--out"_s, u"{out}"_s, u"--mode"_s, u"3"_s}
            << 2 << u"Ungültiger Modus \"3\" (0 bis 2)."_s;
        QTest::newRow("pack a missing folder")
            << QStringList{u"series-pack"_s, u"{dir}/fehlt"_s, u"--out"_s, u"{out}"_s} << 1
            << u"Der angegebene Ordner für die Übungsserie ist ungültig."_s;
        QTest::newRow("pack a folder without documents")
            << QStringList{u"series-pack"_s, u"{dir}"_s, u"--out"_s, u"{out}"_s} << 1
            << u"Es wurden noch keine Lernwerk-Dokumente für die Übungs-Serie ausgewählt."_s;
        QTest::newRow("info on a missing file") << QStringList{u"series-info"_s, u"{out}"_s} << 1
                                                << u"Die Datei \"{out}\" existiert nicht."_s;
        QTest::newRow("info on a document")
            << QStringList{u"series-info"_s, u"{dir}/x.lwd-kein"_s} << 1
            << u"Ungültiges Dateiformat."_s;
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir dir;
        lwtest::writeFile(dir.filePath(u"x.lwd-kein"_s), lwtest::DocumentBytes(u"A"_s, {}));
        const QString out = dir.filePath(u"serie.lwusp"_s);
        for (QString& arg : args)
            arg.replace(u"{dir}"_s, dir.path()).replace(u"{out}"_s, out);
        const lwtest::Run run = runTool(args);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY(run.out.isEmpty());
        const QString expected = QString(message).replace(u"{out}"_s, out);
        QVERIFY2(run.errText().contains(expected), qPrintable(run.errText()));
        // A refused pack leaves no package behind.
        QVERIFY(!QFile::exists(out));
    }
};

QTEST_GUILESS_MAIN(TestLwdSeries)
#include "tst_lwdseries.moc"
