// The table printer, printed to PDF and read back with poppler's tools: the paper
// measured in 0.1 mm, cells placed on the paper by their alignment and the margins, the
// line under the header, and a long table running over several pages.
#include "common/texttable.h"
#include "common/ui/printermapping.h"
#include "common/ui/printgrid.h"
#include "support/runprogram.h"
#include "support/tempfiles.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using lw::TextTable;

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

// A4 portrait to a PDF file, the printable area marginMm from every paper edge.
void setUpPdf(QPrinter& printer, const QString& path, double marginMm)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(marginMm, marginMm, marginMm, marginMm),
                           QPageLayout::Millimeter);
}

QString printed(const TextTable& table, const QString& path, double marginMm)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, path, marginMm);
    lw::PrintGrid(printer, table);
    return path;
}

// The high-score window's columns with `count` numbered data rows.
TextTable longTable(int count)
{
    TextTable t;
    t.colWidths = {40, 200, 100, 80, 80, 140};
    t.alignments = {1, 0, 0, 1, 1, 0};
    t.rows.append({u"Pos."_s, u"Name"_s, u"Rechner"_s, u"Leistung"_s, u"Zeit"_s, u"Kopfzeile"_s});
    for (int i = 1; i <= count; ++i)
        t.rows.append({QString::number(i), u"Zeile%1"_s.arg(i, 3, 10, QChar(u'0')), u"PC"_s,
                       u"85.0 %"_s, u"02:10"_s, u"05.03.24"_s});
    return t;
}

struct Word {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0; // mm from the paper's top-left corner
};

QString tool(const QString& name)
{
    return QStandardPaths::findExecutable(name);
}

// The text of every page, as pdftotext lays it out.
QStringList pageTexts(const QString& pdf)
{
    const lwtest::Run run = lwtest::runProgram(tool(u"pdftotext"_s), {u"-layout"_s, pdf, u"-"_s});
    if (run.exitCode != 0)
        return {};
    QStringList pages = QString::fromUtf8(run.out).split(u'\f');
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast(); // pdftotext ends every page with a form feed
    return pages;
}

// The words of the first page with their boxes.
QMultiHash<QString, Word> wordsOnFirstPage(const QString& pdf)
{
    const lwtest::Run run = lwtest::runProgram(
        tool(u"pdftotext"_s), {u"-bbox"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf, u"-"_s});
    QMultiHash<QString, Word> words;
    static const QRegularExpression pattern(
        uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    const QString html = QString::fromUtf8(run.out);
    for (auto it = pattern.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.insert(m.captured(5), {m.captured(1).toDouble() / kPointsPerMm,
                                     m.captured(2).toDouble() / kPointsPerMm,
                                     m.captured(3).toDouble() / kPointsPerMm,
                                     m.captured(4).toDouble() / kPointsPerMm});
    }
    return words;
}

// A page rendered at 254 dpi, so that one pixel is 0.1 mm.
QImage pageImage(const QString& pdf, int page, const QString& prefix)
{
    const QString number = QString::number(page);
    const lwtest::Run run =
        lwtest::runProgram(tool(u"pdftoppm"_s), {u"-r"_s, u"254"_s, u"-gray"_s, u"-f"_s, number,
                                                 u"-l"_s, number, u"-singlefile"_s, pdf, prefix});
    if (run.exitCode != 0)
        return {};
    return QImage(prefix + u".pgm"_s).convertToFormat(QImage::Format_Grayscale8);
}

struct Line {
    int y = -1;
    int left = 0;
    int right = 0;
};

// Horizontal lines at least minLength pixels long, one per line (its topmost pixel row).
QList<Line> horizontalLines(const QImage& image, int minLength)
{
    QList<Line> lines;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        int start = -1;
        for (int x = 0; x <= image.width(); ++x) {
            const bool dark = x < image.width() && row[x] < 128;
            if (dark && start < 0)
                start = x;
            if (!dark && start >= 0) {
                if (x - start >= minLength && (lines.isEmpty() || lines.constLast().y < y - 3))
                    lines.append({y, start, x - 1});
                start = -1;
            }
        }
    }
    return lines;
}

} // namespace

