/*
 * Builds the cluster exercise editor on top of TableEditorForm. It adds a separator-line check box
 * with its colour, and one "Spaltenhintergrund..." button per cluster column, up to five. A column
 * button opens a floating panel with that column's background colour and opacity. The values go
 * back into m_backgrounds when the panel closes, when another column is opened, or when the counts
 * change. loadExtras and storeExtras move the line flag and the backgrounds between the form and a
 * TableEdit. storeExtras includes whatever the open panel currently shows.
 */
#include "editors/ui/tkorbeditform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/tbitbtn2.h"
#include "editors/ui/bildkonfigpanel.h"
#include "editors/ui/cellgrideditor.h"
#include "editors/ui/colourbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

// Also the number of column buttons made, so each visible cluster column has a button.
constexpr int kMostBaskets = 5;
const QString kErinnerung = QStringLiteral(
    "Bitte beachten Sie, dass die Cluster-Übung nicht mit anderen Abfrage-Objekten kombiniert "
    "werden kann (außer Lernansicht).");

} // namespace

TKorbEditForm::TKorbEditForm(Messages& messages, PasswordEntry& passwords, QWidget* parent)
    : TableEditorForm(u"TKorbEditForm"_s, messages, passwords, parent)
    , m_linie(new QCheckBox(u"Trennlinien anzeigen"_s))
{
    setWindowTitle(u"Cluster-Übung bearbeiten"_s);
    m_linie->setObjectName(u"LinieCheck"_s);
    auto* extras = new QHBoxLayout;
    extras->addWidget(m_linie);
    extras->addWidget(m_linienfarbe->label(u"Linienfarbe:"_s));
    extras->addWidget(m_linienfarbe);
    // buildColumnButtons runs before build, so the buttons exist when build is called.
    build({kErinnerung}, u"Max. Objekte pro Cluster:"_s, kZellenZeilen,
          u"Anzahl Cluster (Spalten):"_s, 2, kMostBaskets, extras, buildColumnButtons());
    // The panel is a child of the form but not part of its layout, so it floats over the table
    // where OpenColumnBackground moves it.
    buildColumnPanel();
}

QWidget* TKorbEditForm::buildColumnButtons()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Object names TabSpaltBtn0 to TabSpaltBtn4; each button captures its own column index.
    for (int column = 0; column < kMostBaskets; ++column) {
        TBitBtn2* b = CommandButton(u"Spaltenhintergrund..."_s,
                                    u"TabSpaltBtn%1"_s.arg(column), this);
        connect(b, &QAbstractButton::clicked, this,
                [this, column] { OpenColumnBackground(column); });
        layout->addWidget(b, 1);
        m_columnButtons[std::size_t(column)] = b;
    }
    return row;
}

void TKorbEditForm::buildColumnPanel()
{
    m_columnPanel = new QFrame(this);
    m_columnPanel->setObjectName(u"SpaltHtgdPan"_s);
    m_columnPanel->setFrameShape(QFrame::Panel);
    m_columnPanel->setFrameShadow(QFrame::Raised);
    m_columnPanel->setAutoFillBackground(true);
    m_hintergrund = new ColourButton(u"HintergrundfarbeBtn"_s, m_columnPanel);
    m_deckkraft = new QComboBox(m_columnPanel);
    m_deckkraft->setObjectName(u"DeckkraftCombo"_s);
    m_deckkraft->addItem(u"transparent"_s);
    // The items are index 0 "transparent", indices 1 to 9 for 10% to 90%, and index 10 "deckend",
    // so the index times ten is the opacity in percent.
    for (int percent = 10; percent <= 90; percent += 10)
        m_deckkraft->addItem(u"%1%"_s.arg(percent));
    m_deckkraft->addItem(u"deckend"_s);
    auto* layout = new QGridLayout(m_columnPanel);
    layout->addWidget(m_hintergrund->label(u"Hintergrundfarbe:"_s), 0, 0);
    layout->addWidget(m_hintergrund, 0, 1);
    auto* label = new QLabel(u"Hintergrunddeckkraft:"_s);
    label->setBuddy(m_deckkraft);
    layout->addWidget(label, 1, 0);
    layout->addWidget(m_deckkraft, 1, 1);
    TBitBtn2* close = CommandButton(u"Schließen"_s, u"SpaltSchliessenBtn"_s, m_columnPanel);
    connect(close, &QAbstractButton::clicked, this, [this] { CloseColumnBackground(); });
    layout->addWidget(close, 2, 1);
    // The panel stays hidden until a column button opens it.
    m_columnPanel->hide();
}

