// The exchange's answers as the client reads them: status and records, the category
// tree with its passes, totals and lists, the details text, versions and file names.
#include "exchange/categorytree.h"
#include "exchange/documentdetails.h"
#include "exchange/exchangeanswer.h"
#include "exchange/exchangeclient.h"
#include "exchange/installationid.h"
#include "exchange/updatecheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace lw;

namespace {

// "id name parent count rights" records, one string per line.
QList<QStringList> recordsOf(const QStringList& lines)
{
    // Splits each line at every tab, so an empty field between two tabs stays as an empty string
    // and the field count is the tab count plus one.
    QList<QStringList> records;
    for (const QString& line : lines)
        records.append(line.split(u'\t'));
    return records;
}

// Collects the caption of each node in the order treeOrder() gives, so one comparison checks
// captions, totals and sibling order together.
QStringList captionsInTreeOrder(const CategoryTree& tree)
{
    QStringList captions;
    for (int n : tree.treeOrder())
        captions.append(tree.nodes()[std::size_t(n)].caption);
    return captions;
}

} // namespace

class TestExchangeAnswer : public QObject {
    Q_OBJECT

private slots:
    void statusAndRecords_data();
    void statusAndRecords();
    void fieldsReadSafely();
    void textEncoding_data();
    void textEncoding();
    void aLineOfTabsStaysSmall();

    void forwardReferences_data();
    void forwardReferences();
    void totalsCaptionsAndOrder();
    void listsAndSubtrees();
    void deepChainsAreCut();
    void crLfLinesKeepTheCr();

    void detailsText();
    void documentListEntries();
    void sizeInMegabytes_data();
    void sizeInMegabytes();

    void versions_data();
    void versions();
    void installationId();
    void downloadNames_data();
    void downloadNames();
    void downloadNameNeverTakesAnExistingFile();
};

// The status line must be exactly "ok", ended by LF or by the end of the body; other case, a CR, a
// blank or any other text makes the answer fail with no records. An empty line between records
// still counts, so "1", "" and "2" give 3.
void TestExchangeAnswer::statusAndRecords_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("records");

    QTest::newRow("status only") << QByteArray("ok") << true << 0;
    QTest::newRow("status with LF") << QByteArray("ok\n") << true << 0;
    QTest::newRow("two records") << QByteArray("ok\n1\ta\n2\tb\n") << true << 2;
    QTest::newRow("last line without LF") << QByteArray("ok\n1\ta\n2\tb") << true << 2;
    QTest::newRow("empty line in between") << QByteArray("ok\n1\n\n2\n") << true << 3;
    QTest::newRow("empty answer") << QByteArray() << false << 0;
    QTest::newRow("upper case") << QByteArray("OK\n1\n") << false << 0;
    QTest::newRow("CR LF status") << QByteArray("ok\r\n1\r\n") << false << 0;
    QTest::newRow("blank after ok") << QByteArray("ok \n1\n") << false << 0;
    QTest::newRow("error text") << QByteArray("fehler\n1\n") << false << 0;
    QTest::newRow("binary junk") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << false << 0;
}

void TestExchangeAnswer::statusAndRecords()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    QFETCH(int, records);
    const ExchangeAnswer answer = ExchangeAnswer::parse(body);
    QCOMPARE(answer.ok, ok);
    QCOMPARE(answer.records.size(), records);
}

// Field 3 exists but is empty because the line ends in a tab; indexes 9 and -1 lie outside the
// four fields, and both the text and the number readers then give their empty value instead of
// failing.
void TestExchangeAnswer::fieldsReadSafely()
{
    const ExchangeAnswer answer = ExchangeAnswer::parse("ok\n7\tName\tx12\t\n");
    QCOMPARE(answer.records.size(), 1);
    const QStringList& r = answer.records.first();
    QCOMPARE(AnswerInt(r, 0), 7);
    QCOMPARE(AnswerField(r, 1), QStringLiteral("Name"));
    QCOMPARE(AnswerInt(r, 2), 0);                 // not a number
    QCOMPARE(AnswerField(r, 3), QString());       // present but empty
    QCOMPARE(AnswerField(r, 9), QString());       // missing
    QCOMPARE(AnswerInt(r, 9), 0);
    QCOMPARE(AnswerInt(r, -1), 0);
}

