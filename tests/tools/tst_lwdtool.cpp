/*
 * Runs the lwdtool program as a child process against documents built byte by byte in lwdfixtures,
 * and checks its exit codes, its stdout (JSON or text) and its stderr messages. initTestCase
 * writes the free, table and crossword documents and three broken copies into one temporary folder
 * that every slot shares. exitCodes swaps brace placeholders in its rows for those paths. The dump
 * slots compare the output against the fixtures' known values: pictures through pictureJson,
 * doubles bit for bit. The remaining slots cover header, resave, scale-pictures, the batch
 * password in the keyring, info and sheet.
 */
#include "document/document.h"
#include "document/documentformat.h"
#include "document/documenthost.h"
#include "document/documentreader.h"
#include "document/documentwriter.h"
#include "lwdfixtures.h"
#include "mainwindow/batchprotection.h"
#include "platform/keychainsecretstore.h"
#include "support/recordingmessages.h"
#include "support/runprogram.h"
#include "support/tempfiles.h"

#include <bit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QFile>
#include <QImage>
#include <QTest>

using namespace lwdfixtures;
using namespace Qt::StringLiterals;

namespace {

using lwtest::Run;

// Starts the program at the path in the LWDTOOL_PATH macro with these arguments and returns the
// captured exit code, stdout and stderr.
Run runTool(const QStringList& args)
{
    return lwtest::runProgram(QStringLiteral(LWDTOOL_PATH), args);
}

// On a parse error this warns and still returns doc.object(), which for a null document is an
// empty object, so the comparison that follows fails with a visible difference instead of
// crashing.
QJsonObject parseObject(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("not JSON: %s", qPrintable(error.errorString()));
    return doc.object();
}

// The form in which dump prints a picture: size, alpha flag and a hash over the RGBA pixels. Pixel
// content is therefore checked without depending on how the PNG bytes were encoded.
QJsonValue pictureJson(const Picture& p)
{
    return QJsonObject{{QStringLiteral("width"), p.width},
                       {QStringLiteral("height"), p.height},
                       {QStringLiteral("alpha"), p.alpha},
                       {QStringLiteral("rgba_sha256"), p.rgbaSha256()}};
}

// Builds a JSON array of plain integers to compare with arrays such as one SpaltenHtgd entry or
// MCInfoLinkData.
QJsonArray ints(std::initializer_list<int> values)
{
    QJsonArray array;
    for (const int v : values)
        array.append(v);
    return array;
}

// Sorted so that comparing it with sorted(list) checks the exact key set, with no key missing or
// extra, whatever order the keys come in.
QStringList keysOf(const QJsonObject& object)
{
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Keeps every other fixture default, so the only field that differs from freeDocument() is the
// magic.
FreeOptions withMagic(const QByteArray& magic)
{
    FreeOptions options;
    options.magic = magic;
    return options;
}

// An empty font or password omits that key in the fixture, as the FreeOptions fields specify.
FreeOptions withFontAndPassword(const QByteArray& font, const QByteArray& password)
{
    FreeOptions options;
    options.font = font;
    options.password = password;
    return options;
}

// Empty when equal; else the first line where the two texts part, for a readable failure.
QString firstDifference(const QByteArray& expected, const QByteArray& actual)
{
    const QList<QByteArray> a = expected.split('\n');
    const QList<QByteArray> b = actual.split('\n');
    // Runs to the longer of the two outputs. A missing line reads as "<end>", so output that stops
    // early is reported at the line where it stops.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray left = a.value(i, "<end>");
        const QByteArray right = b.value(i, "<end>");
        if (left != right) {
            // Reports a 1-based line number with both lines trimmed, so the test failure names the
            // first line that differs.
            return QStringLiteral("line %1: expected %2, got %3")
                .arg(i + 1)
                .arg(QString::fromUtf8(left.trimmed()), QString::fromUtf8(right.trimmed()));
        }
    }
    return {};
}

bool sameBits(double a, double b)
{
    // Compares the raw 64-bit patterns. Plain == would count -0.0 and 0.0 as equal, and the dump
    // must keep the sign and every bit.
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
}

// The exact key set of the dump's header object, compared after sorting in dumpHeader. Adding or
// dropping a header field in the tool means updating this list.
const QStringList kHeaderKeys = {u"DokVersion"_s,
                                 u"Titel"_s,
                                 u"Autor"_s,
                                 u"Bemerkung"_s,
                                 u"Lueckentext"_s,
                                 u"Fragentext"_s,
                                 u"AnzFrageNummern"_s,
                                 u"DokTyp"_s,
                                 u"DokUnterTyp"_s,
                                 u"NumArt"_s,
                                 u"GeordnetArt"_s,
                                 u"HtgdCol"_s,
                                 u"BasisbildDeck"_s,
                                 u"MinLuecke"_s,
                                 u"LueckenTabelleZeilen"_s,
                                 u"LueckenTabelleSpalten"_s,
                                 u"LueckenTabelleLinie"_s,
                                 u"LueckenTabelleLinieCol"_s,
                                 u"TextCol"_s,
                                 u"FragBtnHtgdCol"_s,
                                 u"FragBtnTextCol"_s,
                                 u"LueckentextCol"_s,
                                 u"LogoAusricht"_s,
                                 u"FusszeileAusricht"_s,
                                 u"Zielpunktgroesse"_s,
                                 u"FeldHtgdCol"_s,
                                 u"FeldRandCol"_s,
                                 u"WortAnkerCol"_s,
                                 u"FeldschriftCol"_s,
                                 u"BeschreibungCol"_s,
                                 u"BeschreibungTitelCol"_s,
                                 u"RandErw"_s,
                                 u"EinrueckRand"_s,
                                 u"Zellen"_s,
                                 u"SpaltenHtgd"_s,
                                 u"Gitter"_s,
                                 u"BeschreibungW"_s,
                                 u"BeschreibungS"_s,
                                 u"BilderPasswortGesetzt"_s,
                                 u"Schriftart"_s,
                                 u"Arbeitsblatt"_s,
                                 u"ABAufgabe"_s,
                                 u"Fusszeile"_s,
                                 u"LogoBild"_s,
                                 u"LogoGroesse"_s};

// The exact key set every object in the dump must have, link point and picture question alike,
// even where a field is unused by that kind.
const QStringList kObjectKeys = {u"Sx"_s,
                                 u"Sy"_s,
                                 u"Kx"_s,
                                 u"Ky"_s,
                                 u"Text"_s,
                                 u"KAusr"_s,
                                 u"TAusr"_s,
                                 u"Ebene"_s,
                                 u"Typ"_s,
                                 u"Sline"_s,
                                 u"Fsize"_s,
                                 u"KAusrLetzte"_s,
                                 u"FrageNummer"_s,
                                 u"Stil"_s,
                                 u"Farbe"_s,
                                 u"LinieFarbe"_s,
                                 u"LinieDicke"_s,
                                 u"Untertyp"_s,
                                 u"AntwortAnz"_s,
                                 u"ZIndex"_s,
                                 u"HFarbe"_s,
                                 u"HDeck"_s,
                                 u"BildDeck"_s,
                                 u"BildkarteAnpassen"_s,
                                 u"PunktInUebung"_s,
                                 u"PktCap"_s,
                                 u"PktCap2"_s,
                                 u"BildKenn"_s,
                                 u"Bild"_s,
                                 u"BildAntw"_s,
                                 u"MCInfoLinkData"_s};

} // namespace

