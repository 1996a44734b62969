// The exchange's windows against a small scripted exchange on loopback: browsing with
// filters, details and preview, the category actions and their refusals, the upload
// dialog's checks, the access dialog and the update notice.
#include "exchange/exchangetexts.h"
#include "exchange/ui/exchangesession.h"
#include "exchange/ui/ttauschboerseauswahlform.h"
#include "exchange/ui/ttauschboerseeditkategform.h"
#include "exchange/ui/ttauschboersehochladenform.h"
#include "exchange/ui/ttauschboerseneuekategform.h"
#include "exchange/ui/ttauschboersezugangform.h"
#include "exchange/ui/tupdatevorhandenform.h"
#include "mainwindow/programsettings.h"
#include "platform/qthttpclient.h"
#include "platform/shell.h"
#include "support/recordingmessages.h"
#include "scriptedserver.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpSocket>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace lw;
using lwtest::ScriptedServer;

namespace {

// Records every target the session asks to open instead of starting another program, and reports
// success.
class NoShell final : public Shell {
public:
    QStringList opened;
    bool open(const QString& target) override
    {
        opened.append(target);
        return true;
    }
};

// Encodes an 8 by 6 blue image as PNG bytes, a small answer that gives the details pane a preview
// to show.
QByteArray smallPng()
{
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// A tiny exchange: fixed categories and documents; answers by "aktion" and records
// what it was asked.
class MiniExchange {
public:
    // Fields are id, name, parent, count and rights: Mathematik totals 3 (1+2+0), Algebra 2, and
    // Deutsch with its empty child totals 0. Every category but Mathematik has rights 1 or 3.
    QByteArray kategorien = "ok\n"
                            "1\tMathematik\t-1\t1\t0\n"
                            "2\tAlgebra\t1\t2\t3\n"
                            "3\tLeer\t2\t0\t3\n"
                            "4\tDeutsch\t-1\t0\t1\n"
                            "5\tUnter\t4\t0\t3\n";
    // The aktion field of each request, in the order received, so tests can check which calls came
    // last.
    QList<QByteArray> aktionen;

    // Unknown actions get a bare "ok". Document 8 is the one with an empty title and the last
    // field 1, document 7 the one with a 2097152-byte file; only 7 has a preview, and the
    // own-category check always answers "nein".
    ScriptedServer::Responder responder()
    {
        return [this](QTcpSocket* socket, const QByteArray& request) {
            const QByteArray aktion = lwtest::formFieldValue(request, "aktion");
            aktionen.append(aktion);
            QByteArray body = "ok\n";
            if (aktion == "getkateg")
                body = kategorien;
            else if (aktion == "getlwdliste")
                body = "ok\n7\tBr\xc3\xbc" "che\t0\n8\t\t1\n";
            else if (aktion == "getlwdinfo")
                body = lwtest::formFieldValue(request, "lwdid") == "8"
                           ? QByteArray("ok\n8\t\t\tFrau M.\tf.lwd\t1000\t01.01.2026\t2\t,5,\t,4,\t1\n")
                           : QByteArray("ok\n7\tBr\xc3\xbc" "che\tAufgaben\t\tb.lwd\t2097152\t"
                                        "02.01.2026\t2\t,5,6,\t,1,\t0\n");
            else if (aktion == "getlwdvorschaubild")
                body = lwtest::formFieldValue(request, "lwdid") == "7" ? smallPng() : QByteArray();
            else if (aktion == "lwdcheckeigenkateg")
                body = "nein\n";
            // The connection is closed after each answer; disconnectFromHost first writes what is
            // still buffered.
            socket->write(ScriptedServer::answer(body));
            socket->disconnectFromHost();
        };
    }
};

// Members are built in declaration order: the server needs the exchange's responder, and the
// session takes the client, messages, shell and settings declared above it. The server address and
// access code go into settings in the constructor body, after every member exists.
struct Fixture {
    MiniExchange exchange;
    ScriptedServer server{exchange.responder()};
    QtHttpClient http;
    lwtest::RecordingMessages messages;
    NoShell shell;
    ProgramSettings settings;
    ExchangeSession session{http, messages, shell, settings};

    Fixture()
    {
        settings.TBServerAdresse = server.url();
        settings.TBZugangscode = QStringLiteral("CODE");
    }
};

// Matches by prefix because captions carry totals and "(*)"; returns the first match in the
// iterator's depth-first order, or null.
QTreeWidgetItem* itemWithText(QTreeWidget* tree, const QString& prefix)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0).startsWith(prefix))
            return *it;
    return nullptr;
}

