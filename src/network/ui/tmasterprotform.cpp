/*
 * Teacher's control window with two views in a stacked widget: index 0 is the participant grid
 * filled from the initiator's table, index 1 is the base window's rich-text box with the exercise
 * information. The initiator's tableChanged updates one row and stateChanged refreshes the title,
 * the admission box and the whole table. Copy, save and print act on whichever view is shown: the
 * table through a text table, the information through the base window's own commands. The
 * high-score list and the end of the exercise are callbacks set by the owner.
 */
#include "tmasterprotform.h"

#include "common/texttable.h"
#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/printgrid.h"
#include "common/ui/tbitbtn2.h"
#include "common/ui/tstringgrid2.h"
#include "document/fileerrors.h"
#include "exercise/protocoltexts.h"
#include "exercise/ui/tprotkomform.h"
#include "network/networkinitiator.h"
#include "network/netztexts.h"
#include "platform/atomicfile.h"
#include "platform/cp1252.h"
#include "platform/messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace lw {

// Not modal and kept above other windows, so the teacher can use the main window while it stays
// visible.
TMasterProtForm::TMasterProtForm(NetworkInitiator& initiator, Messages& messages, QWidget* parent)
    : RichTextWindow(messages, netz::kDruckTitel, netz::kInfoSpeichernTitel, parent,
                     Qt::Window | Qt::WindowStaysOnTopHint)
    , m_initiator(initiator)
    , m_messages(messages)
    , m_views(new QStackedWidget)
    , m_grid(new TStringGrid2(&messages))
    , m_admission(new QCheckBox(netz::kZulassen))
    , m_tableButton(CommandButton(netz::kTeilnehmerProtokoll, QStringLiteral("TeilnehmerBtn")))
    , m_infoButton(CommandButton(netz::kUebungsInformation, QStringLiteral("InformationBtn")))
{
    setObjectName(QStringLiteral("MasterProtForm"));
    setModal(false);
    // By default a file dialog for text files; tests replace this to answer without a dialog.
    askTextPath = [](QWidget* p, const QString& title) {
        return QFileDialog::getSaveFileName(p, title, QString(),
                                            QStringLiteral("Textdateien (*.txt);;Alle Dateien (*)"));
    };
    auto* layout = new QVBoxLayout(this);
    auto* viewRow = new QHBoxLayout;
    m_tableButton->setToolTip(netz::kTeilnehmerProtokollHint);
    m_infoButton->setToolTip(netz::kUebungsInformationHint);
    m_tableButton->setCheckable(true);
    m_infoButton->setCheckable(true);
    viewRow->addWidget(m_tableButton);
    viewRow->addWidget(m_infoButton);
    viewRow->addStretch(1);
    layout->addLayout(viewRow);

    m_grid->setObjectName(QStringLiteral("TeilnehmerGrid"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_views->addWidget(m_grid);
    // The order of adding sets the indices that ShowTable and tableShown rely on: grid 0, text 1.
    m_views->addWidget(textBox());
    layout->addWidget(m_views, 1);

    auto* note = new QLabel(netz::kTeilnehmerHinweis);
    note->setWordWrap(true);
    layout->addWidget(note);
    m_admission->setObjectName(QStringLiteral("ZulassenCheck"));
    layout->addWidget(m_admission);

    auto* row = new QHBoxLayout;
    TBitBtn2* copy = CommandButton(row, netz::kKopieren, QStringLiteral("KopierenBtn"));
    TBitBtn2* save = CommandButton(row, netz::kSpeichern, QStringLiteral("SpeichernBtn"));
    TBitBtn2* print = CommandButton(row, netz::kDrucken, QStringLiteral("DruckenBtn"));
    TBitBtn2* comment = CommandButton(row, netz::kKommentar, QStringLiteral("KommentarBtn"));
    TBitBtn2* best = CommandButton(row, netz::kBestenliste, QStringLiteral("BestenlisteBtn"));
    row->addStretch(1);
    TBitBtn2* end = CommandButton(row, netz::kBeendenSchliessen, QStringLiteral("BeendenBtn"));
    layout->addLayout(row);

    connect(m_tableButton, &TBitBtn2::clicked, this, [this] { ShowTable(true); });
    connect(m_infoButton, &TBitBtn2::clicked, this, [this] { ShowTable(false); });
    // The initiator gets the new state, then Refresh reads admitting() back, so the box shows what
    // the initiator actually holds.
    connect(m_admission, &QCheckBox::clicked, this, [this](bool on) {
        m_initiator.SetAdmission(on);
        Refresh();
    });
    connect(copy, &TBitBtn2::clicked, this, &TMasterProtForm::KopierenClick);
    connect(save, &TBitBtn2::clicked, this, [this] {
        if (tableShown())
            SpeichernTabelleClick();
        else
            SpeichernClick();
    });
    connect(print, &TBitBtn2::clicked, this, [this] {
        if (tableShown())
            DruckenTabelleClick();
        else
            DruckenClick();
    });
    connect(comment, &TBitBtn2::clicked, this, &TMasterProtForm::KommentarClick);
    connect(best, &TBitBtn2::clicked, this, [this] {
        if (showHighScores)
            showHighScores();
    });
    connect(end, &TBitBtn2::clicked, this, [this] {
        // Without an endExercise callback the button only closes; with one, the window closes only
        // when ending succeeded.
        if (!endExercise || endExercise())
            close();
    });
    connect(&m_initiator, &NetworkInitiator::tableChanged, this, &TMasterProtForm::RefreshRow);
    connect(&m_initiator, &NetworkInitiator::stateChanged, this, &TMasterProtForm::Refresh);
    ShowTable(true);
    resize(900, 520);
    ApplyDialogLook(this);
    Refresh();
}

void TMasterProtForm::ShowTable(bool table)
{
    m_views->setCurrentIndex(table ? 0 : 1);
    m_tableButton->setChecked(table);
    m_infoButton->setChecked(!table);
}

bool TMasterProtForm::tableShown() const
{
    return m_views->currentIndex() == 0;
}

void TMasterProtForm::Refresh()
{
    setWindowTitle(netz::kKontrollTitel + (m_initiator.initiated() ? netz::kStatusAktivTitel
                                                                    : netz::kStatusBeendetTitel));
    m_admission->setChecked(m_initiator.admitting());
    RefreshRow(0);
}

// Table row 0 holds no participant, so table row r is shown in grid row r - 1; for example a table
// of 4 rows gives a grid of 3 rows, and table row 2 appears in grid row 1. The whole grid is
// rebuilt when its size differs from the table or when row 0 is asked for; otherwise only the one
// row is updated, reusing its items where they exist.
void TMasterProtForm::RefreshRow(int row)
{
    const ParticipantTable& table = m_initiator.table();
    if (m_grid->columnCount() != table.columnCount() || m_grid->rowCount() != table.rowCount() - 1 ||
        row == 0) {
        m_grid->setColumnCount(table.columnCount());
        m_grid->setHorizontalHeaderLabels(table.titles());
        m_grid->setRowCount(table.rowCount() - 1);
        for (int r = 1; r < table.rowCount(); ++r)
            for (int c = 0; c < table.columnCount(); ++c)
                m_grid->setItem(r - 1, c, new QTableWidgetItem(table.cell(r, c)));
        return;
    }
    for (int c = 0; c < table.columnCount(); ++c) {
        QTableWidgetItem* item = m_grid->item(row - 1, c);
        if (item)
            item->setText(table.cell(row, c));
        else
            m_grid->setItem(row - 1, c, new QTableWidgetItem(table.cell(row, c)));
    }
}

void TMasterProtForm::KopierenClick()
{
    if (!tableShown()) {
        ZwischenablageClick();
        return;
    }
    // The table goes to the clipboard as plain text; the information view uses the base window's
    // clipboard command instead.
    QGuiApplication::clipboard()->setText(GridAsText(m_initiator.table().AsTextTable()));
}

void TMasterProtForm::SpeichernTabelleClick()
{
    const QString path = askTextPath(this, netz::kTabelleSpeichernTitel);
    if (path.isEmpty())
        return;
    // The text is saved as Windows-1252 bytes and written atomically; the write counts as done
    // only when every byte was written, otherwise an error is shown.
    const QByteArray bytes = toCp1252(GridAsText(m_initiator.table().AsTextTable()));
    if (!writeFileAtomically(path, [&bytes](QIODevice& d) { return d.write(bytes) == bytes.size(); }))
        m_messages.error(FileUnwritableMessage(path));
}

void TMasterProtForm::DruckenTabelleClick()
{
    QPrinter printer;
    printer.setDocName(netz::kDruckTitel);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    TextTable table = m_initiator.table().AsTextTable();
    // The printout takes the column widths the grid has on screen now.
    for (int c = 0; c < m_grid->columnCount(); ++c)
        table.colWidths.append(m_grid->columnWidth(c));
    PrintGrid(printer, table);
}

void TMasterProtForm::KommentarClick()
{
    TProtKomForm dialog(this);
    dialog.setWindowTitle(netz::kKommentarTitel);
    // A cancelled dialog or a comment of only whitespace adds nothing. Otherwise the comment goes
    // below a heading at the end of the information, and that view is shown so the teacher sees
    // it.
    if (dialog.exec() != QDialog::Accepted || dialog.comment().trimmed().isEmpty())
        return;
    AppendMarkup(QStringLiteral("\r\n") + texts::kKommentarUeberschrift + QStringLiteral("\r\n") +
                 dialog.comment());
    ShowTable(false);
}

} // namespace lw
