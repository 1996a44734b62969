/*
 * Builds the worksheet dialog's widget tree once, with build, buildOptions, the three type panels
 * and then connectRebuild. After that, a change to a control leads to Rebuild, which reads
 * options() from the controls, builds the page from the current document and shows its preview.
 * Activate and ResetBtnClick load the document's stored options string into the controls through
 * applyOptions, and StoreIntoDocument writes the options back. The m_applying flag stops
 * programmatic control changes from starting rebuilds. m_freshFit is raised by a user change of
 * orientation and cleared by each Rebuild and by Activate.
 */
#include "worksheet/ui/tarbeitsblattform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/tbitbtn2.h"
#include "common/ui/tnumeditq.h"
#include "common/ui/tnumeditz.h"
#include "common/ui/tradiogroup2.h"
#include "document/document.h"
#include "platform/messages.h"
#include "worksheet/print/pageclipboard.h"
#include "worksheet/ui/worksheetpreview.h"
#include "worksheet/worksheetexport.h"
#include "worksheet/worksheetpdf.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

// Screen height in pixels below which the dialog gives up its 760 pixel height and takes the
// screen height minus 50.
constexpr int kKleinerBildschirm = 720;

// The box is ticked before connectRebuild runs, so these starting states fire no rebuild.
QCheckBox* check(const QString& caption, const QString& name, bool ticked, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(ticked);
    return box;
}

// A labelled number field with its two step buttons below it.
QWidget* stepRow(QWidget* parent, const QString& caption, QWidget* edit, TBitBtn2* up,
                 TBitBtn2* down)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(caption, row));
    edit->setFixedWidth(60);
    layout->addWidget(edit);
    layout->addWidget(up);
    layout->addWidget(down);
    layout->addStretch();
    return row;
}

} // namespace

// The default path asker is a modal save dialog for EMF or WMF files with emf as its default
// suffix; setExportPathAsker can replace it.
TArbeitsblattForm::TArbeitsblattForm(Messages& messages, QWidget* parent)
    : QDialog(parent)
    , m_messages(messages)
    , m_askExportPath([](QWidget* owner) {
        QFileDialog dialog(owner, u"Arbeitsblatt exportieren"_s);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters({u"Enhanced Metafile (*.emf)"_s, u"Metafile (*.wmf)"_s,
                               u"Alle Dateien (*.*)"_s});
        dialog.setDefaultSuffix(u"emf"_s);
        // Returns an empty string both on cancel and when nothing is selected, and SaveBtnClick
        // takes an empty string as a stop.
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().first()
                   : QString();
    })
{
    setObjectName(u"ArbeitsblattForm"_s);
    setWindowTitle(u"Arbeitsblatt"_s);
    build();
    resize(1000, 760);
    // Only the height adapts. For example, a 600 pixel screen gives a 550 pixel high dialog that
    // stays 1000 wide.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const int h = screen->size().height();
        if (h < kKleinerBildschirm)
            resize(width(), h - 50);
    }
}

// connectRebuild must come last: it gathers check boxes with findChildren and connects through the
// member pointers, which exist only once the option widgets are built.
void TArbeitsblattForm::build()
{
    auto* layout = new QHBoxLayout(this);
    m_preview = new WorksheetPreview(this);
    layout->addWidget(m_preview, 1);
    layout->addWidget(buildOptions());
    connectRebuild();
}

