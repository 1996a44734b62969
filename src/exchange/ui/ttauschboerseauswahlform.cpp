/*
 * A three-column dialog for browsing a category tree, filtering and choosing a document, and
 * managing documents and categories. Data flows one way: choosing a tree node or a filter runs
 * KategorieGewaehlt, which asks the session's client for the document list. Choosing a list row
 * runs DokumentGewaehlt, which fetches details and a preview into m_details and m_vorschauBild.
 * The OK, delete, edit and category commands act on that stored state. Tree reloads reach the
 * dialog through the session's beforeLoad and afterLoad callbacks. The m_loading flag keeps list
 * refreshes off while the tree is half built.
 */
#include "ttauschboerseauswahlform.h"

#include "categorywidgets.h"
#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "exchange/exchangetexts.h"
#include "exchangesession.h"
#include "exchangeuitexts.h"
#include "platform/messages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedLayout>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lw {

namespace {

// Fills a filter combo whose item data is passed to dokListe as an int.
void fillFilter(QComboBox* combo, const QList<TBAuswahl>& entries)
{
    // The leading TBTexte::alle() entry carries 0, so it is the one selected by default and sends
    // 0 as the filter value.
    combo->addItem(TBTexte::alle(), 0);
    for (const TBAuswahl& a : entries)
        combo->addItem(a.name, a.id);
}

} // namespace