// Runs f once the dialog's own event loop is running.
void whenShown(const std::function<void()>& f)
{
    QTimer::singleShot(0, f);
}

} // namespace

class TestExchangeDialogs : public QObject {
    Q_OBJECT

private slots:
    void browseListsDetailsAndPreview();
    void browseFiltersAndNothingChosen();
    void categoryEditRefusals_data();
    void categoryEditRefusals();
    void categoryMoveIsSent();
    void foreignCategoryAsksTheServer();
    void uploadChecksCollectMessages();
    void uploadEditModeFillsTheFields();
    void newCategoryNeedsAName();
    void accessDialog();
    void largeExchangeOpensAndLists();
    void updateDialogFlagFollowsTheBox_data();
    void updateDialogFlagFollowsTheBox();
};

// The form exists before the categories load and still shows them. Selecting an item sends
// getlwdliste with the subtree's ids and fills the list before setCurrentItem returns, so the last
// recorded request can be read straight away.
void TestExchangeDialogs::browseListsDetailsAndPreview()
{
    Fixture f;
    TTauschboerseAuswahlForm form(f.session);
    QVERIFY(f.session.LadeKategorien());
    auto* tree = form.findChild<QTreeWidget*>(QStringLiteral("KategBaum"));
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Mathematik (3)"));
    QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("Algebra (*) (2)"));

    tree->setCurrentItem(tree->topLevelItem(0));
    const QByteArray& last = f.server.requests().last();
    QCOMPARE(lwtest::formFieldValue(last, "aktion"), QByteArray("getlwdliste"));
    QCOMPARE(lwtest::formFieldValue(last, "kategliste"), QByteArray("1,2,3"));
    auto* list = form.findChild<QListWidget*>(QStringLiteral("DokListe"));
    QCOMPARE(list->count(), 2);
    QStringList texts{list->item(0)->text(), list->item(1)->text()};
    QCOMPARE(texts, QStringList({QStringLiteral("Brüche"), QStringLiteral("k.A. (*)")}));
    const auto labels = form.findChildren<QLabel*>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel* l) {
        return l->text() == QStringLiteral("Verfügbare &Dokumente (2):");
    }));

    // A foreign document with a preview.
    list->setCurrentItem(list->findItems(QStringLiteral("Brüche"), Qt::MatchExactly).first());
    // Document 7: an empty author reads as k.A., classes 5 and 6 are listed, 2097152 bytes show as
    // 2,0 MB, the PNG sets the preview, and delete stays off for a foreign document.
    auto* detail = form.findChild<QPlainTextEdit*>(QStringLiteral("DokDetail"));
    QVERIFY(detail->toPlainText().contains(QStringLiteral("Autor:          \tk.A.")));
    QVERIFY(detail->toPlainText().contains(QStringLiteral("Klassenstufen:  \tKlasse 5, Klasse 6")));
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("GroesseLabel"))->text(),
             QStringLiteral("Dateigröße: 2,0 MB"));
    QVERIFY(!form.findChild<QLabel*>(QStringLiteral("VorschauImg"))->pixmap().isNull());
    QVERIFY(!form.findChild<QPushButton*>(QStringLiteral("LoeschenBtn"))->isEnabled());

    // An own document without title and without preview.
    list->setCurrentItem(list->findItems(QStringLiteral("k.A. (*)"), Qt::MatchExactly).first());
    // The memo keeps the lines; it gives them back with LF.
    QVERIFY(detail->toPlainText().startsWith(QStringLiteral("Titel:\t\nk.A. (*)\n")));
    // Document 8 is 1000 bytes, below a tenth of a megabyte; its empty preview answer leaves no
    // pixmap, and its last field 1 enables delete.
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("GroesseLabel"))->text(),
             QStringLiteral("Dateigröße: < 0,1 MB"));
    QVERIFY(form.findChild<QLabel*>(QStringLiteral("VorschauImg"))->pixmap().isNull());
    QVERIFY(form.findChild<QPushButton*>(QStringLiteral("LoeschenBtn"))->isEnabled());
    QVERIFY(f.messages.entries.isEmpty());
}