// Builds the 400 pixel wide option column and connects the command buttons. The type panels are
// added here and shown or hidden later by showPanels.
QWidget* TArbeitsblattForm::buildOptions()
{
    auto* side = new QWidget(this);
    side->setObjectName(u"OptionenPan"_s);
    side->setFixedWidth(400);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);

    m_modeRadio = new TRadioGroup2(side);
    m_modeRadio->setObjectName(u"ModeRadio"_s);
    m_modeRadio->setTitle(u" Was soll erstellt werden "_s);
    // The item order is the SheetKind order: options() casts the index, clamped to 0 to 3,
    // straight into SheetKind.
    m_modeRadio->SetItems({u"Arbeitsblatt"_s, u"Lösungsblatt (komplett)"_s,
                           u"Lösungsblatt (Auflegefolie)"_s, u"Ausschneideblatt"_s});
    m_modeRadio->SetColumns(2);
    m_modeRadio->SetItemIndex(0);
    m_modeRadio->setMinimumHeight(70);
    column->addWidget(m_modeRadio);

    auto* header = new QWidget(side);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    m_name = check(u"Name"_s, u"ABNameBox"_s, true, header);
    m_klasse = check(u"Klasse"_s, u"ABKlasseBox"_s, true, header);
    m_datum = check(u"Datum"_s, u"ABDatumBox"_s, true, header);
    m_fach = check(u"Fach"_s, u"ABFachBox"_s, false, header);
    m_blattNr = check(u"Blatt-Nr."_s, u"ABBlattNrBox"_s, false, header);
    for (QCheckBox* box : {m_name, m_klasse, m_datum, m_fach, m_blattNr})
        headerRow->addWidget(box);
    column->addWidget(header);

    column->addWidget(new QLabel(u"Titelzeile (frei lassen, falls nicht gewünscht)"_s, side));
    m_titelEdit = new QLineEdit(side);
    m_titelEdit->setObjectName(u"TitelEdit"_s);
    column->addWidget(m_titelEdit);
    m_titelCheck = check(u"Titel des Dokuments verwenden"_s, u"TitelCheck"_s, true, side);
    column->addWidget(m_titelCheck);
    column->addWidget(new QLabel(u"Aufgabenstellung"_s, side));
    m_aufgMemo = new QPlainTextEdit(side);
    m_aufgMemo->setObjectName(u"AufgMemo"_s);
    m_aufgMemo->setFixedHeight(54);
    column->addWidget(m_aufgMemo);
    m_textvorgabe = check(u"Antworttexte vorgeben"_s, u"TextvorgabeCheck"_s, true, side);
    column->addWidget(m_textvorgabe);

    m_kaestchenPan = new QWidget(side);
    m_kaestchenPan->setObjectName(u"KaestchengroessePan"_s);
    auto* boxRow = new QHBoxLayout(m_kaestchenPan);
    boxRow->setContentsMargins(0, 0, 0, 0);
    boxRow->addWidget(new QLabel(u"Kästchengröße:"_s, m_kaestchenPan));
    m_kaestchen = new QComboBox(m_kaestchenPan);
    m_kaestchen->setObjectName(u"KaestchengroesseCombo"_s);
    // The combo's index, not its text, is what options() stores as boxSize.
    m_kaestchen->addItems(BoxSizeItems());
    m_kaestchen->setCurrentIndex(kBoxSizeStandard);
    boxRow->addWidget(m_kaestchen);
    boxRow->addStretch();
    column->addWidget(m_kaestchenPan);

    column->addWidget(buildTyp0Pan());
    column->addWidget(buildTyp1Pan());
    column->addWidget(buildTyp2Pan());

    auto* bottom = new QWidget(side);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(0, 0, 0, 0);
    m_orientRadio = new TRadioGroup2(bottom);
    m_orientRadio->setObjectName(u"OrientRadio"_s);
    m_orientRadio->setTitle(u" Orientierung "_s);
    m_orientRadio->SetItems({u"Hochformat"_s, u"Querformat"_s});
    m_orientRadio->SetItemIndex(0);
    m_orientRadio->setMinimumHeight(64);
    bottomRow->addWidget(m_orientRadio, 1);
    bottomRow->addWidget(new QLabel(u"Spalten:"_s, bottom));
    m_spalten = new QComboBox(bottom);
    m_spalten->setObjectName(u"SpaltenComboBox"_s);
    // Index i means i + 1 columns, so the first entry (index 0) is one column.
    for (int i = 1; i <= 20; ++i)
        m_spalten->addItem(QString::number(i));
    m_spalten->setCurrentIndex(0);
    bottomRow->addWidget(m_spalten);
    column->addWidget(bottom);
    column->addStretch();

    auto* commands = new QGridLayout;
    TBitBtn2* refresh = CommandButton(u"Vorschau aktualisieren"_s, u"AktBtn"_s, side);
    TBitBtn2* reset = CommandButton(u"Zurücksetzen"_s, u"ResetBtn"_s, side);
    TBitBtn2* print = CommandButton(u"Drucken..."_s, u"DruckBtn"_s, side);
    TBitBtn2* save = CommandButton(u"Exportieren..."_s, u"SaveBtn"_s, side);
    TBitBtn2* clip = CommandButton(u"In Zwischenablage kopieren"_s, u"InClipBtn"_s, side);
    TBitBtn2* pdf = CommandButton(u"Als PDF speichern..."_s, u"PdfBtn"_s, side);
    // The default button, so Enter closes the dialog through accept.
    m_closeBtn = CommandButton(u"Schließen"_s, u"OKBtn"_s, side);
    commands->addWidget(refresh, 0, 0);
    commands->addWidget(reset, 0, 1);
    commands->addWidget(print, 1, 0);
    commands->addWidget(save, 1, 1);
    commands->addWidget(clip, 2, 0);
    commands->addWidget(pdf, 2, 1);
    commands->addWidget(m_closeBtn, 3, 0, 1, 2);
    column->addLayout(commands);
    m_closeBtn->setDefault(true);

    connect(refresh, &QPushButton::clicked, this, &TArbeitsblattForm::Rebuild);
    connect(reset, &QPushButton::clicked, this, &TArbeitsblattForm::ResetBtnClick);
    connect(pdf, &QPushButton::clicked, this, &TArbeitsblattForm::SaveAsPdfClick);
    connect(m_closeBtn, &QPushButton::clicked, this, &QDialog::accept);
    // Rebuilds before printing so onPrint receives a page that matches the controls. If onPrint is
    // unset, the button only rebuilds.
    connect(print, &QPushButton::clicked, this, [this] {
        Rebuild();
        if (onPrint)
            onPrint(*this);
    });
    connect(save, &QPushButton::clicked, this, &TArbeitsblattForm::SaveBtnClick);
    connect(clip, &QPushButton::clicked, this, &TArbeitsblattForm::InClipBtnClick);
    return side;
}

