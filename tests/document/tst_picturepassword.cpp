// The password that guards a document's pictures: the export check, changing it, and
// taking a pending password over.
#include "document/document.h"
#include "document/picturepassword.h"
#include "support/recordingmessages.h"

#include <QTest>

using namespace Qt::StringLiterals;
using lwtest::RecordingMessages;

namespace {

// Answers the password questions from a script; nullopt stands for "Abbrechen".
class ScriptedEntry final : public lw::PasswordEntry {
public:
    QList<std::optional<QString>> answers;
    QStringList texts; // the dialog text of each question

    std::optional<QString> askPassword(const QString& text) override
    {
        texts.append(text);
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }
};

using Answers = QList<std::optional<QString>>;

} // namespace

Q_DECLARE_METATYPE(Answers)

class TestPicturePassword : public QObject {
    Q_OBJECT

private slots:
    void exportCheck_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("alreadyGiven");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("wrong"); // "Das Passwort ist falsch." shown

        QTest::newRow("no password: nothing asked")
            << QString() << false << Answers{} << true << 0 << 0;
        QTest::newRow("given since reading: nothing asked")
            << u"Geheim"_s << true << Answers{} << true << 0 << 0;
        QTest::newRow("right at once")
            << u"Geheim"_s << false << Answers{u"Geheim"_s} << true << 1 << 0;
        QTest::newRow("wrong case, then right")
            << u"Geheim"_s << false << Answers{u"geheim"_s, u"Geheim"_s} << true << 2 << 1;
        QTest::newRow("cancelled")
            << u"Geheim"_s << false << Answers{std::nullopt} << false << 1 << 0;
        QTest::newRow("wrong, then cancelled")
            << u"Geheim"_s << false << Answers{u"falsch"_s, std::nullopt} << false << 2 << 1;
        QTest::newRow("a trailing blank is wrong")
            << u"Geheim"_s << false << Answers{u"Geheim "_s, std::nullopt} << false << 2 << 1;
    }

    void exportCheck()
    {
        QFETCH(QString, password);
        QFETCH(bool, alreadyGiven);
        QFETCH(Answers, answers);
        QFETCH(bool, allowed);
        QFETCH(int, questions);
        QFETCH(int, wrong);
        lw::HeaderDataTyp header;
        header.BilderPasswort = password;
        header.PasswortGeprueft = alreadyGiven;
        ScriptedEntry entry;
        entry.answers = answers;
        RecordingMessages messages;

        QCOMPARE(lw::CheckPictureExport(header, entry, messages), allowed);
        QCOMPARE(entry.texts.size(), questions);
        for (const QString& text : std::as_const(entry.texts))
            QCOMPARE(text, lw::kBilderPasswortInfo);
        QCOMPARE(messages.errors(), QStringList(wrong, u"Das Passwort ist falsch."_s));
        QCOMPARE(header.PasswortGeprueft, allowed && !password.isEmpty());
        // The check itself never changes the document.
        QCOMPARE(header.BilderPasswort, password);
        QVERIFY(!header.Geaendert);
    }

    void changingAskForTheOldOneFirst()
    {
        lw::HeaderDataTyp header;
        header.BilderPasswort = u"alt"_s;
        ScriptedEntry entry;
        RecordingMessages messages;

        // The old one not given: the change ends, nothing pending.
        entry.answers = {u"falsch"_s, std::nullopt};
        QVERIFY(!lw::ChangePicturePassword(header, entry, messages));
        QCOMPARE(entry.texts, QStringList(2, lw::kBilderPasswortAlt));

        // The old one, then the new one: pending, with the message; the document keeps
        // the old one until the properties are confirmed.
        entry.texts.clear();
        messages.clear();
        entry.answers = {u"alt"_s, u"neu"_s};
        QCOMPARE(lw::ChangePicturePassword(header, entry, messages), std::optional(u"neu"_s));
        QCOMPARE(entry.texts, (QStringList{lw::kBilderPasswortAlt, lw::kBilderPasswortNeu}));
        QCOMPARE(messages.texts(), QStringList{lw::kPasswortGesetztMeldung});
        QCOMPARE(header.BilderPasswort, u"alt"_s);

        // Given once since reading: changing again does not ask for the old one.
        entry.texts.clear();
        entry.answers = {u"noch neuer"_s};
        QCOMPARE(lw::ChangePicturePassword(header, entry, messages),
                 std::optional(u"noch neuer"_s));
        QCOMPARE(entry.texts, QStringList{lw::kBilderPasswortNeu});
    }

    void takingAPendingPasswordOver()
    {
        lw::HeaderDataTyp header;
        header.BilderPasswort = u"alt"_s;
        header.PasswortGeprueft = true;
        QVERIFY(!lw::TakePicturePassword(header, u"alt"_s));
        QVERIFY(header.PasswortGeprueft);
        QVERIFY(!header.Geaendert);

        // A new password has to be given again before the next export.
        QVERIFY(lw::TakePicturePassword(header, u"neu"_s));
        QCOMPARE(header.BilderPasswort, u"neu"_s);
        QVERIFY(header.Geaendert);
        QVERIFY(!header.PasswortGeprueft);
        ScriptedEntry entry;
        RecordingMessages messages;
        QVERIFY(!lw::CheckPictureExport(header, entry, messages));
        QCOMPARE(entry.texts.size(), 1);

        // An empty pending password removes the protection.
        QVERIFY(lw::TakePicturePassword(header, QString()));
        entry.texts.clear();
        QVERIFY(lw::CheckPictureExport(header, entry, messages));
        QVERIFY(entry.texts.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPicturePassword)
#include "tst_picturepassword.moc"
