// Qt's own windows and buttons speak German in the program, whatever the desktop's
// language: the question boxes of the message port and the file dialog.
#include "platform/ui/germantexts.h"
#include "platform/ui/qtmessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Collects the texts of the visible buttons with the & mnemonic markers removed. The list is
// sorted so the expected lists don't depend on layout order.
QStringList buttonTexts(const QWidget* window)
{
    QStringList texts;
    const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
    for (const QAbstractButton* b : buttons)
        if (b->isVisible())
            texts.append(b->text().remove(u'&'));
    texts.sort();
    return texts;
}

// Labels are taken whether visible or not and left unsorted, because the checks only use contains.
QStringList labelTexts(const QWidget* window)
{
    QStringList texts;
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    for (const QLabel* l : labels)
        texts.append(l->text().remove(u'&'));
    return texts;
}

} // namespace

class TestGermanTexts : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every other slot. With the default locale set to English, any German text
    // must come from UseGermanTexts and not from the desktop.
    void initTestCase()
    {
        // As the program does at start, on a desktop set to English.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(lw::UseGermanTexts(*qApp));
    }

    void questionBoxesAnswerInGerman_data()
    {
        QTest::addColumn<bool>("withCancel");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("Yes/No") << false << QStringList{u"Ja"_s, u"Nein"_s};
        // The expected buttons are in alphabetical order to match the sorting in buttonTexts.
        QTest::newRow("Yes/No/Cancel") << true << QStringList{u"Abbrechen"_s, u"Ja"_s, u"Nein"_s};
    }

    void questionBoxesAnswerInGerman()
    {
        QFETCH(bool, withCancel);
        QFETCH(QStringList, buttons);
        lw::QtMessages messages;
        QStringList shown;
        // ask blocks in the box's own event loop, so this zero-delay timer fires while the box is
        // open. If no modal box is found, shown stays empty and the comparison fails.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = buttonTexts(box);
            // Clicking No closes the box, which lets ask return with the No answer.
            box->button(QMessageBox::No)->click();
        });
        const auto answer = messages.ask(u"Aktuelles Dokument speichern?"_s,
                                         withCancel ? lw::Messages::Buttons::YesNoCancel
                                                    : lw::Messages::Buttons::YesNo);
        QCOMPARE(shown, buttons);
        QCOMPARE(answer, lw::Messages::Answer::No);
    }

    void fileDialogInGerman()
    {
        QFileDialog dialog(nullptr, u"Dokument öffnen"_s);
        // The non-native dialog is built from Qt widgets, so findChildren can reach its labels and
        // buttons.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QStringList labels = labelTexts(&dialog);
        QVERIFY2(labels.contains(u"Suchen in:"_s), qPrintable(labels.join(u" | "_s)));
        QVERIFY2(labels.contains(u"Dateiname:"_s), qPrintable(labels.join(u" | "_s)));
        QVERIFY(buttonTexts(&dialog).contains(u"Abbrechen"_s));
    }

    void datesAndNumberFieldsFollowGerman()
    {
        // This passes only if UseGermanTexts replaced the English default set in initTestCase: a
        // comma as the decimal point, and short dates with the day before the month, dots as
        // separators and a two-digit year.
        QCOMPARE(QLocale().decimalPoint(), u","_s);
        QCOMPARE(QLocale().toString(QDate(2024, 3, 5), QLocale::ShortFormat), u"05.03.24"_s);
    }
};

QTEST_MAIN(TestGermanTexts)
#include "tst_germantexts.moc"