// Panel for free assignment and cross-assignment documents. showPanels additionally hides the
// first-letter and drawing boxes for cross-assignment.
QWidget* TArbeitsblattForm::buildTyp0Pan()
{
    m_typ0Pan = new QWidget(this);
    m_typ0Pan->setObjectName(u"Typ0Pan"_s);
    auto* column = new QVBoxLayout(m_typ0Pan);
    column->setContentsMargins(0, 0, 0, 0);
    m_erstBuchstabe =
        check(u"ersten Buchstaben voreintragen"_s, u"ErstBuchstabeVorgabeCheck"_s, false, m_typ0Pan);
    // Same setting as m_basisbild in the type 1 panel. connectRebuild keeps the two in step, and
    // options() reads only m_basisbild.
    m_basisbild0 = check(u"Basisbild anzeigen"_s, u"BasisbildCheck0"_s, true, m_typ0Pan);
    m_zeichnungen = check(u"Zeichnungen einbinden (wie Lernansicht)"_s,
                          u"ZeichnungenEinbindenCheck"_s, false, m_typ0Pan);
    // The casts give the braced list one element type so it can form an initializer list of
    // QWidget pointers.
    for (QWidget* w : {static_cast<QWidget*>(m_erstBuchstabe), static_cast<QWidget*>(m_basisbild0),
                       static_cast<QWidget*>(m_zeichnungen)})
        column->addWidget(w);
    return m_typ0Pan;
}