class tst_PrintGrid : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (tool(u"pdftotext"_s).isEmpty() || tool(u"pdftoppm"_s).isEmpty())
            QSKIP("pdftotext and pdftoppm (package poppler-utils) are not installed; "
                  "scripts/test installs them");
    }

    void paperInTenthMillimetres_data()
    {
        QTest::addColumn<double>("margin");
        QTest::addColumn<int>("offset");
        QTest::newRow("no margins") << 0.0 << 0;
        QTest::newRow("10 mm") << 10.0 << 100;
        QTest::newRow("25 mm") << 25.0 << 250;
    }

    // PDF paper sizes are whole points, and A4 is 595 x 842 pt: 0.1 mm narrower than the
    // 210 mm the printer was given. Positions are compared with that much leeway.
    void paperInTenthMillimetres()
    {
        QFETCH(double, margin);
        QFETCH(int, offset);
        QPrinter printer(QPrinter::HighResolution);
        setUpPdf(printer, path(u"measure.pdf"_s), margin);
        const lw::PrinterPaper paper = lw::MeasurePaper(printer);
        QVERIFY2(qAbs(paper.offsetX - offset) <= 1, qPrintable(QString::number(paper.offsetX)));
        QVERIFY2(qAbs(paper.offsetY - offset) <= 1, qPrintable(QString::number(paper.offsetY)));
        QVERIFY2(qAbs(paper.width - 2100) <= 1, qPrintable(QString::number(paper.width)));
        QVERIFY2(qAbs(paper.height - 2970) <= 1, qPrintable(QString::number(paper.height)));
    }

    // The table starts 15 mm from the paper edge, or at the printable area when the
    // printer cannot come that close; the columns share the paper width less 30 mm.
    void cellsSitWhereTheirAlignmentSays_data()
    {
        QTest::addColumn<double>("margin");
        QTest::addColumn<double>("start"); // mm from the left and the top paper edge
        QTest::newRow("no printer margins") << 0.0 << 15.0;
        QTest::newRow("margins inside the frame") << 10.0 << 15.0;
        QTest::newRow("margins beyond the frame") << 25.0 << 25.0;
    }

    void cellsSitWhereTheirAlignmentSays()
    {
        QFETCH(double, margin);
        QFETCH(double, start);
        TextTable t;
        t.colWidths = {100, 100, 100};
        t.alignments = {TextTable::Left, TextTable::Centred, TextTable::Right};
        t.rows = {{u"Links"_s, u"Mitte"_s, u"Rechts"_s}, {u"aa"_s, u"bb"_s, u"cc"_s}};
        const auto words = wordsOnFirstPage(printed(t, path(u"align.pdf"_s), margin));
        QVERIFY(words.contains(u"Links"_s) && words.contains(u"Mitte"_s));

        const double tolerance = 0.6;
        const Word links = words.value(u"Links"_s);
        QVERIFY2(qAbs(links.xMin - start) < tolerance, qPrintable(QString::number(links.xMin)));
        QVERIFY2(qAbs(links.yMin - start) < 1.0, qPrintable(QString::number(links.yMin)));
        const Word mitte = words.value(u"Mitte"_s);
        const double centre = (mitte.xMin + mitte.xMax) / 2;
        QVERIFY2(qAbs(centre - (start + 90.0)) < tolerance, qPrintable(QString::number(centre)));
        // The right column ends 180 mm further; with wide printer margins that is off
        // the printable area.
        if (start + 180.0 <= 210.0 - margin) {
            const Word rechts = words.value(u"Rechts"_s);
            QVERIFY2(qAbs(rechts.xMax - (start + 180.0)) < tolerance,
                     qPrintable(QString::number(rechts.xMax)));
        }
        // The second row lies below the first, in the same columns.
        QVERIFY(words.value(u"aa"_s).yMin > links.yMax - 0.5);
        QVERIFY(qAbs(words.value(u"aa"_s).xMin - start) < tolerance);
    }

    // One 0.2 mm line under the header row, across all columns.
    void lineUnderTheHeader()
    {
        TextTable t;
        t.colWidths = {100, 100, 100};
        t.rows = {{u"A"_s, u"B"_s, u"C"_s}, {u"1"_s, u"2"_s, u"3"_s}, {u"4"_s, u"5"_s, u"6"_s}};
        const QString pdf = printed(t, path(u"line.pdf"_s), 0.0);
        const QImage page = pageImage(pdf, 1, path(u"line"_s));
        QVERIFY(!page.isNull());
        QCOMPARE(page.width(), 2100);
        const QList<Line> lines = horizontalLines(page, 500);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(qAbs(lines.at(0).left - 150) <= 2, qPrintable(QString::number(lines.at(0).left)));
        QVERIFY2(qAbs(lines.at(0).right - 1950) <= 2,
                 qPrintable(QString::number(lines.at(0).right)));
        // Below a row of at least the 3.1 mm character height.
        QVERIFY2(lines.at(0).y > 150 + 31 && lines.at(0).y < 150 + 50,
                 qPrintable(QString::number(lines.at(0).y)));
    }

    void longTableRunsOverSeveralPages()
    {
        const int count = 150;
        const QString pdf = printed(longTable(count), path(u"long.pdf"_s), 5.0);
        const QStringList pages = pageTexts(pdf);
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));

        // Every data row exactly once, in order, page after page.
        QList<int> rowsPerPage;
        int next = 1;
        for (const QString& page : pages) {
            int onPage = 0;
            static const QRegularExpression rowName(u"Zeile(\\d{3})"_s);
            for (auto it = rowName.globalMatch(page); it.hasNext();) {
                QCOMPARE(it.next().captured(1).toInt(), next);
                ++next;
                ++onPage;
            }
            QVERIFY(onPage > 0); // no empty page
            rowsPerPage.append(onPage);
        }
        QCOMPARE(next, count + 1);
        QVERIFY(pages.constFirst().contains(u"Zeile001"_s));
        QVERIFY(pages.constLast().contains(u"Zeile150"_s));

        // The header on the first page only, with one row fewer of data there.
        QVERIFY(pages.constFirst().contains(u"Kopfzeile"_s));
        for (qsizetype p = 1; p < pages.size(); ++p)
            QVERIFY(!pages.at(p).contains(u"Kopfzeile"_s));
        QCOMPARE(rowsPerPage.at(0) + 1, rowsPerPage.at(1));
        for (qsizetype p = 1; p + 1 < rowsPerPage.size(); ++p)
            QCOMPARE(rowsPerPage.at(p), rowsPerPage.at(1));
        // 3.1 mm characters in rows of about 3.5 mm between 15 mm and 30 mm above the
        // bottom edge of 297 mm paper.
        QVERIFY2(rowsPerPage.at(1) >= 63 && rowsPerPage.at(1) <= 81,
                 qPrintable(QString::number(rowsPerPage.at(1))));

        // The line under the header is not repeated either.
        const QImage second = pageImage(pdf, 2, path(u"long2"_s));
        QVERIFY(!second.isNull());
        QVERIFY(horizontalLines(second, 500).isEmpty());
        QCOMPARE(horizontalLines(pageImage(pdf, 1, path(u"long1"_s)), 500).size(), 1);
    }
};

QTEST_MAIN(tst_PrintGrid)
#include "tst_printgrid.moc"