// Each row goes through DecodeAnswerText directly and again inside a parsed record, so both paths
// must pick the same text for the same bytes.
void TestExchangeAnswer::textEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("UTF-8") << QByteArray("Gr\xc3\xb6\xc3\x9f" "e") << QStringLiteral("Größe");
    QTest::newRow("Windows-1252") << QByteArray("Gr\xf6\xdf" "e") << QStringLiteral("Größe");
    QTest::newRow("Windows-1252 euro and quotes")
        << QByteArray("\x80 \x84x\x93") << QStringLiteral("€ „x“");
    QTest::newRow("ASCII") << QByteArray("Mathe") << QStringLiteral("Mathe");
}

void TestExchangeAnswer::textEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(DecodeAnswerText(bytes), text);
    const ExchangeAnswer answer = ExchangeAnswer::parse(QByteArray("ok\n1\t" + bytes + "\n"));
    QCOMPARE(AnswerField(answer.records.value(0), 1), text);
}

// One record of 100000 tabs is cut to kMaxFields fields while keeping its first field, and the
// record after it is still read, so the cap limits memory without losing lines.
void TestExchangeAnswer::aLineOfTabsStaysSmall()
{
    const QByteArray body = "ok\n5\t" + QByteArray(100000, '\t') + "\n6\tb\n";
    const ExchangeAnswer answer = ExchangeAnswer::parse(body);
    QCOMPARE(answer.records.size(), 2);
    QCOMPARE(answer.records.at(0).size(), ExchangeAnswer::kMaxFields);
    QCOMPARE(AnswerInt(answer.records.at(0), 0), 5);
    QCOMPARE(AnswerField(answer.records.at(1), 1), QStringLiteral("b"));
}

void TestExchangeAnswer::forwardReferences_data()
{
    QTest::addColumn<int>("chain");
    QTest::addColumn<int>("placed");
    // A chain 1 <- 2 <- ... sent deepest first: each pass places one more level.
    QTest::newRow("10 levels backwards") << 10 << 10;
    QTest::newRow("11 levels backwards") << 11 << 10;
    QTest::newRow("2 levels backwards") << 2 << 2;
}

// Lines are built from id chain down to 1, each with parent id-1 and count 1, and id 1 with parent
// -1. With 11 levels only ids 1 to 10 are placed, so the root's total equals the placed count, 10,
// and each depth equals id minus one.
void TestExchangeAnswer::forwardReferences()
{
    QFETCH(int, chain);
    QFETCH(int, placed);
    QStringList lines;
    for (int id = chain; id >= 1; --id)
        lines.append(QStringLiteral("%1\tK%1\t%2\t1\t0").arg(id).arg(id == 1 ? -1 : id - 1));
    const CategoryTree tree = CategoryTree::fromRecords(recordsOf(lines));
    QCOMPARE(int(tree.nodes().size()), placed);
    QCOMPARE(tree.roots().size(), 1);
    const TBKategorie& root = tree.nodes()[std::size_t(tree.roots().first())];
    QCOMPARE(root.id, 1);
    QCOMPARE(root.gesamt, placed);
    // Each placed level hangs below the one before it.
    for (const TBKategorie& k : tree.nodes())
        QCOMPARE(k.tiefe, k.id - 1);
}

// Mathematik's 7 is its own 1 plus Geometrie's 0 plus Algebra's 6, which is Algebra's 2 plus
// Brüche's 4. Waise and Kurz are left out, the second id 10 becomes its own root with only its own
// count, and rights 1 and 3 add "(*)" while 0 and 2 do not.
void TestExchangeAnswer::totalsCaptionsAndOrder()
{
    // Children arrive before and after their parents, one parent never arrives, and an
    // id turns up twice (children go below the first).
    const CategoryTree tree = CategoryTree::fromRecords(recordsOf({
        QStringLiteral("11\tAlgebra\t10\t2\t1"),
        QStringLiteral("10\tMathematik\t-1\t1\t0"),
        QStringLiteral("20\tDeutsch\t-1\t0\t3"),
        QStringLiteral("12\tGeometrie\t10\t0\t2"),
        QStringLiteral("13\tBrüche\t11\t4\t0"),
        QStringLiteral("99\tWaise\t98\t5\t0"),
        QStringLiteral("10\tDoppelt\t-1\t7\t0"),
        QStringLiteral("14\tKurz"),
    }));
    // Algebra is placed in the second pass, so it follows Geometrie; "Kurz" has no
    // parent field, which reads as parent 0, which never arrives.
    QCOMPARE(captionsInTreeOrder(tree),
             QStringList({QStringLiteral("Mathematik (7)"), QStringLiteral("Geometrie (0)"),
                          QStringLiteral("Algebra (*) (6)"), QStringLiteral("Brüche (4)"),
                          QStringLiteral("Deutsch (*) (0)"), QStringLiteral("Doppelt (7)")}));
}