// Panel for cloze and cluster documents: font adjustment, picture options, and three decimal
// fields for the picture's place and size.
QWidget* TArbeitsblattForm::buildTyp1Pan()
{
    m_typ1Pan = new QWidget(this);
    m_typ1Pan->setObjectName(u"Typ1Pan"_s);
    auto* column = new QVBoxLayout(m_typ1Pan);
    column->setContentsMargins(0, 0, 0, 0);
    m_raender = check(u"Ränder für Lückentext übernehmen"_s, u"RaenderCheck"_s, true, m_typ1Pan);
    column->addWidget(m_raender);
    m_maxFontSize = new TNumEditZ(m_typ1Pan);
    m_maxFontSize->setObjectName(u"MaxFontSize"_s);
    // Font adjustment is held between -10 and 10, and stepWhole clamps its buttons to this range.
    m_maxFontSize->SetMinValue(-10);
    m_maxFontSize->SetMaxValue(10);
    m_maxFontSize->SetValue(0);
    TBitBtn2* larger = CommandButton(u"größer"_s, u"MaxFontSizeGroesserBtn"_s, m_typ1Pan);
    TBitBtn2* smaller = CommandButton(u"kleiner"_s, u"MaxFontSizeKleinerBtn"_s, m_typ1Pan);
    column->addWidget(stepRow(m_typ1Pan, u"Schriftanpassung:"_s, m_maxFontSize, larger, smaller));
    connect(larger, &QPushButton::clicked, this, [this] { stepWhole(m_maxFontSize, 1); });
    connect(smaller, &QPushButton::clicked, this, [this] { stepWhole(m_maxFontSize, -1); });
    m_basisbild = check(u"Basisbild anzeigen"_s, u"BasisbildCheck"_s, true, m_typ1Pan);
    m_objekte = check(u"Weitere Objekte zeigen"_s, u"ObjekteCheck"_s, true, m_typ1Pan);
    column->addWidget(m_basisbild);
    column->addWidget(m_objekte);

    // Describes one picture field. edit points at the member pointer that the loop fills. upStep
    // is the first button's step, and the second button uses its negation.
    struct Field {
        TNumEditQ** edit;
        const char16_t* name;
        const char16_t* caption;
        const char16_t* up;
        const char16_t* down;
        double upStep;
        double value;
    };
    // For example, "links" moves X by -0.1 and "rechts" by +0.1, while "größer" raises the size
    // from its default of 100 by 1.0.
    const Field fields[] = {
        {&m_bildX, u"BasisbildX", u"X-Bildposition:", u"links", u"rechts", -0.1, 0.0},
        {&m_bildY, u"BasisbildY", u"Y-Bildposition:", u"höher", u"tiefer", -0.1, 0.0},
        {&m_bildGroesse, u"BasisbildGroesse", u"Bildgröße (%):", u"größer", u"kleiner", 1.0, 100.0},
    };
    for (const Field& f : fields) {
        auto* edit = new TNumEditQ(m_typ1Pan);
        edit->setObjectName(QString::fromUtf16(f.name));
        edit->SetNkst(1);
        edit->SetValue(f.value);
        *f.edit = edit;
        const QString name = QString::fromUtf16(f.name);
        TBitBtn2* up = CommandButton(QString::fromUtf16(f.up), name + u"Btn1"_s, m_typ1Pan);
        TBitBtn2* down = CommandButton(QString::fromUtf16(f.down), name + u"Btn2"_s, m_typ1Pan);
        column->addWidget(stepRow(m_typ1Pan, QString::fromUtf16(f.caption), edit, up, down));
        const double step = f.upStep;
        // edit and step are captured by value, so each button keeps its own field and step after
        // the loop moves on.
        connect(up, &QPushButton::clicked, this, [this, edit, step] { stepNumber(edit, step); });
        connect(down, &QPushButton::clicked, this, [this, edit, step] { stepNumber(edit, -step); });
    }
    m_vollbreite = check(u"Basisbild auf volle Seitenbreite fixieren"_s, u"VollbreiteCheck"_s,
                         false, m_typ1Pan);
    column->addWidget(m_vollbreite);
    return m_typ1Pan;
}

// Panel for single-question and multiple-choice documents, giving the first question number, from
// 1 to 99999.
QWidget* TArbeitsblattForm::buildTyp2Pan()
{
    m_typ2Pan = new QWidget(this);
    m_typ2Pan->setObjectName(u"Typ2Pan"_s);
    auto* row = new QHBoxLayout(m_typ2Pan);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(u"Ab Frage Nr.:"_s, m_typ2Pan));
    m_abFrage = new TNumEditZ(m_typ2Pan);
    m_abFrage->setObjectName(u"AbFrageEdit"_s);
    m_abFrage->SetMinValue(1);
    m_abFrage->SetMaxValue(99999);
    m_abFrage->SetValue(1);
    m_abFrage->setFixedWidth(60);
    row->addWidget(m_abFrage);
    row->addWidget(new QLabel(u"(falls nicht alles auf eine Seite passt)"_s, m_typ2Pan));
    row->addStretch();
    return m_typ2Pan;
}

