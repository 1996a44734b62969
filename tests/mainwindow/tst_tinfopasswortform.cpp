// The link password dialog: its words, a masked entry that starts empty and focused at
// every showing, OK and Abbrechen - and a wrong entry reported by the click that asked.
#include "document/document.h"
#include "mainwindow/queryfields.h"
#include "mainwindow/ui/tinfopasswortform.h"
#include "page/viewstate.h"
#include "recordingshell.h"
#include "scriptedrandom.h"
#include "support/recordingmessages.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Types into the dialog once it is up and presses one of its buttons (or Return).
void answerLater(lw::TInfoPasswortForm& form, const QString& entry, QPushButton* button)
{
    // The zero-delay timer fires only once control is back in an event loop, and the test expects
    // that to happen while the following Ask has the dialog on screen. So answerLater must come
    // before that Ask, and the form must outlive the queued call.
    QTimer::singleShot(0, &form, [&form, entry, button] {
        // A failing QVERIFY here returns only from the lambda, but the failure is still recorded
        // for the running test.
        QVERIFY(form.isVisible());
        QTest::keyClicks(form.passwortEdit(), entry);
        // A null button means Return, which the tests expect to reach the default OK button.
        if (button)
            button->click();
        else
            QTest::keyClick(form.passwortEdit(), Qt::Key_Return);
    });
}

// The main window's side of a click, with the real dialog.
class DialogHost final : public lw::QueryFieldHost {
public:
    // The host holds the form by reference, so the form has to outlive it; the local order in the
    // test gives that.
    explicit DialogHost(lw::TInfoPasswortForm& form)
        : m_form(form)
    {}
    // Texts of the info points the click logic let through; it stays empty while a password is
    // refused.
    QStringList shown;

    // The click logic's password question is answered by the real dialog: the typed text on OK,
    // nullopt on Abbrechen.
    std::optional<QString> askLinkPassword() override { return m_form.Ask(); }
    void showInfoPoint(const lw::ObjDataTyp& point) override { shown.append(point.Text); }
    // The remaining hooks are not used by these tests and do nothing.
    void openDocumentLink(const QString&) override {}
    lw::LinkFolders linkFolders() const override { return {}; }
    void partialRedraw() override {}

private:
    lw::TInfoPasswortForm& m_form;
};

} // namespace

class TestTInfoPasswortForm : public QObject {
    Q_OBJECT

private slots:
    void wordsAndLayout();
    void entryIsMaskedEmptiedAndFocusedAtEveryShowing();
    void okGivesTheEntryAndAbbrechenNothing();
    void wrongEntryIsReportedAndAskedAgainNextTime();
};

void TestTInfoPasswortForm::wordsAndLayout()
{
    lw::TInfoPasswortForm form;
    QCOMPARE(form.windowTitle(), u"Bitte Passwort eingeben"_s);
    QCOMPARE(form.infolab()->text(), u"Diese Verknüpfung ist passwort-geschützt. Um den Inhalt "
                                     "anzusehen, wird das Passwort benötigt."_s);
    // The info text must sit inside a group box, not directly on the dialog.
    QVERIFY(qobject_cast<QGroupBox*>(form.infolab()->parentWidget()));
    QCOMPARE(form.passwortEdit()->objectName(), u"PasswortEdit"_s);
    const auto labels = form.findChildren<QLabel*>();
    // The field label is found by its buddy rather than by its text, so that its text can then be
    // checked; its ampersand makes Alt+P move focus to the entry.
    const auto feld = std::find_if(labels.begin(), labels.end(), [&form](QLabel* l) {
        return l->buddy() == form.passwortEdit();
    });
    QVERIFY(feld != labels.end());
    QCOMPARE((*feld)->text(), u"&Passwort:"_s);
    QCOMPARE(form.okButton()->text(), u"OK"_s);
    // Being the default button is what lets Return in the entry press OK, as
    // okGivesTheEntryAndAbbrechenNothing checks.
    QVERIFY(form.okButton()->isDefault());
    QCOMPARE(form.cancelButton()->text(), u"Abbrechen"_s);
}

void TestTInfoPasswortForm::entryIsMaskedEmptiedAndFocusedAtEveryShowing()
{
    lw::TInfoPasswortForm form;
    // Two rounds: the text typed during the first showing must be gone, and the focus back in the
    // entry, at the second.
    for (int showing = 0; showing < 2; ++showing) {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.passwortEdit()->text(), QString());
        QCOMPARE(form.focusWidget(), form.passwortEdit());
        QTest::keyClicks(form.passwortEdit(), u"abc"_s);
        QCOMPARE(form.password(), u"abc"_s);
        // The field shows one asterisk per character, while password() returns the plain text.
        QCOMPARE(form.passwortEdit()->displayText(), u"***"_s);
        form.hide();
    }
}

void TestTInfoPasswortForm::okGivesTheEntryAndAbbrechenNothing()
{
    lw::TInfoPasswortForm form;
    answerLater(form, u"Sesam"_s, form.okButton());
    QCOMPARE(form.Ask(), std::optional<QString>(u"Sesam"_s));
    // Return presses the default button.
    answerLater(form, u"Sesam 2"_s, nullptr);
    QCOMPARE(form.Ask(), std::optional<QString>(u"Sesam 2"_s));
    answerLater(form, u"Sesam"_s, form.cancelButton());
    // Abbrechen gives nullopt even though text was typed first.
    QCOMPARE(form.Ask(), std::nullopt);
}

void TestTInfoPasswortForm::wrongEntryIsReportedAndAskedAgainNextTime()
{
    lw::TInfoPasswortForm form;
    DialogHost host(form);
    lwtest::RecordingMessages messages;
    lwtest::RecordingShell shell;
    lwtest::ScriptedRandom random;
    // The click logic reaches the real dialog through the host, while messages, shell calls and
    // random numbers go to the test helpers.
    lw::QueryFieldClicks clicks(messages, shell, random, host);
    lw::ObjDataTyp point;
    point.Typ = lw::kTypInfopunkt;
    point.Text = u"Geheimes Wissen"_s;
    // The test relies on the entry having to match BildKenn exactly, case included: "sesam" is
    // refused below and "Sesam" accepted.
    point.BildKenn = u"Sesam"_s;

    answerLater(form, u"sesam"_s, form.okButton());
    // A wrong entry refuses the click, reports exactly one error and shows nothing.
    QCOMPARE(clicks.OpenInfoPoint(point), lw::ClickEffect::Refused);
    QCOMPARE(messages.errors(), QStringList{u"Das Passwort ist falsch."_s});
    QVERIFY(host.shown.isEmpty());

    // Cleared so that the last check covers only the two accepted clicks.
    messages.clear();
    answerLater(form, u"Sesam"_s, form.okButton());
    QCOMPARE(clicks.OpenInfoPoint(point), lw::ClickEffect::InfoPoint);
    // The dialog does not remember the right entry: the next use starts empty again.
    answerLater(form, u"Sesam"_s, form.okButton());
    QCOMPARE(clicks.OpenInfoPoint(point), lw::ClickEffect::InfoPoint);
    QCOMPARE(host.shown, (QStringList{u"Geheimes Wissen"_s, u"Geheimes Wissen"_s}));
    // Neither accepted click posts any message at all.
    QVERIFY(messages.entries.isEmpty());
}

QTEST_MAIN(TestTInfoPasswortForm)
#include "tst_tinfopasswortform.moc"