// kategliste gives the ids of a node and everything below it in tree order; inSubtree takes a node
// index and an id. The parent list starts with a root entry of id -1 and marks each level of depth
// with one more "- ".
void TestExchangeAnswer::listsAndSubtrees()
{
    const CategoryTree tree = CategoryTree::fromRecords(recordsOf({
        QStringLiteral("1\tA\t-1\t0\t0"),
        QStringLiteral("2\tB\t1\t0\t0"),
        QStringLiteral("3\tC\t2\t0\t0"),
        QStringLiteral("4\tD\t1\t0\t0"),
        QStringLiteral("5\tE\t-1\t1\t1"),
    }));
    const int a = tree.findId(1);
    QCOMPARE(tree.kategliste(a), QStringLiteral("1,2,3,4"));
    QCOMPARE(tree.kategliste(tree.findId(2)), QStringLiteral("2,3"));
    QCOMPARE(tree.kategliste(tree.findId(5)), QStringLiteral("5"));
    QVERIFY(tree.inSubtree(a, 1));
    QVERIFY(tree.inSubtree(a, 3));
    QVERIFY(!tree.inSubtree(tree.findId(2), 4));
    QVERIFY(!tree.inSubtree(a, 5));
    QCOMPARE(tree.findId(42), -1);

    QStringList texts;
    QList<int> ids;
    for (const TBOberkategorieEintrag& e : tree.oberkategorien()) {
        texts.append(e.text);
        ids.append(e.id);
    }
    QCOMPARE(texts, QStringList({QStringLiteral("(Hauptkategorie)"), QStringLiteral("A (0)"),
                                 QStringLiteral("- B (0)"), QStringLiteral("- - C (0)"),
                                 QStringLiteral("- D (0)"), QStringLiteral("E (*) (1)")}));
    QCOMPARE(ids, QList<int>({-1, 1, 2, 3, 4, 5}));
}

// Sent parents first, all 20000 records could be placed in one pass; the tree keeps only
// kMaxTiefe+1 nodes, so the root's total and its kategliste both stop at that count.
void TestExchangeAnswer::deepChainsAreCut()
{
    // In the order sent a chain may be as deep as the answer is long; the tree keeps a
    // depth a tree widget can hold, and walking it needs no deep recursion.
    QStringList lines;
    for (int id = 1; id <= 20000; ++id)
        lines.append(QStringLiteral("%1\tK\t%2\t1\t0").arg(id).arg(id - 1 == 0 ? -1 : id - 1));
    const CategoryTree tree = CategoryTree::fromRecords(recordsOf(lines));
    QCOMPARE(int(tree.nodes().size()), CategoryTree::kMaxTiefe + 1);
    QCOMPARE(tree.nodes()[std::size_t(tree.roots().first())].gesamt, CategoryTree::kMaxTiefe + 1);
    QCOMPARE(tree.kategliste(tree.roots().first()).count(u',') + 1, CategoryTree::kMaxTiefe + 1);
}