void TKorbEditForm::OpenColumnBackground(int column)
{
    // Saves the values of any column already open before the panel switches to the new one.
    CloseColumnBackground();
    // An index outside the backgrounds array leaves the panel closed.
    if (column < 0 || column >= kSpaltenHtgdAnzahl)
        return;
    m_column = column;
    const SpaltenHtgdTyp& b = m_backgrounds[std::size_t(column)];
    m_hintergrund->setColour(b.Farbe);
    // The opacity is rounded down to the list's steps, e.g. 45 gives index 4 ("40%") and is saved
    // back as 40; values of 100 or more show "deckend".
    m_deckkraft->setCurrentIndex(std::clamp(b.Deckkraft / 10, 0, 10));
    m_columnPanel->adjustSize();
    // The min keeps the index inside m_columnButtons.
    QWidget* anchor = m_columnButtons[std::size_t(std::min(column, kMostBaskets - 1))];
    QPoint at = anchor->mapTo(this, QPoint(0, anchor->height()));
    // Keeps the panel inside the form's width; a panel wider than the form sits at x = 0.
    at.setX(std::clamp(at.x(), 0, std::max(0, width() - m_columnPanel->width())));
    m_columnPanel->move(at);
    m_columnPanel->show();
    m_columnPanel->raise();
    m_deckkraft->setFocus();
}

void TKorbEditForm::CloseColumnBackground()
{
    // m_column of −1 means no panel is open, so there is nothing to store.
    if (m_column < 0)
        return;
    SpaltenHtgdTyp& b = m_backgrounds[std::size_t(m_column)];
    b.Farbe = m_hintergrund->colour();
    b.Deckkraft = m_deckkraft->currentIndex() * 10;
    m_column = -1;
    m_columnPanel->hide();
}

void TKorbEditForm::countsChanged()
{
    // Closing the panel saves its values before a column, possibly the open one, becomes hidden.
    TableEditorForm::countsChanged();
    CloseColumnBackground();
    // With 3 clusters, for example, only buttons 0 to 2 stay visible.
    const int columns = ComboCount(m_spalten);
    for (int column = 0; column < kMostBaskets; ++column)
        m_columnButtons[std::size_t(column)]->setVisible(column < columns);
}

void TKorbEditForm::loadExtras(const TableEdit& edit)
{
    m_linie->setChecked(edit.lines);
    m_backgrounds = edit.columnBackgrounds;
    // m_column is cleared before countsChanged, so CloseColumnBackground does not write the old
    // panel values over the backgrounds just loaded.
    m_column = -1;
    m_columnPanel->hide();
    countsChanged();
}

void TKorbEditForm::storeExtras(TableEdit& edit) const
{
    edit.lines = m_linie->isChecked();
    edit.columnBackgrounds = m_backgrounds;
    // Copies the open panel's values into the edit without closing it, so OK stores what the panel
    // shows.
    if (m_column >= 0) {
        SpaltenHtgdTyp& b = edit.columnBackgrounds[std::size_t(m_column)];
        b.Farbe = m_hintergrund->colour();
        b.Deckkraft = m_deckkraft->currentIndex() * 10;
    }
}

void TKorbEditForm::commit(Document& doc, const TableEdit& edit)
{
    CommitClusterEdit(doc, edit);
}

} // namespace lw