// Builds the three columns, a note row, a hidden management row and the button row, then wires
// every widget to the commands below.
TTauschboerseAuswahlForm::TTauschboerseAuswahlForm(ExchangeSession& session, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("TauschboerseAuswahlForm"));
    setWindowTitle(QStringLiteral("Internet-Tauschbörse für Lernwerk-Dokumente"));
    auto* grid = new QGridLayout(this);

    // Left: categories and filters.
    auto* left = new QVBoxLayout;
    // Each '&' in a label text marks its mnemonic; setBuddy passes that shortcut's focus to the
    // widget named here.
    auto* baumLabel = new QLabel(QStringLiteral("&Fach / Kategorie:"), this);
    left->addWidget(baumLabel);
    // The stacked layout shows either the tree or the loading label; treeWaits and treeLoaded
    // switch between them.
    m_baumStack = new QStackedLayout;
    auto* baumStack = m_baumStack;
    m_baum = new QTreeWidget(this);
    m_baum->setObjectName(QStringLiteral("KategBaum"));
    m_baum->setHeaderHidden(true);
    baumLabel->setBuddy(m_baum);
    m_baumLaedt = new QLabel(QStringLiteral("Kategorien werden geladen ..."), this);
    m_baumLaedt->setAlignment(Qt::AlignCenter);
    baumStack->addWidget(m_baum);
    baumStack->addWidget(m_baumLaedt);
    left->addLayout(baumStack, 1);
    auto* legende = new QLabel(TBUiTexte::legende(), this);
    left->addWidget(legende);
    auto* klasseLabel = new QLabel(QStringLiteral("&Klassenstufe:"), this);
    m_klasse = new QComboBox(this);
    m_klasse->setObjectName(QStringLiteral("KlasseComboBox"));
    fillFilter(m_klasse, TBKlassenstufen());
    klasseLabel->setBuddy(m_klasse);
    auto* schulartLabel = new QLabel(QStringLiteral("&Schulart:"), this);
    m_schulart = new QComboBox(this);
    m_schulart->setObjectName(QStringLiteral("SchulartComboBox"));
    fillFilter(m_schulart, TBSchularten());
    schulartLabel->setBuddy(m_schulart);
    left->addWidget(klasseLabel);
    left->addWidget(m_klasse);
    left->addWidget(schulartLabel);
    left->addWidget(m_schulart);
    grid->addLayout(left, 0, 0);

    // Middle: the documents.
    auto* middle = new QVBoxLayout;
    m_listeLabel = new QLabel(QStringLiteral("Verfügbare &Dokumente:"), this);
    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("DokListe"));
    // With sorting on, rows follow their text rather than server order, so rows are found by the
    // id in Qt::UserRole and not by position.
    m_liste->setSortingEnabled(true);
    m_listeLabel->setBuddy(m_liste);
    middle->addWidget(m_listeLabel);
    middle->addWidget(m_liste, 1);
    grid->addLayout(middle, 0, 1);

    // Right: details and preview.
    auto* right = new QVBoxLayout;
    m_detail = new QPlainTextEdit(this);
    m_detail->setObjectName(QStringLiteral("DokDetail"));
    m_detail->setReadOnly(true);
    m_detail->setTabStopDistance(110);
    right->addWidget(m_detail, 1);
    // Swaps the preview image for the fixed-size placeholder panel; clearDetails always returns to
    // the placeholder.
    m_vorschauStack = new QStackedLayout;
    auto* vorschauStack = m_vorschauStack;
    m_vorschau = new QLabel(this);
    m_vorschau->setObjectName(QStringLiteral("VorschauImg"));
    m_vorschau->setAlignment(Qt::AlignCenter);
    m_vorschau->setFixedSize(260, 200);
    m_keinDokument = new QLabel(TBUiTexte::keinDokument(), this);
    m_keinDokument->setObjectName(QStringLiteral("KeinDokumentPanel"));
    m_keinDokument->setAlignment(Qt::AlignCenter);
    m_keinDokument->setFixedSize(260, 200);
    m_keinDokument->setFrameShape(QFrame::Box);
    vorschauStack->addWidget(m_vorschau);
    vorschauStack->addWidget(m_keinDokument);
    right->addLayout(vorschauStack);
    m_groesse = new QLabel(this);
    m_groesse->setObjectName(QStringLiteral("GroesseLabel"));
    right->addWidget(m_groesse);
    grid->addLayout(right, 0, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 3);

    // Spans all three columns of grid row 1.
    auto* note = new QLabel(TBUiTexte::hinweisBetreiber(), this);
    note->setWordWrap(true);
    grid->addWidget(note, 1, 0, 1, 3);

    // The management row, hidden at first.
    m_verwalten = new QWidget(this);
    m_verwalten->setObjectName(QStringLiteral("VerwaltenPanel"));
    auto* row = new QHBoxLayout(m_verwalten);
    m_loeschen = CommandButton(row, QStringLiteral("Dokument löschen"), QStringLiteral("LoeschenBtn"));
    m_aendern = CommandButton(row, QStringLiteral("Angaben zum Dokument ändern..."),
                              QStringLiteral("AendernBtn"));
    m_kategBearbeiten = CommandButton(row, QStringLiteral("Kategorie bearbeiten..."),
                                      QStringLiteral("KategBearbeitenBtn"));
    TBitBtn2* neu = CommandButton(row, QStringLiteral("Neue Kategorie erstellen..."),
                                  QStringLiteral("NeueKategBtn"));
    grid->addWidget(m_verwalten, 2, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    TBitBtn2* verwalten = CommandButton(buttons, QStringLiteral("Dokumente und Kategorien verwalten..."),
                                        QStringLiteral("VerwaltenBtn"));
    buttons->addStretch();
    TBitBtn2* ok = CommandButton(buttons, QStringLiteral("Dokument herunterladen"),
                                 QStringLiteral("OkBtn"));
    ok->setDefault(true);
    TBitBtn2* cancel = CommandButton(buttons, QStringLiteral("Abbrechen"),
                                     QStringLiteral("AbbrechenBtn"));
    cancel->SetCancel(true);
    grid->addLayout(buttons, 3, 0, 1, 3);

    // A filter change and a tree change both rebuild the document list through the same method.
    connect(m_baum, &QTreeWidget::currentItemChanged, this, [this] { KategorieGewaehlt(); });
    connect(m_klasse, &QComboBox::currentIndexChanged, this, [this] { KategorieGewaehlt(); });
    connect(m_schulart, &QComboBox::currentIndexChanged, this, [this] { KategorieGewaehlt(); });
    connect(m_liste, &QListWidget::currentItemChanged, this, [this] { DokumentGewaehlt(); });
    // A double-click goes through OkBtnClick, so it gets the same checks as the download button.
    connect(m_liste, &QListWidget::itemDoubleClicked, this, [this] { OkBtnClick(); });
    connect(ok, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(verwalten, &QPushButton::clicked, this, [this] { VerwaltenBtnClick(); });
    connect(m_loeschen, &QPushButton::clicked, this, [this] { LoeschenBtnClick(); });
    connect(m_aendern, &QPushButton::clicked, this, [this] { AendernBtnClick(); });
    connect(m_kategBearbeiten, &QPushButton::clicked, this, [this] { KategBearbeitenBtnClick(); });
    // The new-category button only calls the owner's callback; when none is set it does nothing.
    connect(neu, &QPushButton::clicked, this, [this] {
        if (newCategory)
            newCategory();
    });

    // These callbacks hold this, so they stay registered on the session for as long as the session
    // keeps them.
    session.beforeLoad.append([this] { treeWaits(); });
    session.afterLoad.append([this] { treeLoaded(); });
    // Starts with the placeholder panel shown and both document buttons disabled.
    clearDetails();
    resize(1000, 640);
    ApplyDialogLook(this);
}

// Each showing starts with no chosen document, so OK needs a fresh pick in the list, which is what
// sets m_details again.
int TTauschboerseAuswahlForm::Zeige()
{
    m_verwalten->hide();
    m_details.reset();
    return exec();
}

// Runs before the session reloads categories.
void TTauschboerseAuswahlForm::treeWaits()
{
    // Clearing m_baum emits currentItemChanged; the flag makes KategorieGewaehlt ignore it, so no
    // list request is sent for a tree that is emptying.
    m_loading = true;
    m_baum->clear();
    m_baumStack->setCurrentWidget(m_baumLaedt);
    // Paints the loading label at once instead of waiting for the next pass of the event loop.
    m_baumLaedt->repaint();
}

// Refills the tree, shows it again and only then lowers m_loading.
void TTauschboerseAuswahlForm::treeLoaded()
{
    FillCategoryTree(m_baum, m_session.tree());
    m_baumStack->setCurrentWidget(m_baum);
    m_loading = false;
    // One explicit refresh brings the list in line with whatever item is current after the refill.
    KategorieGewaehlt();
}

// The result indexes m_session.tree().nodes(); every caller treats a negative value as no category
// chosen.
int TTauschboerseAuswahlForm::chosenNode() const
{
    return CategoryNode(m_baum->currentItem());
}

void TTauschboerseAuswahlForm::clearDetails()
{
    m_details.reset();
    m_vorschauBild = QImage();
    m_detail->clear();
    m_vorschau->clear();
    m_vorschauStack->setCurrentWidget(m_keinDokument);
    m_groesse->setText(QStringLiteral("Dateigröße:"));
    m_loeschen->setEnabled(false);
    m_aendern->setEnabled(false);
}

// Rebuilds the list for the chosen node and the two filter values. Details are cleared first, so
// no document stays selected from the previous list.
void TTauschboerseAuswahlForm::KategorieGewaehlt()
{
    if (m_loading)
        return;
    const int node = chosenNode();
    const CategoryTree& tree = m_session.tree();
    // The edit-category button is enabled only for a chosen node whose rechte is above 0.
    m_kategBearbeiten->setEnabled(node >= 0 && tree.nodes()[std::size_t(node)].rechte > 0);
    m_liste->clear();
    clearDetails();
    if (node < 0) {
        m_listeLabel->setText(QStringLiteral("Verfügbare &Dokumente:"));
        return;
    }
    const auto liste = m_session.client().dokListe(
        tree.kategliste(node), m_klasse->currentData().toInt(), m_schulart->currentData().toInt());
    // A failed request leaves the list empty and the label unchanged.
    if (!liste)
        return;
    // The blocker lasts to the end of the method, so neither adding items nor the reset to no
    // current item below runs DokumentGewaehlt.
    const QSignalBlocker quiet(m_liste);
    for (const TBDokEintrag& e : *liste) {
        auto* item = new QListWidgetItem(e.text(), m_liste);
        item->setData(Qt::UserRole, e.id);
    }
    // For example, 12 entries give the label "Verfügbare &Dokumente (12):"; the '&' keeps its
    // mnemonic.
    m_listeLabel->setText(QStringLiteral("Verfügbare &Dokumente (") + QString::number(liste->size())
                          + QStringLiteral("):"));
    m_liste->setCurrentItem(nullptr);
}

// Loads details for the current row. Because clearDetails runs first, any early return leaves the
// placeholder shown and both document buttons off.
void TTauschboerseAuswahlForm::DokumentGewaehlt()
{
    clearDetails();
    const QListWidgetItem* item = m_liste->currentItem();
    if (item == nullptr)
        return;
    const int id = item->data(Qt::UserRole).toInt();
    // Rows whose stored id is negative are skipped and show no details.
    if (id < 0)
        return;
    const auto details = m_session.client().dokInfo(id);
    if (!details)
        return;
    // m_details is set only after a successful dokInfo; OK, delete and edit all require it.
    m_details = details;
    m_detail->setPlainText(DetailsText(*details));
    m_groesse->setText(QStringLiteral("Dateigröße: ") + GroesseMB(details->groesse));
    // Delete and edit are enabled only when the document's rechte is above 0; the handlers check
    // this again.
    m_loeschen->setEnabled(details->rechte > 0);
    m_aendern->setEnabled(details->rechte > 0);
    m_vorschauBild = m_session.client().vorschaubild(id);
    // A null image keeps the placeholder panel. Otherwise the image is scaled into the 260x200
    // label with its aspect ratio kept.
    if (!m_vorschauBild.isNull()) {
        m_vorschau->setPixmap(QPixmap::fromImage(m_vorschauBild.scaled(
            m_vorschau->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        m_vorschauStack->setCurrentWidget(m_vorschau);
    }
}

// Closes with Accepted only when a document is loaded and the owner's confirmLeave, if set,
// agrees; chosen() then returns m_details.
void TTauschboerseAuswahlForm::OkBtnClick()
{
    if (!m_details) {
        m_session.messages().information(TBUiTexte::keinDokument());
        return;
    }
    if (confirmLeave && !confirmLeave())
        return;
    accept();
}

// Deletes the loaded document after a yes/no question, then reloads the categories and selects the
// same category again.
void TTauschboerseAuswahlForm::LoeschenBtnClick()
{
    if (!m_details) {
        m_session.messages().information(TBUiTexte::keinDokument());
        return;
    }
    if (m_details->rechte <= 0) {
        m_session.messages().information(TBUiTexte::keinRechtLoeschen());
        return;
    }
    if (m_session.messages().ask(TBUiTexte::dokumentLoeschenFrage(m_details->titel),
                                 Messages::Buttons::YesNo)
        != Messages::Answer::Yes)
        return;
    // A failed delete stops here, with no reload and the list unchanged.
    if (!m_session.client().loeschen(m_details->id))
        return;
    // The category's id, not its node index, is kept so that SelectCategoryId can find it in the
    // reloaded tree. The empty check keeps the index from running past an empty node list.
    const int kateg = m_session.tree().nodes().empty() || chosenNode() < 0
                          ? -1
                          : m_session.tree().nodes()[std::size_t(chosenNode())].id;
    m_session.LadeKategorien();
    SelectCategoryId(m_baum, m_session.tree(), kateg);
}

// Opens the owner's edit dialog for the loaded document, then restores the category and document
// selection by id.
void TTauschboerseAuswahlForm::AendernBtnClick()
{
    if (!m_details) {
        m_session.messages().information(TBUiTexte::keinDokument());
        return;
    }
    if (m_details->rechte <= 0) {
        m_session.messages().information(TBUiTexte::keinRechtAendern());
        return;
    }
    // The category and document ids are taken before the edit because m_details and the tree can
    // change while the edit dialog runs.
    const int node = chosenNode();
    const int kateg = node >= 0 ? m_session.tree().nodes()[std::size_t(node)].id : -1;
    const int id = m_details->id;
    // Without the callback, or when it returns false, nothing is refreshed.
    if (!editDocument || !editDocument(*m_details, m_vorschauBild))
        return;
    // The edit dialog reloaded the tree when the category changed; the list follows.
    if (chosenNode() < 0)
        SelectCategoryId(m_baum, m_session.tree(), kateg);
    else
        KategorieGewaehlt();
    // Selecting the edited document by id runs DokumentGewaehlt and shows its new details. If it
    // left this category, no row matches and the details stay cleared.
    for (int row = 0; row < m_liste->count(); ++row)
        if (m_liste->item(row)->data(Qt::UserRole).toInt() == id)
            m_liste->setCurrentRow(row);
}

// Decides whether the chosen category may be edited before calling the owner's editCategory with
// its node index.
void TTauschboerseAuswahlForm::KategBearbeitenBtnClick()
{
    const int node = chosenNode();
    if (node < 0) {
        m_session.messages().information(TBUiTexte::keineKategorie());
        return;
    }
    const CategoryTree& tree = m_session.tree();
    const TBKategorie& k = tree.nodes()[std::size_t(node)];
    // The two TBRechte values tested here allow editing with no server call.
    bool darf = k.rechte == int(TBRechte::Bearbeitbar)
                || k.rechte == int(TBRechte::EigenUndBearbeitbar);
    // For TBRechte::Eigen alone the client is asked, with the node's kategliste. Any other rechte
    // value refuses.
    if (!darf && k.rechte == int(TBRechte::Eigen))
        darf = m_session.client().eigeneKategorie(k.id, tree.kategliste(node));
    if (!darf) {
        m_session.messages().information(TBUiTexte::kategorieNichtBearbeitbar());
        return;
    }
    if (editCategory)
        editCategory(node);
}

// Toggles the management row; Zeige hides it again on the next showing.
void TTauschboerseAuswahlForm::VerwaltenBtnClick()
{
    m_verwalten->setVisible(!m_verwalten->isVisible());
}

} // namespace lw