// Only LF ends a line, so the CR stays in the last field: a number there reads as 0, and a name in
// last position keeps the CR, while the same name followed by more fields does not.
void TestExchangeAnswer::crLfLinesKeepTheCr()
{
    const ExchangeAnswer answer = ExchangeAnswer::parse("ok\n1\tMathe\t-1\t0\t0\r\n");
    const CategoryTree tree = CategoryTree::fromRecords(answer.records);
    QCOMPARE(tree.nodes().front().name, QStringLiteral("Mathe"));
    QCOMPARE(tree.nodes().front().rechte, 0); // "0\r" is no number
    const ExchangeAnswer crName = ExchangeAnswer::parse("ok\n1\tMathe\r\n");
    QCOMPARE(AnswerField(crName.records.first(), 1), QStringLiteral("Mathe\r"));
}

// A blank title reads as "k.A." and the last field 1 adds "(*)"; an empty author reads as "k.A.".
// Class 99 stays in the ids but not in the text, the size gets dot thousands separators, and every
// line ends in CR LF.
void TestExchangeAnswer::detailsText()
{
    const ExchangeAnswer answer = ExchangeAnswer::parse(
        "ok\n17\t  \tViele Br\xc3\xbc" "che\t\tbrueche.lwd\t1234567\t03.02.2026\t5\t,5,7,99,\t,4,\t1\n");
    const TBDokDetails d = TBDokDetails::fromRecord(answer.records.first());
    QCOMPARE(d.id, 17);
    QCOMPARE(d.kategorie, 5);
    QCOMPARE(TBDokDetails::ids(d.klassen), QList<int>({5, 7, 99}));
    const QString crlf = QStringLiteral("\r\n");
    QCOMPARE(DetailsText(d),
             QStringLiteral("Titel:\t") + crlf + QStringLiteral("k.A. (*)") + crlf + crlf
                 + QStringLiteral("Beschreibung:\t") + crlf + QStringLiteral("Viele Brüche")
                 + crlf + crlf + QStringLiteral("Autor:          \tk.A.") + crlf
                 + QStringLiteral("Dateiname:      \tbrueche.lwd") + crlf
                 + QStringLiteral("Dateigröße:     \t1.234.567 Bytes") + crlf
                 + QStringLiteral("Hochgeladen am: \t03.02.2026") + crlf
                 + QStringLiteral("Klassenstufen:  \tKlasse 5, Klasse 7") + crlf
                 + QStringLiteral("Schularten:     \tGymnasium"));
}

// Titles are trimmed and an empty one reads as "k.A."; a third field of 1 or 3 adds "(*)", while 0
// or a missing one does not. The line "x" still gives an entry, with id 0.
void TestExchangeAnswer::documentListEntries()
{
    const ExchangeAnswer answer =
        ExchangeAnswer::parse("ok\n3\t  Br\xc3\xbc" "che \t0\n4\t\t3\n5\tEigen\t1\nx\n");
    const QList<TBDokEintrag> list = DokListeAusRecords(answer.records);
    QStringList texts;
    for (const TBDokEintrag& e : list)
        texts.append(e.text());
    QCOMPARE(texts, QStringList({QStringLiteral("Brüche"), QStringLiteral("k.A. (*)"),
                                 QStringLiteral("Eigen (*)"), QStringLiteral("k.A.")}));
    QCOMPARE(list.at(3).id, 0);
}

// A megabyte here is 1048576 bytes with a comma as decimal sign: 52428 bytes is just under 0.05 MB
// and shows as "< 0,1 MB", 104858 bytes is just over 0.1 MB and shows as "0,1 MB", and 1234 MB
// gets a dot as thousands separator.
void TestExchangeAnswer::sizeInMegabytes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("< 0,1 MB");
    QTest::newRow("just under a twentieth") << qint64(52428) << QStringLiteral("< 0,1 MB");
    QTest::newRow("a tenth") << qint64(104858) << QStringLiteral("0,1 MB");
    QTest::newRow("one and a half") << qint64(1572864) << QStringLiteral("1,5 MB");
    QTest::newRow("1234 MB") << qint64(1234) * 1024 * 1024 << QStringLiteral("1.234,0 MB");
}

void TestExchangeAnswer::sizeInMegabytes()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(GroesseMB(bytes), text);
}