class TstLwdtool : public QObject {
    Q_OBJECT

private:
    // One folder for the whole run. It holds the fixtures written in initTestCase and the outputs
    // of later slots, which reuse fixed names and overwrite each other.
    QTemporaryDir m_dir;
    // Paths returned by fixture. initTestCase treats an empty path as a failed write.
    QString m_free;
    QString m_table;
    QString m_crossword;

    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Writes the bytes under name in m_dir and passes on writeFile's result, the path used on the
    // tool's command line.
    QString fixture(const QString& name, const QByteArray& bytes) const
    {
        return lwtest::writeFile(path(name), bytes);
    }
    // Dumps and parses; fails the test on a non-zero exit.
    QJsonObject dump(const QStringList& args)
    {
        // "dump" is put in front, so callers give only the options and the file.
        const Run run = runTool(QStringList{QStringLiteral("dump")} + args);
        if (run.exitCode != 0)
            qWarning("dump %s: exit %d, %s", qPrintable(args.join(u' ')), run.exitCode,
                     run.err.constData());
        // An empty object when dump fails, so the caller's next QCOMPARE fails too, with the
        // warning above explaining why.
        return run.exitCode == 0 ? parseObject(run.out) : QJsonObject();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_free = fixture(QStringLiteral("free.lwd"), freeDocument());
        m_table = fixture(QStringLiteral("table.lwd"), tableDocument());
        m_crossword = fixture(QStringLiteral("crossword.lwd"), crosswordDocument());
        QVERIFY(!m_free.isEmpty() && !m_table.isEmpty() && !m_crossword.isEmpty());

        // Built once more here so the truncated copy can be cut from it.
        const QByteArray free = freeDocument();
        // Three broken copies for exitCodes: a foreign magic, a magic one version past the
        // accepted one, and a file missing its last 40 bytes.
        QVERIFY(!fixture(QStringLiteral("badmagic.lwd"), freeDocument(withMagic("XYZ-2.21")))
                     .isEmpty());
        QVERIFY(
            !fixture(QStringLiteral("newer.lwd"), freeDocument(withMagic("LWD-2.22"))).isEmpty());
        QVERIFY(!fixture(QStringLiteral("truncated.lwd"), free.left(free.size() - 40)).isEmpty());
    }

    // Each row gives arguments, the expected exit code and substrings that must appear in stdout
    // and stderr. Usage errors exit 2 and print "Aufruf:", files that cannot be read or written
    // exit 1, and success exits 0.
    void exitCodes_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("outNeedles");
        QTest::addColumn<QStringList>("errNeedles");

        const QString usage = QStringLiteral("Aufruf:");
        // %1 takes a placeholder name, so unreadable.arg(u"badmagic") gives Die Datei "{badmagic}"
        // kann nicht gelesen werden., and exitCodes then puts the real path in place of
        // {badmagic}.
        const QString unreadable = QStringLiteral("Die Datei \"{%1}\" kann nicht gelesen werden.");
        auto row = [](const char* name, QStringList args, int code, QStringList out,
                      QStringList err) { QTest::newRow(name) << args << code << out << err; };