// With no category chosen a filter change sends nothing. Once Algebra is chosen, the Schulart
// change sends its subtree 2,3, school type 4 and class 0, the value left by the earlier choice of
// class index 0.
void TestExchangeDialogs::browseFiltersAndNothingChosen()
{
    Fixture f;
    TTauschboerseAuswahlForm form(f.session);
    QVERIFY(f.session.LadeKategorien());
    auto* tree = form.findChild<QTreeWidget*>(QStringLiteral("KategBaum"));
    const qsizetype before = f.server.requests().size();
    form.findChild<QComboBox*>(QStringLiteral("KlasseComboBox"))->setCurrentIndex(0);
    QCOMPARE(f.server.requests().size(), before); // no category chosen: nothing asked

    tree->setCurrentItem(itemWithText(tree, QStringLiteral("Algebra")));
    auto* schulart = form.findChild<QComboBox*>(QStringLiteral("SchulartComboBox"));
    QCOMPARE(schulart->itemText(0), QStringLiteral("(alle)"));
    schulart->setCurrentIndex(schulart->findText(QStringLiteral("Gymnasium")));
    const QByteArray& last = f.server.requests().last();
    QCOMPARE(lwtest::formFieldValue(last, "kategliste"), QByteArray("2,3"));
    QCOMPARE(lwtest::formFieldValue(last, "schulart"), QByteArray("4"));
    QCOMPARE(lwtest::formFieldValue(last, "klasse"), QByteArray("0"));

    // Each of the three document buttons refuses with the same message when no document is
    // selected, and OK must not accept the dialog.
    form.OkBtnClick();
    form.LoeschenBtnClick();
    form.AendernBtnClick();
    QCOMPARE(f.messages.texts(), QStringList(3, QStringLiteral("Kein Dokument ausgewählt.")));
    QVERIFY(!form.isVisible() || form.result() != QDialog::Accepted);
    tree->setCurrentItem(nullptr);
    f.messages.clear();
    form.KategBearbeitenBtnClick();
    QCOMPARE(f.messages.texts(), QStringList({QStringLiteral("Kein Fach/Kategorie ausgewählt.")}));
}

// Targets are matched as prefixes of the parent list's text, whose "- " marks give depth. Leer
// lies below Algebra, and Deutsch is refused although its only child Unter holds nothing.
void TestExchangeDialogs::categoryEditRefusals_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("aktion");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    const QString intoItself = QStringLiteral(
        "Die Kategorie kann nicht in sich selbst oder in eine ihrer eigenen Unterkategorien "
        "verschoben werden.");
    const QString notEmpty = QStringLiteral(
        "Die Kategorie ist nicht leer und kann deshalb nicht gelöscht werden.\r\nEine Kategorie "
        "kann nur gelöscht werden, wenn Sie weder Dokumente noch Unterkategorien enthält.");
    using A = TTauschboerseEditKategForm::Aktion;
    QTest::newRow("move below itself") << "Algebra" << int(A::Verschieben) << "- - Leer" << intoItself;
    QTest::newRow("move onto itself") << "Algebra" << int(A::Verschieben) << "- Algebra" << intoItself;
    QTest::newRow("delete with documents") << "Algebra" << int(A::Loeschen) << "" << notEmpty;
    QTest::newRow("delete with only an empty subcategory")
        << "Deutsch" << int(A::Loeschen) << "" << notEmpty;
    QTest::newRow("rename to blanks") << "Leer" << int(A::Umbenennen) << "   "
                                      << QStringLiteral("Neuer Name der Kategorie fehlt.");
}

