/*
 * A dialog that collects a document's details for a new upload (ZeigeNeu) or for changing an
 * existing one (ZeigeAendern). Both entry points reset the fields, call prepare to set the title,
 * button text, checkboxes, preview and category tree, then run exec. They return m_angaben only
 * when the dialog was accepted. accept() checks the required title, category, grade levels and
 * school types, reports every gap in one message, and fills m_angaben. In new mode the OK button
 * stays disabled until every pledge checkbox is ticked. A tree reload keeps the chosen category by
 * its id.
 */
#include "ttauschboersehochladenform.h"

#include "categorywidgets.h"
#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "exchangesession.h"
#include "platform/messages.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lw {

namespace {

// The most characters the description memo keeps.
constexpr int kMaxBeschreibung = 4096;

// Builds a multi-select list whose rows carry each entry's id in Qt::UserRole.
QListWidget* choiceList(QWidget* parent, const QString& name, const QList<TBAuswahl>& entries)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    // Extended selection allows Ctrl and Shift clicks, matching the hint label.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const TBAuswahl& a : entries) {
        auto* item = new QListWidgetItem(a.name, list);
        item->setData(Qt::UserRole, a.id);
    }
    return list;
}

// Joins the ids of the selected rows in row order. For example, rows with ids 5 and 7 give "5,7",
// and no selection gives an empty string, which accept reports as missing.
QString selectedIds(const QListWidget* list)
{
    QStringList ids;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            ids.append(QString::number(list->item(row)->data(Qt::UserRole).toInt()));
    return ids.join(u',');
}

// Sets every row's selection to whether its id is listed, so an empty list clears all rows.
void selectIds(QListWidget* list, const QList<int>& ids)
{
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setSelected(ids.contains(list->item(row)->data(Qt::UserRole).toInt()));
}

QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// Builds the left, middle and right columns, the pledges group and the OK/cancel row.
TTauschboerseHochladenForm::TTauschboerseHochladenForm(ExchangeSession& session, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("TauschboerseHochladenForm"));
    auto* grid = new QGridLayout(this);

    auto* left = new QVBoxLayout;
    m_titel = new QLineEdit(this);
    m_titel->setObjectName(QStringLiteral("TitelEdit1"));
    m_titel->setMaxLength(255);
    m_autor = new QLineEdit(this);
    m_autor->setObjectName(QStringLiteral("AutorEdit1"));
    m_autor->setMaxLength(255);
    m_baum = new QTreeWidget(this);
    m_baum->setObjectName(QStringLiteral("KategBaum"));
    m_baum->setHeaderHidden(true);
    left->addWidget(buddyLabel(QStringLiteral("1.) &Titel des Dokuments eingeben (oblig.):"), m_titel, this));
    left->addWidget(m_titel);
    left->addWidget(buddyLabel(QStringLiteral("2.) &Autorenname eingeben (optional):"), m_autor, this));
    left->addWidget(m_autor);
    left->addWidget(buddyLabel(QStringLiteral("3.) &Fach / Kategorie wählen (oblig.):"), m_baum, this));
    left->addWidget(m_baum, 1);
    TBitBtn2* neu = CommandButton(QStringLiteral("Neue Kategorie erstellen..."),
                                  QStringLiteral("NeueKategBtn"), this);
    left->addWidget(neu);
    grid->addLayout(left, 0, 0);

    auto* middle = new QVBoxLayout;
    m_klassen = choiceList(this, QStringLiteral("KlasseListBox"), TBKlassenstufen());
    m_schularten = choiceList(this, QStringLiteral("SchulartListBox"), TBSchularten());
    middle->addWidget(buddyLabel(QStringLiteral("4.) &Klassenstufe (oblig.):"), m_klassen, this));
    middle->addWidget(m_klassen);
    middle->addWidget(buddyLabel(QStringLiteral("5.) &Schulart (oblig.):"), m_schularten, this));
    middle->addWidget(m_schularten);
    auto* mehrfach =
        new QLabel(QStringLiteral("Klassenstufe / Schulart: Mehrfachauswahl mittels Strg-Taste"), this);
    mehrfach->setWordWrap(true);
    middle->addWidget(mehrfach);
    grid->addLayout(middle, 0, 1);

    auto* right = new QVBoxLayout;
    m_beschreibung = new QPlainTextEdit(this);
    m_beschreibung->setObjectName(QStringLiteral("BeschreibungMemo1"));
    connect(m_beschreibung, &QPlainTextEdit::textChanged, this, [this] {
        // The memo has no length limit of its own; cut what was typed or pasted beyond it.
        const QString text = m_beschreibung->toPlainText();
        // For example, pasting text that brings the memo to 5000 characters keeps only the first
        // 4096.
        if (text.size() > kMaxBeschreibung) {
            // Without the blocker, setPlainText would emit textChanged again and re-enter this
            // handler.
            const QSignalBlocker quiet(m_beschreibung);
            m_beschreibung->setPlainText(text.left(kMaxBeschreibung));
            m_beschreibung->moveCursor(QTextCursor::End);
        }
    });
    right->addWidget(buddyLabel(QStringLiteral("6.) &Beschreibung eingeben (optional):"), m_beschreibung, this));
    right->addWidget(m_beschreibung, 1);
    auto* vorschauGroup = new QGroupBox(QStringLiteral(" Vorschaubild (automatisch erzeugt) "), this);
    auto* vorschauColumn = new QVBoxLayout(vorschauGroup);
    m_vorschau = new QLabel(vorschauGroup);
    m_vorschau->setObjectName(QStringLiteral("VorschauImg"));
    m_vorschau->setFixedSize(220, 165);
    m_vorschau->setAlignment(Qt::AlignCenter);
    vorschauColumn->addWidget(m_vorschau);
    right->addWidget(vorschauGroup);
    grid->addLayout(right, 0, 2);

    auto* beachten = new QGroupBox(QStringLiteral(" Bitte beachten "), this);
    auto* beachtenColumn = new QVBoxLayout(beachten);
    auto* agbText = new QPlainTextEdit(beachten);
    agbText->setReadOnly(true);
    agbText->setMaximumHeight(70);
    agbText->setPlainText(QStringLiteral(
        "Mit dem Hochladen stellen Sie das Dokument allen Nutzern der Tauschbörse zur "
        "Verfügung. Laden Sie nur Material hoch, an dem Sie alle Rechte besitzen (Texte, "
        "Bilder, Karten). Es gelten die Allgemeinen Geschäftsbedingungen (AGB) der Tauschbörse."));
    beachtenColumn->addWidget(agbText);
    const QStringList zusagen{
        QStringLiteral("Hiermit versichert der Hochladende des Dokuments, dass er über alle Rechte "
                       "an dem hochzuladenden Material verfügt und keine Rechte Dritter verletzt."),
        QStringLiteral("Der Hochladende stellt mit dieser Versicherung den Betreiber der "
                       "Tauschbörse von allen Ansprüchen Dritter frei."),
        QStringLiteral("AGB gelesen und akzeptiert.")};
    // The loop indexes zusagen with the same i via at(), so m_zusagen must hold no more boxes than
    // there are texts.
    for (std::size_t i = 0; i < m_zusagen.size(); ++i) {
        m_zusagen[i] = new QCheckBox(zusagen.at(qsizetype(i)), beachten);
        m_zusagen[i]->setObjectName(QStringLiteral("ZusageCheckBox%1").arg(i + 1));
        connect(m_zusagen[i], &QCheckBox::toggled, this, [this] { updateOk(); });
        beachtenColumn->addWidget(m_zusagen[i]);
    }
    m_agbLink = new QLabel(QStringLiteral("<a href=\"agb\">Link zu den AGB</a>"), beachten);
    m_agbLink->setObjectName(QStringLiteral("AGBLink"));
    // The link's own target is ignored; activating it always calls ZeigeAGB on the session.
    connect(m_agbLink, &QLabel::linkActivated, this, [this] { m_session.ZeigeAGB(); });
    beachtenColumn->addWidget(m_agbLink);
    grid->addWidget(beachten, 1, 0, 1, 3);

    m_ok = new TBitBtn2(QStringLiteral("Dokument hochladen"), this);
    grid->addWidget(OkCancelButtons(this, m_ok, new TBitBtn2(QStringLiteral("Abbrechen"), this)), 2, 0, 1, 3);
    connect(neu, &QPushButton::clicked, this, [this] {
        if (newCategory)
            newCategory();
    });
    // The callback holds this and is appended on every construction.
    session.afterLoad.append([this] { treeLoaded(); });
    resize(980, 680);
    ApplyDialogLook(this);
}

// Refills the tree after a category reload and keeps the same category selected by its id.
void TTauschboerseHochladenForm::treeLoaded()
{
    const int keep = CategoryNode(m_baum->currentItem());
    // The current item's index is checked against the reloaded tree's size before it is used. When
    // no valid node is current, the id from m_kategWahl is used.
    const int id = keep >= 0 && keep < int(m_session.tree().nodes().size())
                       ? m_session.tree().nodes()[std::size_t(keep)].id
                       : m_kategWahl;
    FillCategoryTree(m_baum, m_session.tree());
    SelectCategoryId(m_baum, m_session.tree(), id);
}

// In edit mode OK is always enabled; in new mode it is enabled only while every pledge box is
// checked.
void TTauschboerseHochladenForm::updateOk()
{
    bool all = true;
    for (const QCheckBox* box : m_zusagen)
        all = all && box->isChecked();
    m_ok->setEnabled(m_edit || all);
}