        row("no arguments", {}, 2, {}, {usage});
        row("help", {u"--help"_s}, 0, {usage, u"lwdtool dump"_s}, {});
        row("unknown command", {u"show"_s, u"{free}"_s}, 2, {}, {usage});
        row("dump without file", {u"dump"_s}, 2, {}, {usage});
        row("dump two files", {u"dump"_s, u"{free}"_s, u"{free}"_s}, 2, {}, {usage});
        // Options must come before the file; an option after it is a usage error, not an option.
        row("dump option after file", {u"dump"_s, u"{free}"_s, u"--raw"_s}, 2, {}, {usage});
        row("dump unknown option", {u"dump"_s, u"--pretty"_s, u"{free}"_s}, 2, {}, {usage});
        row("offset without number", {u"dump"_s, u"--offset"_s}, 2, {}, {usage});
        row("offset not numeric", {u"dump"_s, u"--offset"_s, u"abc"_s, u"{free}"_s}, 2, {},
            {usage});
        row("offset negative", {u"dump"_s, u"--offset"_s, u"-5"_s, u"{free}"_s}, 2, {}, {usage});
        // The whole value must be a number: "5x" is refused rather than read as 5.
        row("offset with trailing letters", {u"dump"_s, u"--offset=5x"_s, u"{free}"_s}, 2, {},
            {usage});
        row("info takes no dump option", {u"info"_s, u"--raw"_s, u"{free}"_s}, 2, {}, {usage});
        row("header without file", {u"header"_s}, 2, {}, {usage});
        row("resave with one file", {u"resave"_s, u"{free}"_s}, 2, {}, {usage});
        row("scale-pictures with one file", {u"scale-pictures"_s, u"{free}"_s}, 2, {}, {usage});
        row("scale-pictures missing input", {u"scale-pictures"_s, u"{missing}"_s, u"{out}"_s}, 1,
            {}, {u"Die Datei \"{missing}\" existiert nicht."_s});
        // stapelpasswort reads the password from standard input (see
        // batchPasswordGoesToTheKeyring), so a file argument is a usage error.
        row("batch password takes no file", {u"stapelpasswort"_s, u"{free}"_s}, 2, {}, {usage});