// The node is found by name in the session's tree. Inside the running dialog the action is set and
// accept is tried; a refused accept leaves the dialog visible, and reject then ends Zeige with
// Rejected. No request may follow, since the refusals are decided in the client.
void TestExchangeDialogs::categoryEditRefusals()
{
    QFETCH(QString, category);
    QFETCH(int, aktion);
    QFETCH(QString, target);
    QFETCH(QString, message);
    Fixture f;
    QVERIFY(f.session.LadeKategorien());
    TTauschboerseEditKategForm form(f.session);
    const qsizetype before = f.server.requests().size();
    // The last category with that name wins; the fixture's names are unique.
    int node = -1;
    for (std::size_t i = 0; i < f.session.tree().nodes().size(); ++i)
        if (f.session.tree().nodes()[i].name == category)
            node = int(i);
    QVERIFY(node >= 0);
    bool stayedOpen = false;
    whenShown([&] {
        form.setAktion(TTauschboerseEditKategForm::Aktion(aktion));
        if (aktion == int(TTauschboerseEditKategForm::Aktion::Verschieben)) {
            auto* combo = form.findChild<QComboBox*>(QStringLiteral("OberkategComboBox"));
            const int index = combo->findText(target, Qt::MatchStartsWith);
            // A result above 0 excludes both no match (-1) and the root entry at index 0.
            QVERIFY(index > 0);
            combo->setCurrentIndex(index);
        } else if (aktion == int(TTauschboerseEditKategForm::Aktion::Umbenennen)) {
            form.findChild<QLineEdit*>(QStringLiteral("NameEdit"))->setText(target);
        }
        form.accept();
        stayedOpen = form.isVisible();
        form.reject();
    });
    QCOMPARE(form.Zeige(node), int(QDialog::Rejected));
    QVERIFY(stayedOpen);
    QCOMPARE(f.messages.texts(), QStringList({message}));
    QCOMPARE(f.server.requests().size(), before); // refused before anything was sent
}

// Moves Leer (id 3) to the top level, data -1. setCurrentIndex alone does not emit activated, so
// the signal is sent by hand to make the dialog switch to the move action, which the OK caption
// then shows.
void TestExchangeDialogs::categoryMoveIsSent()
{
    Fixture f;
    QVERIFY(f.session.LadeKategorien());
    TTauschboerseEditKategForm form(f.session);
    const int node = f.session.tree().findId(3);
    auto* ok = form.findChildren<QPushButton*>(QStringLiteral("OKBtn")).value(0);
    QVERIFY(ok != nullptr);
    QString caption;
    whenShown([&] {
        auto* combo = form.findChild<QComboBox*>(QStringLiteral("OberkategComboBox"));
        combo->setCurrentIndex(combo->findData(-1));
        emit combo->activated(combo->currentIndex()); // choosing selects the move
        caption = ok->text();
        form.accept();
    });
    QCOMPARE(form.Zeige(node), int(QDialog::Accepted));
    QCOMPARE(caption, QStringLiteral("Kategorie verschieben"));
    const QList<QByteArray>& aktionen = f.exchange.aktionen;
    // After the move the session reloads the categories, so the move request is second to last and
    // the reload last.
    QCOMPARE(aktionen.mid(aktionen.size() - 2),
             QList<QByteArray>({"kategverschieben", "getkateg"}));
    const QByteArray move = f.server.requests().at(f.server.requests().size() - 2);
    QCOMPARE(lwtest::formFieldValue(move, "kategid"), QByteArray("3"));
    QCOMPARE(lwtest::formFieldValue(move, "oberkateg"), QByteArray("-1"));
}