void TArbeitsblattForm::connectRebuild()
{
    // Control changes are ignored while applyOptions or Rebuild fill the controls, and also while
    // the dialog is hidden, so Activate can load a document without building a page.
    const auto rebuild = [this] {
        if (!m_applying && isVisible())
            Rebuild();
    };
    for (QCheckBox* box : findChildren<QCheckBox*>()) {
        // The title box is left out because it reacts to clicked, which only a user click emits.
        // Its handler asks before clearing the title and rebuilds by itself.
        if (box != m_titelCheck)
            connect(box, &QCheckBox::toggled, this, rebuild);
    }
    connect(m_titelCheck, &QCheckBox::clicked, this, &TArbeitsblattForm::TitelCheckClick);
    // The two base-picture boxes are one choice shown in two panels.
    connect(m_basisbild0, &QCheckBox::toggled, m_basisbild, &QCheckBox::setChecked);
    connect(m_basisbild, &QCheckBox::toggled, m_basisbild0, &QCheckBox::setChecked);
    for (QComboBox* combo : {m_kaestchen, m_spalten})
        connect(combo, &QComboBox::currentIndexChanged, this, rebuild);
    connect(m_modeRadio, &TRadioGroup2::itemIndexChanged, this, rebuild);
    // Only a user change of orientation asks the next build to fit the picture anew.
    connect(m_orientRadio, &TRadioGroup2::itemIndexChanged, this, [this, rebuild] {
        // Options taken from a document keep the picture's size and place they name.
        if (m_applying)
            return;
        m_freshFit = true;
        rebuild();
    });
    // Text fields rebuild on editingFinished rather than on every keystroke. The task memo has no
    // connection here, so its text reaches the page on the next Rebuild from any other cause.
    for (QLineEdit* edit : {static_cast<QLineEdit*>(m_titelEdit), static_cast<QLineEdit*>(m_abFrage),
                            static_cast<QLineEdit*>(m_maxFontSize), static_cast<QLineEdit*>(m_bildX),
                            static_cast<QLineEdit*>(m_bildY), static_cast<QLineEdit*>(m_bildGroesse)})
        connect(edit, &QLineEdit::editingFinished, this, rebuild);
}

// Adds the step to the field, then runs all options through ClampPictureFields and writes the
// three picture values back, so the fields show the limited values before the page is rebuilt.
void TArbeitsblattForm::stepNumber(TNumEditQ* edit, double step)
{
    edit->SetValue(edit->GetValue() + step);
    WorksheetOptions o = options();
    ClampPictureFields(o);
    m_bildX->SetValue(o.pictureX);
    m_bildY->SetValue(o.pictureY);
    m_bildGroesse->SetValue(o.pictureSize);
    Rebuild();
}

void TArbeitsblattForm::stepWhole(TNumEditZ* edit, int step)
{
    // Keeps the value in the edit's own range. For example, font adjustment at 10 plus 1 stays 10.
    edit->SetValue(std::clamp(edit->GetValue() + step, edit->MinValue(), edit->MaxValue()));
    Rebuild();
}

