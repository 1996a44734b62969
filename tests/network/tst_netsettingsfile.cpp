// The exercise settings file a participant reads when it joins, built byte by byte.
#include "network/netsettingsfile.h"
#include "support/bytebuilder.h"

#include <QTest>

using lwtest::ByteBuilder;
using namespace Qt::StringLiterals;

namespace {

// The fixed part: header, key list, initiator and the eight option fields.
ByteBuilder FixedPart(QByteArrayView keys, const QList<qint32>& fields)
{
    // Lays out the fixed part in file order: header text, the key list naming the optional
    // sections that follow, the initiator's computer name, then each field as a 32-bit integer. An
    // empty key list yields a file with no optional sections.
    ByteBuilder b;
    b.str("Kopf").str(keys).str("LEHRER-PC");
    for (const qint32 v : fields)
        b.i32(v);
    return b;
}

// Valid values for the eight fields. withEverySection shows them landing, in order, in
// RiFaRueckmeldung, ZuordnungRichtig, ZuordnungFalsch, Zuordnungstexte, Zuordnungsziele,
// AbfrageModus, Zeitlimit and ZeitLimitSekunden. The error rows change one index at a time.
const QList<qint32> kFields{1, 2, 1, 0, 2, 3, 1, 600};

// Writes seven doubles: a leading 1.0, the five grade limits and a trailing 0.0. The reader is
// expected to keep only the middle five, as NoteMinQuote.
void GradeLimits(ByteBuilder& b, const QList<double>& five)
{
    b.f64(1.0);
    for (const double v : five)
        b.f64(v);
    b.f64(0.0);
}

void PointLimits(ByteBuilder& b)
{
    b.f64(0.0);
    for (int p = 1; p <= 15; ++p)
        b.f64(0.5 + p * 0.03);
    b.f64(1.0);
}

// Differs from the file in BewertSkala, NoteMinQuote and AnzZeichenVorgeben, so each test can tell
// whether a value came from the file or stayed the participant's own.
lw::ExerciseOptions OwnOptions()
{
    lw::ExerciseOptions own;
    own.BewertSkala = 2;
    own.NoteMinQuote = {0.9, 0.8, 0.7, 0.6, 0.5};
    own.AnzZeichenVorgeben = true;
    return own;
}

} // namespace

class TstNetSettingsFile : public QObject {
    Q_OBJECT

private slots:
    void withEverySection()
    {
        ByteBuilder b =
            FixedPart("NoteMinQuote|PunkteMinQuote|BewertSkala|AnzZeichenVorgeben", kFields);
        GradeLimits(b, {0.95, 0.75, 0.5, 0.3, 0.1});
        PointLimits(b);
        // Scale 4, then 0 for the character flag, which reads back as false against the own true.
        b.i32(4).i32(0);
        const auto s = lw::ReadNetSettings(b.bytes(), OwnOptions());
        QVERIFY(s);
        QCOMPARE(s->header, u"Kopf"_s);
        QCOMPARE(s->initiatorComputer, u"LEHRER-PC"_s);
        const lw::ExerciseOptions& o = s->options;
        QCOMPARE(o.RiFaRueckmeldung, 1);
        QCOMPARE(o.ZuordnungRichtig, 2);
        QCOMPARE(o.ZuordnungFalsch, 1);
        QCOMPARE(o.Zuordnungstexte, 0);
        QCOMPARE(o.Zuordnungsziele, 2);
        QCOMPARE(o.AbfrageModus, 3);
        QCOMPARE(o.Zeitlimit, 1);
        QCOMPARE(o.ZeitLimitSekunden, 600);
        QCOMPARE(o.NoteMinQuote, (std::array<double, 5>{0.95, 0.75, 0.5, 0.3, 0.1}));
        QCOMPARE(o.PunkteMinQuote[0], 0.53);
        QCOMPARE(o.PunkteMinQuote[14], 0.5 + 15 * 0.03);
        QCOMPARE(o.BewertSkala, 4);
        QCOMPARE(o.AnzZeichenVorgeben, false);
    }

    void withoutOptionalSectionsTheOwnGradingStays()
    {
        // Nothing is announced, so the grading values stay those of OwnOptions while the fixed
        // fields, such as the 600 seconds, still come from the file.
        const ByteBuilder b = FixedPart("", kFields);
        const auto s = lw::ReadNetSettings(b.bytes(), OwnOptions());
        QVERIFY(s);
        QCOMPARE(s->options.BewertSkala, 2);
        QCOMPARE(s->options.NoteMinQuote, OwnOptions().NoteMinQuote);
        QCOMPARE(s->options.PunkteMinQuote, OwnOptions().PunkteMinQuote);
        QCOMPARE(s->options.AnzZeichenVorgeben, true);
        QCOMPARE(s->options.ZeitLimitSekunden, 600);
    }

    void sectionsAreReadInTheirOrderWhateverTheKeyOrder()
    {
        // Only the scale is announced, after other words and separators.
        ByteBuilder b = FixedPart("x;BewertSkala, y", kFields);
        // The integer straight after the fixed part is taken as the scale. The grade limits are
        // not announced and stay the own ones.
        b.i32(3);
        const auto s = lw::ReadNetSettings(b.bytes(), OwnOptions());
        QVERIFY(s);
        QCOMPARE(s->options.BewertSkala, 3);
        QCOMPARE(s->options.NoteMinQuote, OwnOptions().NoteMinQuote);
    }