// editCategory replaces opening the edit dialog so the test sees which node would be edited.
// Deutsch has rights 1, so the server is asked about its subtree 4,5; its "nein" leads to a
// refusal and no edit. Algebra has rights 3 and goes to editCategory by node index.
void TestExchangeDialogs::foreignCategoryAsksTheServer()
{
    Fixture f;
    TTauschboerseAuswahlForm form(f.session);
    int edited = -1;
    form.editCategory = [&](int node) { edited = node; };
    QVERIFY(f.session.LadeKategorien());
    auto* tree = form.findChild<QTreeWidget*>(QStringLiteral("KategBaum"));
    tree->setCurrentItem(itemWithText(tree, QStringLiteral("Deutsch"))); // rights 1
    f.messages.clear();
    form.KategBearbeitenBtnClick();
    QCOMPARE(f.exchange.aktionen.last(), QByteArray("lwdcheckeigenkateg"));
    QCOMPARE(lwtest::formFieldValue(f.server.requests().last(), "kategliste"), QByteArray("4,5"));
    QCOMPARE(edited, -1);
    QCOMPARE(f.messages.texts().size(), 1);
    QVERIFY(f.messages.texts().first().startsWith(
        QStringLiteral("Sie können diese Kategorie nicht bearbeiten. \r\n")));

    tree->setCurrentItem(itemWithText(tree, QStringLiteral("Algebra"))); // rights 3
    form.KategBearbeitenBtnClick();
    QCOMPARE(edited, f.session.tree().findId(2));
}

// OK starts disabled and is on once all three Zusage boxes are ticked. A blank title makes accept
// show one message that lists every missing entry, each ended by CR LF.
void TestExchangeDialogs::uploadChecksCollectMessages()
{
    Fixture f;
    QVERIFY(f.session.LadeKategorien());
    TTauschboerseHochladenForm form(f.session);
    std::optional<TBDokAngaben> result;
    bool okEnabledAtStart = true;
    QStringList shown;
    whenShown([&] {
        auto* ok = form.findChild<QPushButton*>(QStringLiteral("OKBtn"));
        okEnabledAtStart = ok->isEnabled();
        for (int i = 1; i <= 3; ++i)
            form.findChild<QCheckBox*>(QStringLiteral("ZusageCheckBox%1").arg(i))->setChecked(true);
        QVERIFY(ok->isEnabled());
        form.findChild<QLineEdit*>(QStringLiteral("TitelEdit1"))->setText(QStringLiteral("  "));
        form.accept();
        shown = f.messages.texts();
        // The second accept uses a trimmed title, Leer as category (id 3), class items 6 and 4 and
        // school type item 3; the result lists classes in list order, 5 then 7, though item 6 was
        // picked first.
        form.findChild<QLineEdit*>(QStringLiteral("TitelEdit1"))->setText(QStringLiteral(" Brüche "));
        auto* tree = form.findChild<QTreeWidget*>(QStringLiteral("KategBaum"));
        tree->setCurrentItem(itemWithText(tree, QStringLiteral("Leer")));
        auto* klassen = form.findChild<QListWidget*>(QStringLiteral("KlasseListBox"));
        klassen->item(6)->setSelected(true);
        klassen->item(4)->setSelected(true);
        form.findChild<QListWidget*>(QStringLiteral("SchulartListBox"))->item(3)->setSelected(true);
        form.accept();
    });
    result = form.ZeigeNeu(QString(), QImage());
    QVERIFY(!okEnabledAtStart);
    QCOMPARE(shown, QStringList({QStringLiteral(
                        "Geben Sie einen Titel für das Dokument ein.\r\n"
                        "Wählen Sie ein Fach/Kategorie aus.\r\n"
                        "Wählen Sie mindestens eine Klassenstufe aus.\r\n"
                        "Wählen Sie mindestens eine Schulart aus.\r\n")}));
    QVERIFY(result.has_value());
    QCOMPARE(result->titel, QStringLiteral("Brüche"));
    QCOMPARE(result->kategorie, 3);
    QCOMPARE(result->klassen, QStringLiteral("5,7"));
    QCOMPARE(result->schularten, QStringLiteral("4"));
}

