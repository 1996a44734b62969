// Uploading the open document from the real main window: a picture password guards the
// preview the upload makes of the page, as it guards the clipboard. A cancelled
// password sends nothing at all; the right one (after a wrong one) lets the upload
// dialog show its preview.
#include "../editors/authoringwindow.h"
#include "common/passwordscript.h"
#include "exchange/ui/exchangecommands.h"
#include "exchange/ui/ttauschboersehochladenform.h"
#include "scriptedserver.h"

#include <QLabel>
#include <QPushButton>
#include <QTcpSocket>
#include <QtTest>

namespace {

const QString kAbbrechen = lwtest::kPasswortAbbrechen;

// Answers every request with a small category list and records the actions asked for.
lwtest::ScriptedServer::Responder categories(QList<QByteArray>& aktionen)
{
    return [&aktionen](QTcpSocket* socket, const QByteArray& request) {
        aktionen.append(lwtest::formFieldValue(request, "aktion"));
        socket->write(lwtest::ScriptedServer::answer("ok\n1\tMathematik\t-1\t1\t0\n"));
        socket->disconnectFromHost();
    };
}

} // namespace

class TestExchangeUpload : public QObject {
    Q_OBJECT

private slots:
    void previewNeedsThePicturePassword_data();
    void previewNeedsThePicturePassword();
};

void TestExchangeUpload::previewNeedsThePicturePassword_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("dialogShown");
    QTest::newRow("no password") << QString() << QStringList() << true;
    QTest::newRow("cancelled") << QStringLiteral("geheim") << QStringList{kAbbrechen} << false;
    QTest::newRow("wrong, then cancelled")
        << QStringLiteral("geheim") << QStringList{QStringLiteral("falsch"), kAbbrechen} << false;
    QTest::newRow("wrong, then right")
        << QStringLiteral("geheim") << QStringList{QStringLiteral("falsch"), QStringLiteral("geheim")}
        << true;
}

void TestExchangeUpload::previewNeedsThePicturePassword()
{
    QFETCH(QString, password);
    QFETCH(QStringList, entries);
    QFETCH(bool, dialogShown);

    QList<QByteArray> aktionen;
    lwtest::ScriptedServer server(categories(aktionen));
    QVERIFY(server.listening());
    lwtest::AuthoringWindow w;
    w.state().settings().TBServerAdresse = server.url();
    const QString path = lwtest::writeDocument(w.inst.path(QStringLiteral("daten/Brüche.lwd")),
                                               QStringLiteral("Brüche"));
    QVERIFY(!path.isEmpty());
    QVERIFY(w.state().OpenDocument(path));
    w.doc().Header.BilderPasswort = password;
    w.doc().Header.PasswortGeprueft = false;
    w.doc().Header.Geaendert = false;

    const auto typed = lwtest::PasswordEntries(entries);
    bool previewShown = false;
    lwtest::ModalScript<lw::TTauschboerseHochladenForm> upload(
        {[&previewShown](lw::TTauschboerseHochladenForm& form) {
            const auto* preview = form.findChild<QLabel*>(QStringLiteral("VorschauImg"));
            previewShown = preview && !preview->pixmap().isNull();
            form.reject();
        }});

    w.form->exchange()->AktuellesDokumenthochladen1Click();

    QCOMPARE(typed->played, entries.size());
    QCOMPARE(typed->unexpected, 0);
    QCOMPARE(upload.played, dialogShown ? 1 : 0);
    QCOMPARE(previewShown, dialogShown);
    // Cancelled: not even the categories were asked for. Nothing is uploaded either way,
    // since the upload dialog was cancelled.
    QCOMPARE(aktionen, dialogShown ? QList<QByteArray>{"getkateg"} : QList<QByteArray>());
    QCOMPARE(w.doc().Header.PasswortGeprueft, dialogShown && !password.isEmpty());
    QCOMPARE(w.messages.errors(),
             QStringList(entries.count(QStringLiteral("falsch")),
                         QStringLiteral("Das Passwort ist falsch.")));
}

QTEST_MAIN(TestExchangeUpload)
#include "tst_exchangeupload.moc"
