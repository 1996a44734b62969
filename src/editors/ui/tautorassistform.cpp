/*
 * Builds the author assistant's tool window from two constant tables: the five step titles and the
 * twelve buttons, grouped by step. Buttons marked half are paired two to a row, and the rest span
 * the full width. Each button looks up and triggers the main window's action of the same name when
 * clicked. The one button with no command instead pops up the new-document menu. UpdateHints later
 * copies the actions' shortcuts into tooltips and shows or hides the buttons that depend on a
 * command existing. Show and hide events are passed on through visibilityChanged.
 */
#include "editors/ui/tautorassistform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "editors/shortcuthint.h"
#include "mainwindow/ui/tform1.h"

#include <QAction>
#include <QGridLayout>
#include <algorithm>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

// The buttons and the main-window command each one runs.
struct AssistKnopf {
    // The index into kSchritte of the step whose title heads this button.
    int step;
    const char* name;
    QString caption;
    const char* command; // object name of the main window's action; empty: own handling
    bool half;           // two in a row
};

// The step titles in order; the steps in kKnoepfe are indices into this array.
const std::array<QString, 5> kSchritte{u"1. Dokumententyp wählen"_s, u"2. Basisbild einfügen?"_s,
                                       u"3. Inhalt nachbearbeiten?"_s, u"4. Titel eingeben"_s,
                                       u"5. Dokument speichern"_s};

// The order matters: the buttons of one step must be consecutive, because a title row is inserted
// every time step changes. Half buttons are placed in pairs.
const std::array<AssistKnopf, 12> kKnoepfe{{
    {0, "NeuAnlegenBtn", u"Neues Dokument anlegen..."_s, "", false},
    {1, "AusDateiBtn", u"aus Datei..."_s, "BasisbildAusDatei1", true},
    {1, "AusZwablBtn", u"aus Zw.abl."_s, "BasisbildAusZwischenablage1", true},
    {1, "LoeschenBtn", u"Löschen"_s, "BasisbildLoeschen1", true},
    {1, "InZwablBtn", u"in Zw.abl. kop."_s, "BasisbildKopieren1", true},
    {1, "GroesseBtn", u"Größe, Ausrichtung, Deckkraft..."_s, "BasisbildGroesse1", false},
    {2, "DokBearbeitenBtn", u"Dokument bearbeiten..."_s, "InhalteBearbeiten1", false},
    {2, "ObjekteditorBtn", u"Objekteditor..."_s, "BeschriftungEdit", false},
    {2, "BildergalerieBtn", u"Bildergalerie..."_s, "Bildergalerie1", false},
    {3, "DokEigenschaftenBtn", u"Dokumenteigenschaften..."_s, "Dokumenteigenschaften1", false},
    {4, "SpeichernBtn", u"Speichern"_s, "Speichern1", true},
    {4, "SpeichernUnterBtn", u"Speich. unter"_s, "SpeichernUnter1", true},
}};

} // namespace

TAutorAssistForm::TAutorAssistForm(TForm1& form)
    : QWidget(&form, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint)
    , m_form(form)
    , m_neu(new QMenu(this))
{
    setObjectName(u"AutorAssistForm"_s);
    setWindowTitle(u"Autorenassistent"_s);
    m_neu->setObjectName(u"NeuPopupMenu"_s);
    setFixedSize(kBreite, kHoehe);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);
    // The step titles in bold, small enough that the longest fits the window's width.
    QFont titleFont = font();
    titleFont.setBold(true);
    // Measures the longest title at titleFont's current size, so each round of the loop below
    // measures again after the font shrinks.
    const auto widest = [&titleFont] {
        int w = 0;
        for (const QString& t : kSchritte)
            w = std::max(w, QFontMetrics(titleFont).horizontalAdvance(t));
        return w;
    };
    // The width of a full-width button, so a title is never wider than the buttons under it.
    constexpr int kTitleRoom = 157;
    // The font shrinks half a point at a time until the longest title fits or the size reaches 6
    // points.
    while (widest() > kTitleRoom && titleFont.pointSizeF() > 6.0)
        titleFont.setPointSizeF(titleFont.pointSizeF() - 0.5);
    int row = 0;
    int step = -1;
    int column = 0;
    // Layout trace for step 1: "aus Datei" goes to row r, column 0; "aus Zw.abl." goes to column 1
    // and ends the row; "Löschen" and "in Zw.abl. kop." fill row r+1; "Größe…" takes row r+2
    // across both columns.
    for (const AssistKnopf& k : kKnoepfe) {
        if (k.step != step) {
            step = k.step;
            auto* title = new QLabel(kSchritte[static_cast<std::size_t>(step)]);
            title->setFont(titleFont);
            // The title spans both columns and resets the pairing, so the step's first half button
            // starts in column 0.
            grid->addWidget(title, row++, 0, 1, 2);
            column = 0;
        }
        TBitBtn2* button = CommandButton(k.caption, QString::fromLatin1(k.name));
        button->setFixedWidth(k.half ? 77 : 157);
        if (k.half) {
            grid->addWidget(button, row, column);
            column = 1 - column;
            if (column == 0)
                ++row;
        } else {
            // A full-width button that follows an unpaired half button moves down to a row of its
            // own.
            if (column == 1)
                ++row;
            column = 0;
            grid->addWidget(button, row++, 0, 1, 2);
        }
        const QString command = QString::fromLatin1(k.command);
        // Only "NeuAnlegenBtn" has an empty command. It opens the new-document menu just below the
        // button.
        if (command.isEmpty()) {
            connect(button, &QPushButton::clicked, this, [this, button] {
                m_neu->popup(button->mapToGlobal(QPoint(0, button->height())));
            });
            continue;
        }
        connect(button, &QPushButton::clicked, this, [this, command] {
            // The action is looked up at click time, not at build time, so actions made after this
            // window still work. A missing or disabled action makes the click do nothing.
            if (QAction* action = m_form.action(command); action && action->isEnabled())
                action->trigger();
        });
    }
    // The stretch on the row after the last button keeps the buttons packed at the top of the
    // fixed-size window.
    grid->setRowStretch(row, 1);
    ApplyDialogLook(this);
}

void TAutorAssistForm::UpdateHints()
{
    for (const AssistKnopf& k : kKnoepfe) {
        const QString command = QString::fromLatin1(k.command);
        // Finds each button by the object name given to CommandButton in the constructor.
        auto* button = findChild<TBitBtn2*>(QString::fromLatin1(k.name));
        if (command.isEmpty() || command == u"Bildergalerie1"_s) {
            // The gallery button shows only once the gallery's command exists.
            button->setVisible(command.isEmpty() || m_form.action(command) != nullptr);
            continue;
        }
        // If a command has no action, the button's tooltip is left as it was.
        if (QAction* action = m_form.action(command))
            button->setToolTip(ShortcutHint(action->shortcut()));
    }
}

void TAutorAssistForm::ShowAtPlace()
{
    // The frame is known only once the window is shown.
    show();
    const QRect main = m_form.frameGeometry();
    // Right-aligned against the main window, e.g. main left 100, width 1000 and own frame width
    // 170 give x = 100 + 1000 − 170 − 4 = 926.
    move(main.left() + main.width() - frameGeometry().width() - 4, main.top() + 250);
    raise();
}

void TAutorAssistForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Emitted after every show, including one through ShowAtPlace, so listeners can follow the
    // window's state.
    emit visibilityChanged(true);
}

void TAutorAssistForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Also emitted when the window is closed with its title-bar button, since closing hides it.
    emit visibilityChanged(false);
}

} // namespace lw