// In edit mode the title and button change, an author of "k.A." shows as an empty field, category
// 5 is selected in the tree, the two classes from ",2,13," are ticked, and the result keeps id 8
// and drops the outer commas.
void TestExchangeDialogs::uploadEditModeFillsTheFields()
{
    Fixture f;
    QVERIFY(f.session.LadeKategorien());
    TTauschboerseHochladenForm form(f.session);
    TBDokDetails d;
    d.id = 8;
    d.titel = QStringLiteral("Brüche");
    d.autor = QStringLiteral("k.A.");
    d.beschreibung = QStringLiteral("Viele");
    d.kategorie = 5;
    d.klassen = QStringLiteral(",2,13,");
    d.schularten = QStringLiteral(",1,");
    QString title, button, author, category;
    int ticked = 0;
    whenShown([&] {
        title = form.windowTitle();
        button = form.findChild<QPushButton*>(QStringLiteral("OKBtn"))->text();
        author = form.findChild<QLineEdit*>(QStringLiteral("AutorEdit1"))->text();
        category = form.findChild<QTreeWidget*>(QStringLiteral("KategBaum"))->currentItem()->text(0);
        ticked = int(form.findChild<QListWidget*>(QStringLiteral("KlasseListBox"))->selectedItems().size());
        form.accept();
    });
    const auto result = form.ZeigeAendern(d, QImage());
    QCOMPARE(title, QStringLiteral("Angaben zum Dokument ändern"));
    QCOMPARE(button, QStringLiteral("Angaben speichern"));
    QCOMPARE(author, QString());
    QCOMPARE(category, QStringLiteral("Unter (*) (0)"));
    QCOMPARE(ticked, 2);
    QVERIFY(result.has_value());
    QCOMPARE(result->id, 8);
    QCOMPARE(result->klassen, QStringLiteral("2,13"));
    QCOMPARE(result->kategorie, 5);
}

// The parent list shows the root entry, then every category indented by depth. The first accept
// with no name is refused and keeps the dialog open; the second creates "Physik" below id 4, after
// which the session reloads the categories.
void TestExchangeDialogs::newCategoryNeedsAName()
{
    Fixture f;
    QVERIFY(f.session.LadeKategorien());
    TTauschboerseNeueKategForm form(f.session);
    QStringList parents;
    whenShown([&] {
        auto* combo = form.findChild<QComboBox*>(QStringLiteral("OberkategComboBox"));
        for (int i = 0; i < combo->count(); ++i)
            parents.append(combo->itemText(i));
        form.accept();
        QVERIFY(form.isVisible());
        form.findChild<QLineEdit*>(QStringLiteral("NameEdit"))->setText(QStringLiteral(" Physik "));
        combo->setCurrentIndex(combo->findData(4));
        form.accept();
    });
    QCOMPARE(form.Zeige(), int(QDialog::Accepted));
    QCOMPARE(parents, QStringList({QStringLiteral("(Hauptkategorie)"), QStringLiteral("Mathematik (3)"),
                                   QStringLiteral("- Algebra (*) (2)"), QStringLiteral("- - Leer (*) (0)"),
                                   QStringLiteral("Deutsch (*) (0)"), QStringLiteral("- Unter (*) (0)")}));
    QCOMPARE(f.messages.texts(), QStringList({QStringLiteral("Name der neuen Kategorie fehlt.")}));
    const QByteArray create = f.server.requests().at(f.server.requests().size() - 2);
    QCOMPARE(lwtest::formFieldValue(create, "aktion"), QByteArray("createkateg"));
    QCOMPARE(lwtest::formFieldValue(create, "kategname"), QByteArray("Physik"));
    QCOMPARE(lwtest::formFieldValue(create, "oberkateg"), QByteArray("4"));
    QCOMPARE(f.exchange.aktionen.last(), QByteArray("getkateg"));
}