// The rows assume the client reports 5.0. Parts compare as numbers, so 5.10 beats 5.0, a missing
// part counts as 0, and blanks around the text are ignored; text, a negative, an empty string or a
// number too large to read never count as newer.
void TestExchangeAnswer::versions_data()
{
    QTest::addColumn<QString>("reported");
    QTest::addColumn<bool>("newer");
    QTest::newRow("same") << QStringLiteral("5.0") << false;
    QTest::newRow("minor up") << QStringLiteral("5.1") << true;
    QTest::newRow("number not text") << QStringLiteral("5.10") << true;
    QTest::newRow("older") << QStringLiteral("4.9") << false;
    QTest::newRow("major up") << QStringLiteral("6") << true;
    QTest::newRow("extra zero") << QStringLiteral("5.0.0") << false;
    QTest::newRow("extra part") << QStringLiteral("5.0.1") << true;
    QTest::newRow("blanks") << QStringLiteral(" 5.2 ") << true;
    QTest::newRow("junk") << QStringLiteral("neu") << false;
    QTest::newRow("negative") << QStringLiteral("-6.0") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("huge number") << QStringLiteral("99999999999999999999") << false;
}

void TestExchangeAnswer::versions()
{
    QFETCH(QString, reported);
    QFETCH(bool, newer);
    QCOMPARE(IstNeuereVersion(reported, ExchangeClient::version()), newer);
}

// An id is the prefix, a dash and 20 digits; two calls in a row must differ, and the program's own
// prefix must not be empty.
void TestExchangeAnswer::installationId()
{
    const QString a = NeueInstallationsId(QStringLiteral("LW5"));
    const QString b = NeueInstallationsId(QStringLiteral("LW5"));
    QVERIFY2(QRegularExpression(QStringLiteral("^LW5-[0-9]{20}$")).match(a).hasMatch(),
             qPrintable(a));
    QVERIFY(a != b);
    QVERIFY(!InstallationsPrefix().isEmpty());
}

// Whatever the server sends as a name, the file lands in the chosen folder: path separators,
// parent steps and control characters turn into underscores, the suffix becomes lower-case .lwd or
// is appended, and a name with nothing left becomes "Dokument.lwd".
void TestExchangeAnswer::downloadNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << QStringLiteral("Brüche.lwd") << QStringLiteral("Brüche.lwd");
    QTest::newRow("no suffix") << QStringLiteral("Brüche") << QStringLiteral("Brüche.lwd");
    QTest::newRow("upper suffix") << QStringLiteral("A.LWD") << QStringLiteral("A.lwd");
    QTest::newRow("parent folder") << QStringLiteral("../x") << QStringLiteral("_x.lwd");
    QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << QStringLiteral("_etc_passwd.lwd");
    QTest::newRow("backslashes") << QStringLiteral("..\\..\\a.lwd") << QStringLiteral("_._a.lwd");
    QTest::newRow("control characters")
        << QStringLiteral("a\nb\tc\x01.lwd") << QStringLiteral("a_b_c_.lwd");
    QTest::newRow("only dots") << QStringLiteral("....") << QStringLiteral("Dokument.lwd");
    QTest::newRow("empty") << QString() << QStringLiteral("Dokument.lwd");
    QTest::newRow("other suffix") << QStringLiteral("bild.png") << QStringLiteral("bild.png.lwd");
}

// Checks the file name and also that its folder is exactly the temporary folder, so no row may
// climb out of it.
void TestExchangeAnswer::downloadNames()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QTemporaryDir dir;
    const QString path = SichererDateiname(dir.path(), name);
    QCOMPARE(QFileInfo(path).fileName(), file);
    QCOMPARE(QFileInfo(path).absolutePath(), QDir(dir.path()).absolutePath());
}

// With "a.lwd" and "a (2).lwd" already on disk the next free name is "a (3).lwd", so numbering
// starts at 2 and skips taken numbers.
void TestExchangeAnswer::downloadNameNeverTakesAnExistingFile()
{
    QTemporaryDir dir;
    for (const QString& taken : {QStringLiteral("a.lwd"), QStringLiteral("a (2).lwd")}) {
        QFile f(QDir(dir.path()).filePath(taken));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(QFileInfo(SichererDateiname(dir.path(), QStringLiteral("a"))).fileName(),
             QStringLiteral("a (3).lwd"));
}

QTEST_GUILESS_MAIN(TestExchangeAnswer)
#include "tst_exchangeanswer.moc"