    void badValuesAreReadErrors_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Copies the valid fields, breaks one index and builds a file without optional sections,
        // so only that field can cause the rejection.
        const auto withField = [](int index, qint32 value) {
            QList<qint32> f = kFields;
            f[index] = value;
            return FixedPart("", f).bytes();
        };
        QTest::newRow("feedback at the end 2") << withField(0, 2);
        QTest::newRow("behaviour on right -1") << withField(1, -1);
        QTest::newRow("failed attempts 3") << withField(2, 3);
        QTest::newRow("card order 2") << withField(3, 2);
        QTest::newRow("numbering 3") << withField(4, 3);
        QTest::newRow("query mode 4") << withField(5, 4);
        QTest::newRow("time mode 3") << withField(6, 3);
        QTest::newRow("time limit negative") << withField(7, -1);
        QTest::newRow("time limit a day") << withField(7, 86400);
        // Dropping two bytes leaves the time limit, the last field, incomplete.
        QTest::newRow("cut in the options") << FixedPart("", kFields).bytes().chopped(2);
        ByteBuilder scale = FixedPart("BewertSkala", kFields);
        scale.i32(5);
        QTest::newRow("scale 5") << scale.bytes();
        ByteBuilder chars = FixedPart("AnzZeichenVorgeben", kFields);
        chars.i32(7);
        QTest::newRow("character count 7") << chars.bytes();
        ByteBuilder grade = FixedPart("NoteMinQuote", kFields);
        GradeLimits(grade, {0.9, 1.5, 0.5, 0.3, 0.1});
        QTest::newRow("grade limit above 1") << grade.bytes();
        ByteBuilder nan = FixedPart("NoteMinQuote", kFields);
        GradeLimits(nan, {0.9, std::nan(""), 0.5, 0.3, 0.1});
        QTest::newRow("grade limit not a number") << nan.bytes();
        // The key list promises point limits but no bytes follow.
        QTest::newRow("announced section missing") << FixedPart("PunkteMinQuote", kFields).bytes();
        // A length prefix of 1000 in front of only three bytes.
        QTest::newRow("string longer than the file")
            << ByteBuilder().i32(1000).raw("abc").bytes();
    }

    void badValuesAreReadErrors()
    {
        QFETCH(QByteArray, bytes);
        // Every row must make ReadNetSettings yield a result that tests false.
        QVERIFY(!lw::ReadNetSettings(bytes, OwnOptions()));
    }

    void writtenFileHasEverySectionInItsPlace()
    {
        lw::NetzUebungSettings s;
        s.header = u"H"_s;
        s.initiatorComputer = u"PC1"_s;
        s.options = OwnOptions();
        s.options.RiFaRueckmeldung = 1;
        s.options.ZeitLimitSekunden = 90;
        const QByteArray bytes = lw::WriteNetSettings(s);
        ByteBuilder b;
        // For these options the writer announces all four sections. The grade and point limits are
        // framed by 1.0/0.0 and 0.0/1.0, as in the helpers above.
        b.str("H").str("NoteMinQuote|PunkteMinQuote|BewertSkala|AnzZeichenVorgeben").str("PC1");
        b.i32(1).i32(0).i32(0).i32(1).i32(1).i32(0).i32(0).i32(90);
        GradeLimits(b, {0.9, 0.8, 0.7, 0.6, 0.5});
        b.f64(0.0);
        for (const double v : s.options.PunkteMinQuote)
            b.f64(v);
        b.f64(1.0);
        b.i32(2).i32(1);
        // Comparing spaced hex strings makes a mismatch show the byte where the two layouts part.
        QCOMPARE(bytes.toHex(' '), b.bytes().toHex(' '));
        // Reading back into default options must give options equal to those written, so the file
        // alone carries them.
        const auto back = lw::ReadNetSettings(bytes, lw::ExerciseOptions{});
        QVERIFY(back);
        QCOMPARE(back->options, s.options);
    }

    void addressesTravelInTheHeader()
    {
        // The header built from two addresses gives them back in the same order.
        const QString header = lw::NetSettingsHeader({u"10.0.0.5"_s, u"192.168.1.7"_s});
        QCOMPARE(lw::AddressesInHeader(header), (QStringList{u"10.0.0.5"_s, u"192.168.1.7"_s}));
        QCOMPARE(lw::AddressesInHeader(lw::NetSettingsHeader({})), QStringList());
        // A header not made by NetSettingsHeader carries no addresses.
        QCOMPARE(lw::AddressesInHeader(u"fremder Kopf"_s), QStringList());
        QStringList many;
        for (int i = 0; i < 100; ++i)
            many.append(u"10.0.0.%1"_s.arg(i));
        // A header with 100 addresses after the marker yields only 16 of them.
        QCOMPARE(lw::AddressesInHeader(u"x Adressen="_s + many.join(u',')).size(), 16);
    }
};

QTEST_GUILESS_MAIN(TstNetSettingsFile)
#include "tst_netsettingsfile.moc"