// Reads every control into a fresh WorksheetOptions. Derived values: landscape is orientation
// index 1, columns is combo index + 1, and the picture values pass through ClampPictureFields, so
// they can differ from what the fields show.
WorksheetOptions TArbeitsblattForm::options() const
{
    WorksheetOptions o;
    o.kind = SheetKind(std::clamp(m_modeRadio->ItemIndex(), 0, 3));
    o.name = m_name->isChecked();
    o.klasse = m_klasse->isChecked();
    o.datum = m_datum->isChecked();
    o.fach = m_fach->isChecked();
    o.blattNr = m_blattNr->isChecked();
    o.title = m_titelEdit->text();
    o.task = m_aufgMemo->toPlainText();
    o.answerTexts = m_textvorgabe->isChecked();
    o.firstLetters = m_erstBuchstabe->isChecked();
    o.boxSize = m_kaestchen->currentIndex();
    o.firstQuestion = m_abFrage->GetValue();
    o.basePicture = m_basisbild->isChecked();
    o.drawings = m_zeichnungen->isChecked();
    o.margins = m_raender->isChecked();
    o.fontAdjust = m_maxFontSize->GetValue();
    o.moreObjects = m_objekte->isChecked();
    o.pictureX = m_bildX->GetValue();
    o.pictureY = m_bildY->GetValue();
    o.pictureSize = m_bildGroesse->GetValue();
    o.fullWidth = m_vollbreite->isChecked();
    o.landscape = m_orientRadio->ItemIndex() == 1;
    o.columns = m_spalten->currentIndex() + 1;
    o.freshFit = m_freshFit;
    ClampPictureFields(o);
    return o;
}

// Sets only the layout and picture controls, not the mode, header boxes, title or columns.
// m_applying makes the rebuild lambda and the orientation handler ignore the signals these setters
// may emit.
void TArbeitsblattForm::applyOptions(const WorksheetOptions& o)
{
    m_applying = true;
    m_kaestchen->setCurrentIndex(o.boxSize);
    m_raender->setChecked(o.margins);
    m_maxFontSize->SetValue(o.fontAdjust);
    m_basisbild->setChecked(o.basePicture);
    m_basisbild0->setChecked(o.basePicture);
    m_objekte->setChecked(o.moreObjects);
    m_bildX->SetValue(o.pictureX);
    m_bildY->SetValue(o.pictureY);
    m_bildGroesse->SetValue(o.pictureSize);
    m_vollbreite->setChecked(o.fullWidth);
    m_orientRadio->SetItemIndex(o.landscape ? 1 : 0);
    m_applying = false;
}

void TArbeitsblattForm::showPanels()
{
    // With no document yet, the panels are shown as for a free assignment document.
    const qint32 typ = m_doc ? m_doc->Header.DokTyp : kDokTypFreieZuordnung;
    m_typ0Pan->setVisible(typ == kDokTypFreieZuordnung || typ == kDokTypUeberKreuz);
    m_erstBuchstabe->setVisible(typ == kDokTypFreieZuordnung);
    m_zeichnungen->setVisible(typ == kDokTypFreieZuordnung);
    m_typ1Pan->setVisible(typ == kDokTypLueckentext || typ == kDokTypCluster);
    m_objekte->setVisible(typ == kDokTypLueckentext);
    m_typ2Pan->setVisible(typ == kDokTypEinzelfragen || typ == kDokTypMultipleChoice);
    m_kaestchenPan->setVisible(typ == kDokTypFreieZuordnung || typ == kDokTypLueckentext ||
                               typ == kDokTypCluster);
    m_textvorgabe->setVisible(typ != kDokTypMultipleChoice && typ != kDokTypUeberKreuz);
}

// Binds the dialog to doc and loads its state without building a page. The options string is
// applied on top of the options the controls show now, and the task memo is always replaced.
void TArbeitsblattForm::Activate(Document& doc, const WorksheetExtras& extras)
{
    m_doc = &doc;
    m_extras = extras;
    m_freshFit = false;
    if (!doc.Header.Arbeitsblatt.isEmpty()) {
        WorksheetOptions o = options();
        ApplyOptionsString(doc.Header.Arbeitsblatt, o);
        applyOptions(o);
    }
    // The title is taken from the document only while the title box is ticked, so a cleared or
    // hand-written title stays when the box is off.
    if (m_titelCheck->isChecked())
        m_titelEdit->setText(doc.Header.Titel);
    m_aufgMemo->setPlainText(doc.Header.ABAufgabe);
    showPanels();
}