// The name field comes from settings; the e-mail setting is cleared after the callback is queued
// but before Zeige, so the first accept also finds the e-mail address missing.
void TestExchangeDialogs::accessDialog()
{
    Fixture f;
    f.settings.TBName = QStringLiteral("Alt");
    TTauschboerseZugangForm form(f.session);
    bool okAtStart = true;
    whenShown([&] {
        auto* ok = form.findChild<QPushButton*>(QStringLiteral("OKBtn"));
        okAtStart = ok->isEnabled();
        QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("NameEdit"))->text(), QStringLiteral("Alt"));
        form.findChild<QCheckBox*>(QStringLiteral("AGBCheckBox"))->setChecked(true);
        form.findChild<QLineEdit*>(QStringLiteral("NameEdit"))->setText(QStringLiteral(" "));
        form.findChild<QLineEdit*>(QStringLiteral("ZugangscodeEdit"))->clear();
        form.accept();
        QVERIFY(form.isVisible());
        form.findChild<QLineEdit*>(QStringLiteral("NameEdit"))->setText(QStringLiteral(" Frau M. "));
        form.findChild<QLineEdit*>(QStringLiteral("EmailEdit"))->setText(QStringLiteral("m@schule.example"));
        form.findChild<QLineEdit*>(QStringLiteral("ZugangscodeEdit"))->setText(QStringLiteral("SCHULE-1"));
        form.findChild<QLineEdit*>(QStringLiteral("KennwortEdit"))->setText(QStringLiteral("pw"));
        form.accept();
    });
    f.settings.TBEmail.clear();
    QCOMPARE(form.Zeige(), int(QDialog::Accepted));
    QVERIFY(!okAtStart);
    // All missing entries come in one error text. The second accept stores the trimmed name and
    // new access code, and sends code and password joined by "#" with a user id that starts with
    // the installation prefix.
    QCOMPARE(f.messages.errors(), QStringList({QStringLiteral(
                                      "Name fehlt.\r\nE-Mail-Adresse fehlt.\r\nZugangscode fehlt.\r\n")}));
    QCOMPARE(f.settings.TBName, QStringLiteral("Frau M."));
    QCOMPARE(f.settings.TBZugangscode, QStringLiteral("SCHULE-1"));
    const QByteArray request = f.server.requests().last();
    QCOMPARE(lwtest::formFieldValue(request, "aktion"), QByteArray("createbenutzer"));
    QCOMPARE(lwtest::formFieldValue(request, "name"), QByteArray("Frau M."));
    QCOMPARE(lwtest::formFieldValue(request, "zugangscode"), QByteArray("SCHULE-1#pw"));
    QVERIFY(lwtest::formFieldValue(request, "benutzer").startsWith("LW5-"));
    QVERIFY(f.messages.texts().last().startsWith(
        QStringLiteral("Der Zugang zur Tauschbörse wurde eingerichtet.\r\n")));
}