        row("dump", {u"dump"_s, u"{free}"_s}, 0, {u"\"magic\": \"LWD-2.21\""_s}, {});
        row("dump missing file", {u"dump"_s, u"{missing}"_s}, 1, {},
            {u"Die Datei \"{missing}\" existiert nicht."_s});
        // A wrong magic gives two messages: the format error and the general unreadable message
        // naming the file.
        row("dump bad magic", {u"dump"_s, u"{badmagic}"_s}, 1, {},
            {u"Ungültiges Dateiformat."_s, unreadable.arg(u"badmagic")});
        row("dump newer version", {u"dump"_s, u"{newer}"_s}, 1, {},
            {u"mit einer neueren Programmversion erstellt"_s, unreadable.arg(u"newer")});
        row("dump truncated", {u"dump"_s, u"{truncated}"_s}, 1, {}, {unreadable.arg(u"truncated")});
        // With --offset 7 the reading starts 7 bytes into the free document instead of at its
        // first field, and the file is reported unreadable.
        row("dump offset past the document", {u"dump"_s, u"--offset"_s, u"7"_s, u"{free}"_s}, 1, {},
            {unreadable.arg(u"free")});
        row("info", {u"info"_s, u"{free}"_s}, 0, {u"Freie Text-Bild-/Bild-Text-Zuordnung"_s}, {});
        row("info bad magic", {u"info"_s, u"{badmagic}"_s}, 1, {}, {u"Ungültiges Dateiformat."_s});
        row("header", {u"header"_s, u"{table}"_s}, 0, {u"\"Titel\": \"Tabelle\""_s}, {});
        // For the header command only the exit code is checked here. headerReadsOnlyTheHeader
        // shows that stderr stays empty on failure.
        row("header missing file", {u"header"_s, u"{missing}"_s}, 1, {}, {});
        row("header bad magic", {u"header"_s, u"{badmagic}"_s}, 1, {}, {});
        row("resave", {u"resave"_s, u"{free}"_s, u"{out}"_s}, 0, {}, {});
        row("resave missing input", {u"resave"_s, u"{missing}"_s, u"{out}"_s}, 1, {},
            {u"Die Datei \"{missing}\" existiert nicht."_s});
        // The output path lies in a folder that does not exist, so writing fails with exit 1.
        row("resave into a missing folder", {u"resave"_s, u"{free}"_s, u"{unwritable}"_s}, 1, {},
            {u"Die Datei \"{unwritable}\" kann nicht geschrieben werden."_s});
    }

    void exitCodes()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QStringList, outNeedles);
        QFETCH(QStringList, errNeedles);

        // Each placeholder and its path. {out} and {unwritable} name files that need not exist
        // beforehand.
        const QList<std::pair<QString, QString>> places = {
            {u"{free}"_s, m_free},
            {u"{table}"_s, m_table},
            {u"{missing}"_s, path(u"missing.lwd"_s)},
            {u"{badmagic}"_s, path(u"badmagic.lwd"_s)},
            {u"{newer}"_s, path(u"newer.lwd"_s)},
            {u"{truncated}"_s, path(u"truncated.lwd"_s)},
            {u"{out}"_s, path(u"exitcodes-out.lwd"_s)},
            {u"{unwritable}"_s, path(u"no-such-folder/out.lwd"_s)},
        };
        // Replaces every placeholder in every string. It is used on the arguments and on both
        // needle lists, so messages that quote a path match the real one.
        auto fill = [&](QStringList list) {
            for (QString& text : list) {
                for (const auto& [place, value] : places)
                    text.replace(place, value);
            }
            return list;
        };

        const Run run = runTool(fill(args));
        QCOMPARE(run.exitCode, exitCode);
        const QString out = QString::fromUtf8(run.out);
        const QString err = QString::fromUtf8(run.err);
        // Only failures must leave stdout empty. Successful rows are checked through their needles
        // alone.
        if (exitCode != 0)
            QVERIFY2(out.isEmpty(), qPrintable(out));
        for (const QString& needle : fill(outNeedles))
            QVERIFY2(out.contains(needle), qPrintable(needle + u"\nnot in stdout:\n"_s + out));
        for (const QString& needle : fill(errNeedles))
            QVERIFY2(err.contains(needle), qPrintable(needle + u"\nnot in stderr:\n"_s + err));
    }

    void dumpHeader()
    {
        const QJsonObject top = dump({m_free});
        // A free document's dump has exactly these four top-level keys.
        QCOMPARE(keysOf(top), sorted({u"magic"_s, u"header"_s, u"objects"_s, u"Basisbild"_s}));
        QCOMPARE(top[u"magic"], u"LWD-2.21"_s);
        QCOMPARE(top[u"Basisbild"], pictureJson(kBasisbild));

        const QJsonObject h = top[u"header"].toObject();
        QCOMPARE(keysOf(h), sorted(kHeaderKeys));
        QCOMPARE(h[u"DokVersion"], u"3.5"_s);
        // The title's Windows-1252 bytes 0x80 and 0xFC come back as € and ü. The byte 0x81, which
        // that code page leaves unassigned, is kept as U+0081 rather than dropped.
        QCOMPARE(h[u"Titel"], u"Tiere \u20AC\u0081\u00FC"_s);
        QCOMPARE(h[u"Autor"], u"Frau Müller"_s);
        // Quotes, CR LF, a backslash and a tab must all survive JSON escaping and parsing.
        QCOMPARE(h[u"Bemerkung"], u"Zeile \"1\"\r\nC:\\Pfad\tTab"_s);
        QCOMPARE(h[u"DokTyp"], 0);
        // 16711680 is 0xFF0000.
        QCOMPARE(h[u"HtgdCol"], 16711680);
        QCOMPARE(h[u"MinLuecke"], 3);
        QCOMPARE(h[u"Zellen"], QJsonArray());
        QCOMPARE(h[u"BilderPasswortGesetzt"], false);
        // The free document has no logo picture, so the key is present with null.
        QCOMPARE(h[u"LogoBild"], QJsonValue());
        QCOMPARE(h[u"ABAufgabe"], u"Aufgabe: Fülle die freien Felder aus!"_s);

        // Twelve entries, each [colour, 50], with the colour cycling through five values by i % 5.
        // For example, entry 7 is {0xFFC080, 50}.
        const QJsonArray spalten = h[u"SpaltenHtgd"].toArray();
        const int farben[5] = {0xBEFF7F, 0xBF7FFF, 0xFFC080, 0x7FBFFF, 0xFF7FBE};
        QCOMPARE(spalten.size(), 12);
        for (int i = 0; i < 12; ++i)
            QCOMPARE(spalten[i], ints({farben[i % 5], 50}));

        // The grid is 30 × 30 strings even in a document that is not a crossword, all empty here
        // as far as the first cell of each column shows.
        const QJsonArray gitter = h[u"Gitter"].toArray();
        QCOMPARE(gitter.size(), 30);
        for (const QJsonValue& spalte : gitter) {
            QCOMPARE(spalte.toArray().size(), 30);
            QCOMPARE(spalte.toArray().first(), u""_s);
        }
        QCOMPARE(h[u"BeschreibungW"].toArray().size(), 30);
        QCOMPARE(h[u"BeschreibungS"].toArray().size(), 30);
    }

    void dumpFontAndPassword_data()
    {
        QTest::addColumn<QByteArray>("font");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QJsonValue>("schriftart");
        QTest::addColumn<bool>("gesetzt");
        QTest::newRow("neither") << QByteArray() << QByteArray() << QJsonValue() << false;
        // The password goes into the file already scrambled, the form the document stores it in.
        QTest::newRow("font and password")
            << QByteArray("Verdana") << lw::scramblePassword("Geheim42") << QJsonValue(u"Verdana"_s)
            << true;
    }

    void dumpFontAndPassword()
    {
        QFETCH(QByteArray, font);
        QFETCH(QByteArray, password);
        QFETCH(QJsonValue, schriftart);
        QFETCH(bool, gesetzt);

        const QString file =
            fixture(u"font.lwd"_s, freeDocument(withFontAndPassword(font, password)));
        const Run run = runTool({u"dump"_s, file});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject h = parseObject(run.out)[u"header"].toObject();
        // With no font key Schriftart is null. With one it is the font name.
        QCOMPARE(h[u"Schriftart"], schriftart);
        QCOMPARE(h[u"BilderPasswortGesetzt"], gesetzt);
        // Only a flag reports the password; its plain text must never reach the output.
        QVERIFY(!run.out.contains("Geheim42"));
    }

    void dumpObjects()
    {
        const QJsonArray objects = dump({m_free})[u"objects"].toArray();
        QCOMPARE(objects.size(), 3);
        for (const QJsonValue& o : objects)
            QCOMPARE(keysOf(o.toObject()), sorted(kObjectKeys));

        // BildAntw always has twelve slots, null where there is no answer picture.
        QJsonArray noAnswers;
        for (int i = 0; i < 12; ++i)
            noAnswers.append(QJsonValue());

        // The link point had no caption key: caption and colours come from its kind.
        const QJsonObject link = objects[0].toObject();
        // Windows-1252 bytes and a CR LF inside the text of the first object.
        QCOMPARE(link[u"Text"], u"Grüße 5\u20AC\r\n\u0081x"_s);
        // The expected integer fields of the link point, checked key by key so a failure names the
        // key.
        const std::pair<const char16_t*, int> linkInts[] = {{u"KAusr", 1},
                                                            {u"TAusr", 2},
                                                            {u"Ebene", 2},
                                                            {u"Typ", 4},
                                                            {u"Sline", 1},
                                                            {u"Fsize", 3},
                                                            {u"KAusrLetzte", 3},
                                                            {u"FrageNummer", -1},
                                                            {u"Stil", 0},
                                                            {u"Farbe", 0xFFFFFF},
                                                            {u"LinieFarbe", 0},
                                                            {u"LinieDicke", 1},
                                                            {u"Untertyp", 0},
                                                            {u"AntwortAnz", 0},
                                                            {u"ZIndex", 7},
                                                            {u"HFarbe", 0x2F35A4},
                                                            {u"HDeck", 100},
                                                            {u"BildDeck", 100},
                                                            {u"BildkarteAnpassen", 0},
                                                            {u"PunktInUebung", 0}};
        for (const auto& [key, value] : linkInts)
            QVERIFY2(link[key] == value, qPrintable(QString::fromUtf16(key)));
        QCOMPARE(link[u"PktCap"], u"Link"_s);
        QCOMPARE(link[u"PktCap2"], u""_s);
        QCOMPARE(link[u"BildKenn"], u"geheim"_s);
        QCOMPARE(link[u"Bild"], QJsonValue());
        QCOMPARE(link[u"BildAntw"], noAnswers);
        // Six integers in this object's MCInfoLinkData.
        QCOMPARE(link[u"MCInfoLinkData"], ints({0xFFFFFF, 0xFFFFFF, 0xFD5F00, 0x2F35A4, 100, 100}));

        const QJsonObject bild = objects[1].toObject();
        QCOMPARE(bild[u"Typ"], 7);
        QCOMPARE(bild[u"Farbe"], 255);
        QCOMPARE(bild[u"HFarbe"], 0x00FF00);
        // A negative ZIndex is kept as it is.
        QCOMPARE(bild[u"ZIndex"], -3);
        QCOMPARE(bild[u"HDeck"], 0);
        QCOMPARE(bild[u"PktCap"], u""_s);
        QCOMPARE(bild[u"Text"], u"bild.png"_s);
        QCOMPARE(bild[u"Bild"], pictureJson(kFixesBild));

        const QJsonObject frage = objects[2].toObject();
        QCOMPARE(frage[u"Typ"], 21);
        QCOMPARE(frage[u"Untertyp"], 1);
        QCOMPARE(frage[u"AntwortAnz"], 2);
        QCOMPARE(frage[u"Bild"], pictureJson(kFrageBild));
        // Starts from twelve nulls and fills the first two slots, matching AntwortAnz 2; the other
        // ten must stay null.
        QJsonArray answers = noAnswers;
        answers[0] = pictureJson(kAntwort0);
        answers[1] = pictureJson(kAntwort1);
        QCOMPARE(frage[u"BildAntw"], answers);
        QCOMPARE(frage[u"MCInfoLinkData"], ints({1, 2, 3, 4, 5, 6}));
    }

    // Every double must come back bit for bit, int32 fields stay integers, and control
    // characters in texts are escaped (a lenient JSON reader would take them raw).
    void dumpIsExactJson()
    {
        // Reads the raw text as well as the parsed JSON, because some checks concern how numbers
        // are printed.
        const Run run = runTool({u"dump"_s, m_free});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject top = parseObject(run.out);
        const QJsonObject h = top[u"header"].toObject();
        const QJsonArray randErw = h[u"RandErw"].toArray();
        const QJsonArray einrueck = h[u"EinrueckRand"].toArray();
        QCOMPARE(randErw.size(), 4);
        QCOMPARE(einrueck.size(), 4);
        for (int i = 0; i < 4; ++i) {
            // kRandErw holds doubles chosen to be hard to print exactly, so a shortened decimal
            // would change the bits.
            QVERIFY2(sameBits(randErw[i].toDouble(), kRandErw[i]), qPrintable(QString::number(i)));
            // A JSON reader is free to take "-0" for 0, so the sign is checked in the text.
            if (i > 0)
                QVERIFY2(sameBits(einrueck[i].toDouble(), kEinrueckRand[i]),
                         qPrintable(QString::number(i)));
        }
        const QString text = QString::fromUtf8(run.out);
        // The first EinrueckRand element must be printed as -0, directly followed by a comma.
        QVERIFY(text.contains(QRegularExpression(uR"("EinrueckRand":\s*\[\s*-0\s*,)"_s)));
        // 0.2 has no exact binary form, so only a decimal that round-trips gives back the same
        // bits.
        QVERIFY(sameBits(h[u"LogoGroesse"].toDouble(), 0.2));
        QVERIFY(sameBits(top[u"objects"][0][u"Ky"].toDouble(), -0.0625));
        // An int32 field must be printed as a plain integer, with no decimal point or exponent.
        QVERIFY(text.contains(QRegularExpression(uR"("HtgdCol":\s*16711680\s*,)"_s)));
        QVERIFY(text.endsWith(u'\n'));
        // Every byte is a newline or at least 0x20, so the tab and CR in Bemerkung must appear
        // escaped. UTF-8 bytes of 0x80 and above pass because the check is unsigned.
        for (const char c : run.out)
            QVERIFY2(c == '\n' || static_cast<unsigned char>(c) >= 0x20,
                     qPrintable(QString::number(c)));
    }

    void dumpCellTable()
    {
        // --raw is used here. Zellen holds 2 rows of 3 cells, each an object of eight fields.
        const QJsonObject h = dump({u"--raw"_s, m_table})[u"header"].toObject();
        QCOMPARE(h[u"DokTyp"], 1);
        QCOMPARE(h[u"DokUnterTyp"], 1);
        const QJsonArray zellen = h[u"Zellen"].toArray();
        QCOMPARE(zellen.size(), 2);
        for (int r = 0; r < 2; ++r) {
            const QJsonArray row = zellen[r].toArray();
            QCOMPARE(row.size(), 3);
            for (int c = 0; c < 3; ++c)
                QCOMPARE(row[c][u"Text"], QStringLiteral("r%1c%2").arg(r).arg(c));
        }
        // A text cell has no picture: Bild is null and Art is 0.
        const QJsonObject text{{u"Text"_s, u"r1c0"_s},      {u"Art"_s, 0},
                               {u"Bild"_s, QJsonValue()},   {u"BildKenn"_s, u""_s},
                               {u"Datei"_s, u""_s},         {u"Groesse"_s, 20},
                               {u"BildkarteAnpassen"_s, 0}, {u"InUebung"_s, 0}};
        QCOMPARE(zellen[1][0], text);
        // The query picture in cell [1][2] carries Art 2, its picture and its own size and
        // identifier.
        const QJsonObject picture{
            {u"Text"_s, u"r1c2"_s},      {u"Art"_s, 2},       {u"Bild"_s, pictureJson(kFrageBild)},
            {u"BildKenn"_s, u"k"_s},     {u"Datei"_s, u""_s}, {u"Groesse"_s, 35},
            {u"BildkarteAnpassen"_s, 1}, {u"InUebung"_s, 0}};
        QCOMPARE(zellen[1][2], picture);
    }

    void dumpCrossword()
    {
        const QJsonObject h = dump({u"--raw"_s, m_crossword})[u"header"].toObject();
        const QJsonArray gitter = h[u"Gitter"].toArray();
        // [2][5] is set but [5][2] is empty, so the dump keeps the grid's index order without
        // transposing. The same holds for [0][29] and [29][0].
        QCOMPARE(gitter[2][5], u"X"_s);
        QCOMPARE(gitter[5][2], u""_s);
        QCOMPARE(gitter[0][29], u"Z"_s);
        QCOMPARE(gitter[29][0], u""_s);
        QCOMPARE(h[u"BeschreibungW"][3], u"W3"_s);
        QCOMPARE(h[u"BeschreibungS"][29], u"S29"_s);
        const std::pair<const char16_t*, int> colours[] = {
            {u"FeldHtgdCol", 1},    {u"FeldRandCol", 2},     {u"WortAnkerCol", 3},
            {u"FeldschriftCol", 4}, {u"BeschreibungCol", 5}, {u"BeschreibungTitelCol", 6}};
        // Colours 1 to 6, each checked by key so a failure names the field.
        for (const auto& [key, value] : colours)
            QVERIFY2(h[key] == value, qPrintable(QString::fromUtf16(key)));
    }

    // A document inside a package: junk before it, junk after its base picture.
    void dumpAtOffset_data()
    {
        // The same options in three orders and forms; all must give the same dump.
        QTest::addColumn<QStringList>("options");
        QTest::newRow("raw first") << QStringList{u"--raw"_s, u"--offset"_s, u"5000"_s};
        QTest::newRow("offset first") << QStringList{u"--offset"_s, u"5000"_s, u"--raw"_s};
        QTest::newRow("offset=") << QStringList{u"--offset=5000"_s, u"--raw"_s};
    }

    void dumpAtOffset()
    {
        QFETCH(QStringList, options);
        // 5000 bytes of 0xA5 before the document. The bytes after it start with the magic, and the
        // dump must still equal that of the plain file.
        const QByteArray junk(5000, '\xA5');
        const QString package =
            fixture(u"package.bin"_s, junk + freeDocument() + "LWD-2.21 trailing junk");
        const Run expected = runTool({u"dump"_s, u"--raw"_s, m_free});
        QCOMPARE(expected.exitCode, 0);

        const Run embedded = runTool(QStringList{u"dump"_s} + options + QStringList{package});
        QCOMPARE(embedded.exitCode, 0);
        // An empty difference means stdout is the same byte for byte.
        QCOMPARE(firstDifference(expected.out, embedded.out), QString());

        // Without the offset the reading starts in the junk and must fail as unreadable.
        const Run fromStart = runTool({u"dump"_s, u"--raw"_s, package});
        QCOMPARE(fromStart.exitCode, 1);
        QVERIFY(fromStart.err.contains("kann nicht gelesen werden"));
    }

    void header()
    {
        const Run run = runTool({u"header"_s, m_table});
        QCOMPARE(run.exitCode, 0);
        // Exact object equality: header prints the magic and these eight fields and nothing else.
        const QJsonObject expected{{u"magic"_s, u"LWD-2.21"_s},
                                   {u"DokVersion"_s, u"1.00"_s},
                                   {u"Titel"_s, u"Tabelle"_s},
                                   {u"Autor"_s, u"A. Autor"_s},
                                   {u"Bemerkung"_s, u""_s},
                                   {u"Lueckentext"_s, u"Der <<Hund>> bellt."_s},
                                   {u"Fragentext"_s, u"falsch"_s},
                                   {u"AnzFrageNummern"_s, 4},
                                   {u"DokTyp"_s, 1}};
        QCOMPARE(parseObject(run.out), expected);
    }

    // The header command must not need the rest of the file, and says nothing on failure.
    void headerReadsOnlyTheHeader()
    {
        const QByteArray table = tableDocument();
        // The cut falls just after the header's last two fields. For example, if "falsch" starts
        // at byte 200, the file keeps 200 + 6 + 8 = 214 bytes, with the two int32 fields taking
        // the last 8.
        const qsizetype headerEnd = table.indexOf("falsch") + 6 + 8; // + AnzFrageNummern, DokTyp
        const QString cut = fixture(u"header-only.lwd"_s, table.left(headerEnd));
        const Run header = runTool({u"header"_s, cut});
        QCOMPARE(header.exitCode, 0);
        QCOMPARE(parseObject(header.out)[u"DokTyp"], 1);
        // dump needs the rest of the document, so the same cut file fails there.
        QCOMPARE(runTool({u"dump"_s, cut}).exitCode, 1);

        // 20 bytes end inside the header. The command exits 1 and prints nothing to either stream.
        const Run tooShort = runTool({u"header"_s, fixture(u"cut.lwd"_s, table.left(20))});
        QCOMPARE(tooShort.exitCode, 1);
        QVERIFY(tooShort.out.isEmpty());
        QVERIFY(tooShort.err.isEmpty());
    }

    // The writer always stores a font: a file without one comes back carrying the font
    // the document used, the program-wide "Arial". Everything else must survive as read.
    void resaveKeepsEverything_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("gainsFont");
        // The only row whose file already names a font, so its dump must come back unchanged.
        QTest::newRow("free, font, password")
            << freeDocument(withFontAndPassword("Verdana", lw::scramblePassword("pw"))) << false;
        QTest::newRow("free without font") << freeDocument() << true;
        QTest::newRow("cell table") << tableDocument() << true;
        QTest::newRow("crossword") << crosswordDocument() << true;
    }

    void resaveKeepsEverything()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, gainsFont);
        const QString in = fixture(u"resave-in.lwd"_s, bytes);
        const QString out = path(u"resave-out.lwd"_s);
        // Removed first so that the exists check proves this run wrote the file.
        QFile::remove(out);

        const Run resave = runTool({u"resave"_s, in, out});
        QCOMPARE(resave.exitCode, 0);
        QVERIFY(resave.out.isEmpty());
        QVERIFY(resave.err.isEmpty());
        QVERIFY(QFileInfo::exists(out));

        // Raw dumps of input and output are compared as text. Any field lost or changed in
        // resaving shows up as the first differing line.
        const Run before = runTool({u"dump"_s, u"--raw"_s, in});
        const Run after = runTool({u"dump"_s, u"--raw"_s, out});
        QCOMPARE(before.exitCode, 0);
        QCOMPARE(after.exitCode, 0);
        QByteArray expected = before.out;
        if (gainsFont) {
            // Confirms the null really is there before replacing it, so a wrong gainsFont flag on
            // a row fails instead of passing silently.
            QVERIFY(expected.contains("\"Schriftart\": null,"));
            expected.replace("\"Schriftart\": null,", "\"Schriftart\": \"Arial\",");
        }
        QCOMPARE(firstDifference(expected, after.out), QString());
    }

    // A fixed picture of size step 0 is shown 50 pixels high: 200 × 100 becomes 100 × 50,
    // the base picture within its box stays; a second run has nothing left to do.
    void scalePicturesShrinksAndCounts()
    {
        // The input is written with the document library, not with the fixtures: a 400 × 300 base
        // picture and one fixed object holding a 200 × 100 picture.
        lw::Document doc;
        doc.NewDocument();
        doc.Basisbild = QImage(400, 300, QImage::Format_RGB32);
        doc.Basisbild.fill(Qt::white);
        const int i = doc.AddObject(lw::kTypFixesBild, 1, u"Bild"_s, 0, 0.5, 0.5, 0.5, 0.5, -1);
        doc.Objektliste[i].Bild = QImage(200, 100, QImage::Format_RGB32);
        doc.Objektliste[i].Bild.fill(Qt::blue);
        lwtest::RecordingMessages messages;
        const QString in = path(u"scale-in.lwd"_s);
        QVERIFY(lw::WriteDocument(doc, in, messages));
        const QString out = path(u"scale-out.lwd"_s);

        const Run first = runTool({u"scale-pictures"_s, in, out});
        QCOMPARE(first.exitCode, 0);
        // stdout is the number of pictures changed: 1 here.
        QCOMPARE(first.out, QByteArray("1\n"));
        lw::Document scaled;
        lw::DocumentHost host;
        QVERIFY(lw::ReadDocument(scaled, out, false, 0, messages, host));
        // value(i) returns a default object if the index is missing, so a lost object fails the
        // size comparison instead of crashing.
        QCOMPARE(scaled.Objektliste.value(i).Bild.size(), QSize(100, 50));
        QCOMPARE(scaled.Basisbild.size(), QSize(400, 300));

        // Input and output are the same file. Nothing is left to shrink, so the count is 0.
        const Run second = runTool({u"scale-pictures"_s, out, out});
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(second.out, QByteArray("0\n"));
    }

    // The batch picture password goes from standard input into the keyring, where F12
    // finds it; an empty line removes it.
    void batchPasswordGoesToTheKeyring()
    {
        lw::KeychainSecretStore store;
        // Without a Secret Service the test is skipped. If the variable says the test script
        // started one, a silent store fails the test instead.
        if (!store.available()) {
            if (qEnvironmentVariableIsSet("LERNWERK_SECRET_SERVICE"))
                QFAIL("The test script started a Secret Service, but it does not answer.");
            QSKIP("No Secret Service on this session bus; scripts/test starts one.");
        }
        const QString tool = QStringLiteral(LWDTOOL_PATH);
        // The line's trailing newline is not part of the stored password, and the Ä checks that
        // UTF-8 input survives.
        Run run = lwtest::runProgram(tool, {u"stapelpasswort"_s}, "Geheim12 mit Ä\n");
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(store.read(lw::kStapelBilderPasswortName), u"Geheim12 mit Ä"_s);
        // An empty line removes the entry, so reading it afterwards gives nullopt.
        run = lwtest::runProgram(tool, {u"stapelpasswort"_s}, "\n");
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(store.read(lw::kStapelBilderPasswortName), std::nullopt);
    }

    void info()
    {
        const Run run = runTool({u"info"_s, m_free});
        QCOMPARE(run.exitCode, 0);
        const QString text = QString::fromUtf8(run.out);
        // Lines of the human-readable summary, each searched as a substring: kind, title, author,
        // object counts by kind, base picture size and picture counts.
        const QString expected[] = {
            u"Freie Text-Bild-/Bild-Text-Zuordnung"_s,
            u"Tiere \u20AC\u0081\u00FC"_s,
            u"Frau Müller"_s,
            u"Objekte:      3"_s,
            u"Link: Externe Verknüpf.: 1"_s,
            u"Fixes Bild: 1"_s,
            u"Multiple-Choice-Frage mit Bild: 1"_s,
            u"3 × 2 Pixel"_s,
            u"Objektbilder: 2"_s,
            u"Antwortbilder: 2"_s,
        };
        for (const QString& line : expected)
            QVERIFY2(text.contains(line), qPrintable(line + u"\nnot in:\n"_s + text));
        // This line must not appear in the summary of the free document.
        QVERIFY(!text.contains(u"Abfrage-Beschriftung"_s));
    }

    // A board sheet without a window: the ruling lands where the blackboard draws it.
    void sheetRendersABoardSheet_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        // The y values at x = 205 where the pixel is exactly (184, 184, 184). They are evenly
        // spaced: 600 / 10 = 60 apart from 59 for linien:10, and 300 / 30 = 10 apart from 0 for
        // kariert:30.
        QTest::addColumn<QList<int>>("greyRows"); // at x = 205
        // Inclusive of both ends: steps(59, 599, 60) gives 59, 119, …, 599, which is ten values.
        const auto steps = [](int from, int to, int step) {
            QList<int> r;
            for (int i = from; i <= to; i += step)
                r.append(i);
            return r;
        };
        QTest::newRow("linien:10") << QStringList{u"sheet"_s, u"linien:10"_s, u"--width"_s,
                                                  u"400"_s, u"--height"_s, u"600"_s}
                                   << 0 << steps(59, 599, 60);
        QTest::newRow("kariert:30, options first")
            << QStringList{u"sheet"_s, u"--width=400"_s, u"--height=300"_s, u"kariert:30"_s} << 0
            << steps(0, 290, 10);
        QTest::newRow("weiss") << QStringList{u"sheet"_s, u"weiss"_s} << 0 << QList<int>{};
        // An unknown kind, a count out of range and an option that sheet does not take all exit 2.
        QTest::newRow("unknown kind") << QStringList{u"sheet"_s, u"punkte:3"_s} << 2 << QList<int>{};
        QTest::newRow("staves beyond range")
            << QStringList{u"sheet"_s, u"noten:99"_s} << 2 << QList<int>{};
        QTest::newRow("no view options")
            << QStringList{u"sheet"_s, u"linien:5"_s, u"--uncover"_s} << 2 << QList<int>{};
    }

    void sheetRendersABoardSheet()
    {
        QFETCH(QStringList, args);
        QFETCH(QList<int>, greyRows);
        const QString out = m_dir.filePath(u"blatt.png"_s);
        // Removed first, so the checks after a refusal cannot be fooled by the PNG of an earlier
        // row.
        QFile::remove(out);
        const Run run = runTool(args + QStringList{u"--out"_s, out});
        QTEST(run.exitCode, "exitCode");
        // A refused sheet must leave no PNG behind.
        if (run.exitCode != 0) {
            QVERIFY(!QFile::exists(out));
            return;
        }
        const QImage sheet(out);
        QVERIFY(!sheet.isNull());
        QList<int> rows;
        for (int y = 0; y < sheet.height(); ++y) {
            // Only this exact grey counts; any other shade or antialiased pixel is not a ruling
            // row.
            if (sheet.pixel(205, y) == qRgb(184, 184, 184))
                rows.append(y);
        }
        QCOMPARE(rows, greyRows);
    }
};

QTEST_GUILESS_MAIN(TstLwdtool)
#include "tst_lwdtool.moc"
