/*
 * Builds the properties dialog once, as a file block above the tabs Allgemein and Arbeitsblatt,
 * and refills it through load at every Dokumenteigenschaften call. load copies the Document's
 * properties into m_opened, its pending password into m_pending and its logo into m_logo, and a
 * changed password or logo is kept in those members until OK. properties() lays the controls over
 * m_opened, so a value no control shows passes through unchanged, and accept hands the result to
 * ApplyProperties, closes, then calls pageChanged or titleChanged. The folder button takes the
 * controls as they stand, unconfirmed edits included.
 */
#include "tprojektinfoform.h"

#include "common/datetimetext.h"
#include "common/progress.h"
#include "common/ui/dialogbuttons.h"
#include "common/ui/dialoglook.h"
#include "common/ui/screenfit.h"
#include "common/ui/tnumeditq.h"
#include "document/document.h"
#include "document/folderbranding.h"
#include "document/picturepassword.h"
#include "document/ui/tbilderpasswortform.h"
#include "document/ui/tseitenverhaeltnisform.h"
#include "pictures/ui/picturetransfer.h"
#include "platform/ui/cp1252fields.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

// The list index is the value stored for both logo and footer alignment, so the order is fixed: 0
// linksbündig, 1 mittig, 2 rechtsbündig.
const QStringList kAusrichtungen = {u"linksbündig"_s, u"mittig"_s, u"rechtsbündig"_s};
// Fixed size of the logo preview; showLogo shrinks any picture larger than the label's contents
// rect to fit inside it.
constexpr QSize kLogoVorschau(240, 110);

QComboBox* Choice(const QString& name, const QStringList& items)
{
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->addItems(items);
    return box;
}