// Each of ids 21 to 2000 hangs below id/3, which is always a smaller id, so parents arrive before
// children and every category can be placed. The elapsed time is only logged, not checked.
void TestExchangeDialogs::largeExchangeOpensAndLists()
{
    // 2,000 categories under 20 subjects, 5,000 documents in the list of one subject.
    QByteArray kategorien = "ok\n";
    for (int id = 1; id <= 2000; ++id)
        kategorien += QByteArray::number(id) + "\tKategorie " + QByteArray::number(id) + "\t"
                      + QByteArray::number(id <= 20 ? -1 : id / 3) + "\t2\t0\n";
    QByteArray dokumente = "ok\n";
    for (int id = 1; id <= 5000; ++id)
        dokumente += QByteArray::number(id) + "\tDokument " + QByteArray::number(id) + "\t0\n";
    // One responder serves both calls: the category tree for getkateg and the 5000 documents for
    // anything else.
    ScriptedServer server([&](QTcpSocket* socket, const QByteArray& request) {
        const bool tree = lwtest::formFieldValue(request, "aktion") == "getkateg";
        socket->write(ScriptedServer::answer(tree ? kategorien : dokumente));
        socket->disconnectFromHost();
    });
    QtHttpClient http;
    lwtest::RecordingMessages messages;
    NoShell shell;
    ProgramSettings settings;
    settings.TBServerAdresse = server.url();
    ExchangeSession session(http, messages, shell, settings);
    TTauschboerseAuswahlForm form(session);
    auto* tree = form.findChild<QTreeWidget*>(QStringLiteral("KategBaum"));
    auto* list = form.findChild<QListWidget*>(QStringLiteral("DokListe"));

    QElapsedTimer clock;
    clock.start();
    QVERIFY(session.LadeKategorien());
    // topLevelItem(6) is subject 7 when the roots keep the order sent, as the kategliste check
    // below expects.
    tree->setCurrentItem(tree->topLevelItem(6));
    const qint64 elapsed = clock.elapsed();
    qInfo("2,000 categories opened and 5,000 documents listed in %lld ms", elapsed);

    int items = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ++items;
    // 2000 items means no category was dropped and each became one tree item.
    QCOMPARE(items, 2000);
    QCOMPARE(list->count(), 5000);
    QVERIFY(messages.entries.isEmpty());
    // Subject 7 holds 21..23, those hold 63..71, and so on.
    const QByteArray kategliste = lwtest::formFieldValue(server.requests().last(), "kategliste");
    // Depth first from 7, the first child each time is 21, 63, 189, 567 (each three times the one
    // before), so the list opens with that chain and covers well over ten ids.
    QVERIFY(kategliste.startsWith("7,21,63,189,567,"));
    QVERIFY(kategliste.count(',') > 10);
}

// Zeige must return the flag passed in, flipped exactly when the box was clicked, whether the
// dialog closes by its close button or by Escape.
void TestExchangeDialogs::updateDialogFlagFollowsTheBox_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("click");
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("untick, close button") << true << true << false;
    QTest::newRow("untick, Escape") << true << true << true;
    QTest::newRow("tick, Escape") << false << true << true;
    QTest::newRow("leave as is") << true << false << false;
}

// The more-info button is clicked once in every row and must reach the onMehrInfo hook exactly
// once.
void TestExchangeDialogs::updateDialogFlagFollowsTheBox()
{
    QFETCH(bool, before);
    QFETCH(bool, click);
    QFETCH(bool, byEscape);
    TUpdateVorhandenForm form;
    int infos = 0;
    form.onMehrInfo = [&] { ++infos; };
    whenShown([&] {
        form.findChild<QPushButton*>(QStringLiteral("MenrInfoBtn"))->click();
        if (click)
            form.findChild<QCheckBox*>(QStringLiteral("UpdateCheckBox1"))->click();
        if (byEscape)
            QTest::keyClick(&form, Qt::Key_Escape);
        else
            form.findChild<QPushButton*>(QStringLiteral("SchliessenBtn"))->click();
    });
    QCOMPARE(form.Zeige(before), click ? !before : before);
    QCOMPARE(infos, 1);
}

QTEST_MAIN(TestExchangeDialogs)
#include "tst_exchangedialogs.moc"