// exec blocks until the dialog closes by any way, and the options are then stored whatever the
// result. Clearing m_page and the preview afterwards leaves no old page shown at the next opening.
void TArbeitsblattForm::ShowFor(Document& doc, const WorksheetExtras& extras)
{
    Activate(doc, extras);
    show();
    Rebuild();
    m_closeBtn->setFocus();
    exec();
    StoreIntoDocument();
    m_page = WorksheetPage();
    m_preview->showPage(QImage(), false);
}

void TArbeitsblattForm::StoreIntoDocument()
{
    if (!m_doc)
        return;
    const WorksheetOptions o = options();
    const QString task = o.task;
    const QString optionsText = OptionsString(o);
    // The document is marked changed only when the task or the options string really differs, so
    // opening and closing without edits leaves it unmodified.
    if (m_doc->Header.ABAufgabe != task || m_doc->Header.Arbeitsblatt != optionsText) {
        m_doc->Header.ABAufgabe = task;
        m_doc->Header.Arbeitsblatt = optionsText;
        m_doc->Header.Geaendert = true;
    }
}

// Does nothing without a document. Otherwise it shows a wait cursor while the page is built at the
// screen's logical DPI, falling back to 96.
void TArbeitsblattForm::Rebuild()
{
    if (!m_doc)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    WorksheetOptions o = options();
    const double dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    m_page = BuildWorksheetPage(*m_doc, o, m_extras, dpi);
    // A fresh fit sets the size and position it found.
    m_freshFit = false;
    m_applying = true;
    // Shows the Y position and size that o holds after the build, with m_applying set so these
    // writes start no second rebuild. X is not written back.
    m_bildY->SetValue(o.pictureY);
    m_bildGroesse->SetValue(o.pictureSize);
    m_applying = false;
    m_preview->showPage(PagePreview(m_page), o.landscape);
    QApplication::restoreOverrideCursor();
}

// Restores the options and task stored in the document. With no stored options string, only the
// task memo is reset and the controls keep their values.
void TArbeitsblattForm::ResetBtnClick()
{
    if (!m_doc)
        return;
    if (!m_doc->Header.Arbeitsblatt.isEmpty()) {
        WorksheetOptions o = options();
        ApplyOptionsString(m_doc->Header.Arbeitsblatt, o);
        applyOptions(o);
    }
    m_aufgMemo->setPlainText(m_doc->Header.ABAufgabe);
    Rebuild();
}

// Ticking fills in the document title, or clears the field without a document. Unticking clears
// the field only if the user answers Yes. Both cases rebuild.
void TArbeitsblattForm::TitelCheckClick()
{
    if (m_titelCheck->isChecked()) {
        m_titelEdit->setText(m_doc ? m_doc->Header.Titel : QString());
    } else if (m_messages.ask(u"Titelzeile ganz entfernen?"_s, Messages::Buttons::YesNo) ==
               Messages::Answer::Yes) {
        m_titelEdit->clear();
    }
    Rebuild();
}

void TArbeitsblattForm::SaveAsPdfClick()
{
    if (!m_doc)
        return;
    // An empty path means the user cancelled, and nothing is written.
    const QString path = QFileDialog::getSaveFileName(this, u"Als PDF speichern"_s, QString(),
                                                      u"PDF-Dokument (*.pdf)"_s);
    if (path.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    // The PDF is written from the current options directly, not from m_page, so no Rebuild is
    // needed first. A failure shows the error text.
    const bool ok = WriteWorksheetPdf(*m_doc, options(), m_extras, path, true, &error);
    QApplication::restoreOverrideCursor();
    if (!ok)
        m_messages.error(error);
}

void TArbeitsblattForm::SaveBtnClick()
{
    // Rebuilds first so the exported m_page matches the controls.
    Rebuild();
    const QString path = m_askExportPath(this);
    if (path.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const bool ok = ExportWorksheet(m_page, path, &error);
    QApplication::restoreOverrideCursor();
    if (!ok)
        m_messages.error(error);
}

// Rebuilds and puts the page on the clipboard in its metafile form, as printing does.
void TArbeitsblattForm::InClipBtnClick()
{
    Rebuild();
    PutPageOnClipboard(ToMetafilePage(m_page));
}

} // namespace lw