QLabel* Caption(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

QLabel* Value(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    // Names come from the file system: never read as markup.
    label->setTextFormat(Qt::PlainText);
    // Selectable, so a name or path can be copied, but never editable.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The memo's lines as the file keeps them, with Windows line breaks; a text left as it
// was keeps the breaks it came with.
QString MemoText(const QPlainTextEdit* memo, const QString& opened)
{
    // The edited text is compared with the opened one after the opened one's \r\n pairs have
    // become \n.
    QString text = memo->toPlainText();
    // QString(opened) copies first because replace changes its own string and opened is const;
    // e.g. opened "a\r\nb" compares as "a\nb", and an unchanged memo hands back "a\r\nb" exactly.
    if (text == QString(opened).replace(u"\r\n"_s, u"\n"_s))
        return opened;
    // Any change converts every \n: a memo holding "a\nc" is stored as "a\r\nc".
    return text.replace(u'\n', u"\r\n"_s);
}

// The list entry, or what the Document held when it is none of the entries (a value
// from a damaged file stays as it was).
int Chosen(const QComboBox* box, int opened)
{
    // A box that load set to an index outside its list has no current entry (-1); e.g. a stored
    // NumArt of 5 in the two-item box is handed back as 5.
    return box->currentIndex() >= 0 ? box->currentIndex() : opened;
}

} // namespace

TProjektInfoForm::TProjektInfoForm(PropertiesHost& state, Messages& messages,
                                   TBilderPasswortForm& passwords, TSeitenverhaeltnisForm& ratio,
                                   ProgressReporter& progress, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_messages(messages)
    , m_passwords(passwords)
    , m_ratio(ratio)
    , m_progress(progress)
    , m_tabs(new QTabWidget)
    , m_ok(new TBitBtn2(u"OK"_s))
    , m_cancel(new TBitBtn2(u"Abbrechen"_s))
{
    setObjectName(u"TProjektInfoForm"_s);
    setWindowTitle(u"Dokumenteigenschaften"_s);
    setModal(true);

    // Tab 0 is Allgemein and tab 1 Arbeitsblatt; showEvent picks the field to focus by this index.
    m_tabs->addTab(buildAllgemein(), u"  Allgemein  "_s);
    m_tabs->addTab(buildArbeitsblatt(), u"  Arbeitsblatt  "_s);
    m_tabs->setCurrentIndex(0);

    TBitBtn2* ratioButton = CommandButton(u"&Seitenverhältnis..."_s, u"SeitverhaeltBnt"_s);
    // The page-ratio dialog runs straight from the click; nothing of it passes through
    // properties() or accept().
    connect(ratioButton, &QAbstractButton::clicked, this, [this] { m_ratio.Seitenverhaeltnis(); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ratioButton);
    bottom->addStretch(1);
    bottom->addWidget(OkCancelButtons(this, m_ok, m_cancel));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildFileBlock());
    layout->addWidget(m_tabs, 1);
    layout->addLayout(bottom);
    ApplyDialogLook(this);
}

QWidget* TProjektInfoForm::buildFileBlock()
{
    auto* block = new QGroupBox;
    auto* grid = new QGridLayout(block);
    // load fills these four; they stay empty for a Document without a file name.
    m_datei = Value(u"DateiLabel"_s);
    m_ordner = Value(u"OrdnerLabel"_s);
    m_groesse = Value(u"GroesseLabel"_s);
    m_datum = Value(u"DatumLabel"_s);
    const std::pair<const char16_t*, QLabel*> rows[] = {{u"Datei:", m_datei},
                                                        {u"Ordner:", m_ordner},
                                                        {u"Größe:", m_groesse},
                                                        {u"Geändert am:", m_datum}};
    int row = 0;
    for (const auto& [caption, value] : rows) {
        grid->addWidget(new QLabel(QString::fromUtf16(caption)), row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    return block;
}

QWidget* TProjektInfoForm::buildAllgemein()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;

    m_dokTyp = Value(u"DokTypLab"_s);
    TBitBtn2* anTitel = CommandButton(u"Dok.typ an Titel anfügen"_s, u"DokAnTitelBtn"_s);
    connect(anTitel, &QAbstractButton::clicked, this, &TProjektInfoForm::DokAnTitelBtnClick);
    auto* typRow = new QHBoxLayout;
    typRow->addWidget(m_dokTyp, 1);
    typRow->addWidget(anTitel);
    // The type itself is a label, so the caption's Alt+D mnemonic lands on the button beside it.
    grid->addWidget(Caption(u"&Dokumententyp:"_s, anTitel), row, 0);
    grid->addLayout(typRow, row++, 1);

    m_titel = new QLineEdit;
    m_titel->setObjectName(u"TitelEdit"_s);
    m_autor = new QLineEdit;
    m_autor->setObjectName(u"AutorEdit"_s);
    m_bemerkung = new Cp1252Memo;
    m_bemerkung->setObjectName(u"BemerkungMemo"_s);
    // Tab moves on to the next control, as in every field of the dialog.
    m_bemerkung->setTabChangesFocus(true);
    // Four text lines plus 12 pixels for frame and margins; with a line spacing of 16 the memo is
    // 76 pixels high.
    m_bemerkung->setFixedHeight(m_bemerkung->fontMetrics().lineSpacing() * 4 + 12);
    // KeepCp1252, as on the password field, limits title and author to what the document file can
    // hold.
    KeepCp1252(m_titel);
    KeepCp1252(m_autor);
    grid->addWidget(Caption(u"&Titel:"_s, m_titel), row, 0);
    grid->addWidget(m_titel, row++, 1);
    grid->addWidget(Caption(u"&Autor:"_s, m_autor), row, 0);
    grid->addWidget(m_autor, row++, 1);
    grid->addWidget(Caption(u"&Bemerkung:"_s, m_bemerkung), row, 0, Qt::AlignTop);
    grid->addWidget(m_bemerkung, row++, 1);

    m_numArt = Choice(u"NumArtBox"_s, {u"Zahlen: 1, 2, 3, ..."_s, u"Buchstaben: A, B, C, ..."_s});
    m_geordnetArt = Choice(u"GeordnetArtBox"_s, {u"von oben nach unten"_s, u"alphabetisch"_s});
    QStringList sizes;
    // Builds 100% at index 0 down to 10% at index 9 in steps of 10, then unsichtbar at index 10;
    // ZielpunktIndex is that index.
    for (int percent = 100; percent >= 10; percent -= 10)
        sizes.append(QString::number(percent) + u'%');
    sizes.append(u"unsichtbar"_s);
    m_zielpunkt = Choice(u"ZielpunktgroesseCombo"_s, sizes);
    const std::pair<QString, QComboBox*> choices[] = {
        {u"&Nummerierung:"_s, m_numArt},
        {u"&Geordnet:"_s, m_geordnetArt},
        {u"&Zielpunktgröße in Übungen:"_s, m_zielpunkt}};
    for (const auto& [caption, box] : choices) {
        grid->addWidget(Caption(caption, box), row, 0);
        grid->addWidget(box, row++, 1, Qt::AlignLeft);
    }

    // Shows only whether a password is pending, never the password itself.
    m_pwLab = Value(u"pwbildlab"_s);
    TBitBtn2* change = CommandButton(u"&Passwortschutz ändern..."_s, u"PWAendernBtn"_s);
    connect(change, &QAbstractButton::clicked, this, &TProjektInfoForm::PWAendernBtnClick);
    auto* pwRow = new QHBoxLayout;
    pwRow->addWidget(m_pwLab, 1);
    pwRow->addWidget(change);
    grid->addWidget(new QLabel(u"Passwort für Bildexport:"_s), row, 0);
    grid->addLayout(pwRow, row++, 1);
    grid->setColumnStretch(1, 1);
    // The empty row after the last control takes the spare height, keeping the fields at the top.
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* TProjektInfoForm::buildArbeitsblatt()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;

    m_logoBild = new QLabel;
    m_logoBild->setObjectName(u"LogoBild"_s);
    m_logoBild->setFixedSize(kLogoVorschau);
    m_logoBild->setAlignment(Qt::AlignCenter);
    m_logoBild->setFrameShape(QFrame::StyledPanel);
    SetPanelColour(m_logoBild, Qt::white);
    auto* commands = new QVBoxLayout;
    // Each entry gives a caption, an object name and the member its button runs; the loop makes
    // one button per entry in the commands column.
    const struct {
        const char16_t* caption;
        const char* name;
        void (TProjektInfoForm::*command)();
    } logoButtons[] = {
        {u"aus Datei...", "LogoDateiBtn", &TProjektInfoForm::LogoAusDateiClick},
        {u"aus Zwisch.abl.", "LogoZwischenablageBtn",
         &TProjektInfoForm::LogoAusZwischenablageClick},
        {u"In Zw.abl. kopieren", "LogoKopierenBtn", &TProjektInfoForm::LogoKopierenClick},
        {u"Bild löschen", "LogoLoeschenBtn", &TProjektInfoForm::LogoLoeschenClick}};
    for (const auto& b : logoButtons) {
        TBitBtn2* button =
            CommandButton(commands, QString::fromUtf16(b.caption), QString::fromLatin1(b.name));
        connect(button, &QAbstractButton::clicked, this, b.command);
    }
    commands->addStretch(1);
    auto* logoRow = new QHBoxLayout;
    logoRow->addWidget(m_logoBild);
    logoRow->addLayout(commands);
    logoRow->addStretch(1);
    grid->addWidget(new QLabel(u"Logo:"_s), row, 0, Qt::AlignTop);
    grid->addLayout(logoRow, row++, 1);

    m_logoGroesse = new TNumEditQ;
    m_logoGroesse->setObjectName(u"LogoGroesseEdit"_s);
    m_logoGroesse->SetNkst(1);
    m_logoGroesse->setMaxLength(5);
    m_logoGroesse->setAlignment(Qt::AlignRight);
    m_logoGroesse->setFixedWidth(m_logoGroesse->fontMetrics().horizontalAdvance(u"000,00"_s) + 16);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(m_logoGroesse);
    sizeRow->addWidget(new QLabel(u"Prozent der Seitenbreite des Arbeitsblattes bei Hochformat"_s));
    sizeRow->addStretch(1);
    grid->addWidget(Caption(u"Größe des Logos:"_s, m_logoGroesse), row, 0);
    grid->addLayout(sizeRow, row++, 1);

    m_logoAusricht = Choice(u"LogoAusrichtBox"_s, kAusrichtungen);
    grid->addWidget(Caption(u"Ausrichtung des Logos:"_s, m_logoAusricht), row, 0);
    grid->addWidget(m_logoAusricht, row++, 1, Qt::AlignLeft);
    m_fusszeile = new QLineEdit;
    m_fusszeile->setObjectName(u"FusszeileEdit"_s);
    KeepCp1252(m_fusszeile);
    grid->addWidget(Caption(u"Fußzeile:"_s, m_fusszeile), row, 0);
    grid->addWidget(m_fusszeile, row++, 1);
    m_fusszeileAusricht = Choice(u"FusszeileAusrichtBox"_s, kAusrichtungen);
    grid->addWidget(Caption(u"Ausrichtung der Fußzeile:"_s, m_fusszeileAusricht), row, 0);
    grid->addWidget(m_fusszeileAusricht, row++, 1, Qt::AlignLeft);

    TBitBtn2* folder = CommandButton(u"Für alle Dokumente des aktuellen Ordners übernehmen"_s,
                                     u"DokOrdnerUbernahmeBtn"_s);
    connect(folder, &QAbstractButton::clicked, this, &TProjektInfoForm::DokOrdnerUbernahmeBtnClick);
    grid->addWidget(folder, row++, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
    return page;
}

void TProjektInfoForm::load()
{
    const HeaderDataTyp& h = m_state.document().Header;
    const QFileInfo file(h.Dateiname);
    // Size and date are shown only when the name is set and names an existing file; name and
    // folder come from the name alone, so a moved file still shows where it was.
    const bool present = !h.Dateiname.isEmpty() && file.isFile();
    m_datei->setText(h.Dateiname.isEmpty() ? QString() : file.fileName());
    // The folder ends in a slash: for /daten/test.dok the labels show test.dok and /daten/.
    m_ordner->setText(h.Dateiname.isEmpty() ? QString() : file.absolutePath() + u'/');
    m_groesse->setText(present ? QLocale().toString(file.size()) + u" Bytes"_s : QString());
    m_datum->setText(present ? ShortDateLongTime(file.lastModified()) : QString());
    m_dokTyp->setText(TypeName(h.DokTyp, h.DokUnterTyp));

    // m_opened is the base properties() builds on and what MemoText and Chosen fall back to.
    m_opened = PropertiesOf(h);
    const DocumentProperties& p = m_opened;
    m_titel->setText(p.Titel);
    m_autor->setText(p.Autor);
    m_bemerkung->setPlainText(p.Bemerkung);
    m_numArt->setCurrentIndex(p.NumArt);
    m_geordnetArt->setCurrentIndex(p.GeordnetArt);
    m_zielpunkt->setCurrentIndex(p.ZielpunktIndex);
    // m_pending starts from the Document's pending password; PWAendernBtnClick replaces it before
    // OK.
    m_pending = p.PendingPasswort;
    showPasswordState();
    // The logo commands change m_logo, which reaches the Document through properties() on OK.
    m_logo = p.Logo;
    showLogo();
    m_logoGroesse->setText(p.LogoGroesseText);
    m_logoAusricht->setCurrentIndex(p.LogoAusricht);
    m_fusszeile->setText(p.Fusszeile);
    m_fusszeileAusricht->setCurrentIndex(p.FusszeileAusricht);
}

DocumentProperties TProjektInfoForm::properties() const
{
    DocumentProperties p = m_opened;
    p.Titel = m_titel->text();
    p.Autor = m_autor->text();
    p.Bemerkung = MemoText(m_bemerkung, m_opened.Bemerkung);
    p.NumArt = Chosen(m_numArt, m_opened.NumArt);
    p.GeordnetArt = Chosen(m_geordnetArt, m_opened.GeordnetArt);
    p.ZielpunktIndex = Chosen(m_zielpunkt, m_opened.ZielpunktIndex);
    p.PendingPasswort = m_pending;
    p.Logo = m_logo;
    p.LogoGroesseText = m_logoGroesse->text();
    p.LogoAusricht = Chosen(m_logoAusricht, m_opened.LogoAusricht);
    p.Fusszeile = m_fusszeile->text();
    p.FusszeileAusricht = Chosen(m_fusszeileAusricht, m_opened.FusszeileAusricht);
    return p;
}

// load runs at every call, so edits left by an earlier cancelled showing are discarded.
bool TProjektInfoForm::Dokumenteigenschaften()
{
    load();
    return exec() == QDialog::Accepted;
}

void TProjektInfoForm::accept()
{
    Document& doc = m_state.document();
    // ApplyProperties is told whether the fields are numbered in order and reports whether they
    // must be renumbered and whether the page must be redrawn.
    const PropertiesApplied applied = ApplyProperties(doc, properties(), m_state.numberedInOrder());
    if (applied.renumber)
        m_state.renumberInOrder();
    QDialog::accept();
    // A redraw or a renumbering calls for pageChanged, anything else for titleChanged.
    const auto& refresh = applied.redraw || applied.renumber ? pageChanged : titleChanged;
    // Either callback may be unset; an empty std::function is skipped.
    if (refresh)
        refresh();
}

void TProjektInfoForm::showPasswordState()
{
    m_pwLab->setText(m_pending.isEmpty() ? kPasswortNichtGesetzt : kPasswortGesetzt);
}

void TProjektInfoForm::showLogo()
{
    if (m_logo.isNull()) {
        m_logoBild->clear();
        return;
    }
    // Only the preview is shrunk; the picture itself stays as it came.
    const QSize room = m_logoBild->contentsRect().size();
    // A picture that fits is shown at its own size, never enlarged; otherwise it is scaled down
    // keeping its proportions, e.g. 472×106 into a 236×106 room shows at 236×53.
    const bool fits = m_logo.width() <= room.width() && m_logo.height() <= room.height();
    m_logoBild->setPixmap(QPixmap::fromImage(
        fits ? m_logo : m_logo.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TProjektInfoForm::DokAnTitelBtnClick()
{
    m_titel->setText(TitleWithType(m_titel->text(), m_dokTyp->text()));
}

void TProjektInfoForm::PWAendernBtnClick()
{
    // nullopt leaves m_pending as it was; the label is refreshed either way.
    if (const std::optional<QString> pending =
            m_passwords.ChangePassword(m_state.document().Header, m_messages))
        m_pending = *pending;
    showPasswordState();
}

void TProjektInfoForm::LogoAusDateiClick()
{
    const QString path = AskPictureFile(
        this, u"Bilddatei öffnen"_s,
        {u"PNG (*.png)"_s, u"JPEG (*.jpg)"_s, u"Bitmap (*.bmp)"_s, u"Alle Dateien (*.*)"_s},
        u"png"_s);
    if (path.isEmpty())
        return;
    // A failed read leaves the current logo and its preview untouched.
    if (std::optional<QImage> picture = ReadPictureFileWaiting(path, m_messages)) {
        m_logo = *picture;
        showLogo();
    }
}

void TProjektInfoForm::LogoAusZwischenablageClick()
{
    if (std::optional<QImage> picture = TakeClipboardPicture(m_messages)) {
        m_logo = *picture;
        showLogo();
    }
}

void TProjektInfoForm::LogoKopierenClick()
{
    // Does nothing without a logo; the Document's header and the password form go along with the
    // copy.
    if (!m_logo.isNull())
        CopyPictureToClipboard(m_logo, m_state.document().Header, m_passwords, m_messages);
}

void TProjektInfoForm::LogoLoeschenClick()
{
    m_logo = QImage();
    showLogo();
}

void TProjektInfoForm::DokOrdnerUbernahmeBtnClick()
{
    // Takes the controls as they stand, unconfirmed edits included, and applies them to the folder
    // at once, whatever OK or Abbrechen later decides.
    const DocumentProperties p = properties();
    // LogoGroesseOf turns the size field's text into the value the branding carries; the other
    // four values go over unchanged.
    const WorksheetBranding branding{p.Logo, LogoGroesseOf(p.LogoGroesseText), p.LogoAusricht,
                                     p.Fusszeile, p.FusszeileAusricht};
    m_state.ApplyBrandingToFolder(branding, m_progress);
}

void TProjektInfoForm::showEvent(QShowEvent* event)
{
    ApplyDialogLook(this);
    QDialog::showEvent(event);
    CentreFrameOnScreen(this);
    // The first field of the tab in front, so that typing starts at once.
    QWidget* first = m_tabs->currentIndex() == 0 ? static_cast<QWidget*>(m_titel)
                                                 : findChild<QWidget*>(u"LogoDateiBtn"_s);
    if (first)
        first->setFocus();
}

} // namespace lw