// Common set-up for both entry points; it must run after m_kategWahl is set, because the tree
// selection is taken from it.
void TTauschboerseHochladenForm::prepare(bool edit, const QImage& vorschau)
{
    m_edit = edit;
    setWindowTitle(edit ? QStringLiteral("Angaben zum Dokument ändern")
                        : QStringLiteral("Dokument zur Internet-Tauschbörse hochladen"));
    m_ok->setText(edit ? QStringLiteral("Angaben speichern") : QStringLiteral("Dokument hochladen"));
    // Each box that changes from checked runs updateOk through its toggled signal; the final call
    // below also covers boxes that were already unchecked.
    for (QCheckBox* box : m_zusagen)
        box->setChecked(false);
    // The terms link shows only when the session's hatAGB is true.
    m_agbLink->setVisible(m_session.hatAGB());
    // A null preview clears the label instead of keeping the previous one.
    m_vorschau->setPixmap(vorschau.isNull()
                              ? QPixmap()
                              : QPixmap::fromImage(vorschau.scaled(m_vorschau->size(), Qt::KeepAspectRatio,
                                                                   Qt::SmoothTransformation)));
    FillCategoryTree(m_baum, m_session.tree());
    SelectCategoryId(m_baum, m_session.tree(), m_kategWahl);
    updateOk();
}

// Starts a new upload: empty fields apart from the given title, no selections and no category
// (-1).
std::optional<TBDokAngaben> TTauschboerseHochladenForm::ZeigeNeu(const QString& titel,
                                                                  const QImage& vorschau)
{
    m_angaben = {};
    m_kategWahl = -1;
    m_titel->setText(titel);
    m_autor->clear();
    m_beschreibung->clear();
    selectIds(m_klassen, {});
    selectIds(m_schularten, {});
    prepare(false, vorschau);
    if (exec() != Accepted)
        return std::nullopt;
    return m_angaben;
}

// Prefills the fields from existing details; m_angaben.id keeps d.id, since accept never
// overwrites it.
std::optional<TBDokAngaben> TTauschboerseHochladenForm::ZeigeAendern(const TBDokDetails& d,
                                                                      const QImage& vorschau)
{
    m_angaben = {};
    m_angaben.id = d.id;
    m_kategWahl = d.kategorie;
    const QString ka = QStringLiteral("k.A.");
    // Fields equal to "k.A." start empty. For example, a title of "k.A." leaves the title field
    // blank, so accept asks for a title before saving.
    m_titel->setText(d.titel == ka ? QString() : d.titel);
    m_autor->setText(d.autor == ka ? QString() : d.autor);
    m_beschreibung->setPlainText(d.beschreibung == ka ? QString() : d.beschreibung);
    selectIds(m_klassen, TBDokDetails::ids(d.klassen));
    selectIds(m_schularten, TBDokDetails::ids(d.schularten));
    prepare(true, vorschau);
    if (exec() != Accepted)
        return std::nullopt;
    return m_angaben;
}

// Validates and stores the entries. On any gap the dialog stays open with m_angaben unchanged.
void TTauschboerseHochladenForm::accept()
{
    // Repeats the OK button's enabled state, so in new mode nothing is stored while any pledge box
    // is unchecked.
    if (!m_ok->isEnabled())
        return;
    // Every missing item adds one line ending in \r\n. For example, an empty title and no school
    // type produce a two-line message.
    QString fehlt;
    const int node = CategoryNode(m_baum->currentItem());
    if (m_titel->text().trimmed().isEmpty())
        fehlt += QStringLiteral("Geben Sie einen Titel für das Dokument ein.\r\n");
    if (node < 0)
        fehlt += QStringLiteral("Wählen Sie ein Fach/Kategorie aus.\r\n");
    const QString klassen = selectedIds(m_klassen);
    const QString schularten = selectedIds(m_schularten);
    if (klassen.isEmpty())
        fehlt += QStringLiteral("Wählen Sie mindestens eine Klassenstufe aus.\r\n");
    if (schularten.isEmpty())
        fehlt += QStringLiteral("Wählen Sie mindestens eine Schulart aus.\r\n");
    if (!fehlt.isEmpty()) {
        m_session.messages().information(fehlt);
        return;
    }
    // Only the title is trimmed; author and description are stored as typed.
    m_angaben.titel = m_titel->text().trimmed();
    m_angaben.autor = m_autor->text();
    m_angaben.beschreibung = m_beschreibung->toPlainText();
    m_angaben.klassen = klassen;
    m_angaben.schularten = schularten;
    // Stores the chosen node's id, not its index; node is not negative here because a missing
    // category already returned above.
    m_angaben.kategorie = m_session.tree().nodes()[std::size_t(node)].id;
    QDialog::accept();
}

} // namespace lw
