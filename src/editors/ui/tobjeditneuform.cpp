/*
 * Edits the selected object of the learning-view page in a tool window that sits beside the main
 * window. Every control is built once. showSelection fills the controls from the ObjectEditor's
 * selected record while m_loading is set, so their change signals write nothing back. Each later
 * control change goes through controlChanged: it copies the record, writes all control values into
 * the copy with WriteFields, and hands it to ObjectEditor::Edit under a field id. Commands are
 * QActions that carry the shortcuts and the context menu, and the buttons in the command row only
 * trigger those actions. Open must come before editing: it turns all layers on and remembers the
 * previous ones, and Close puts them back.
 */
#include "editors/ui/tobjeditneuform.h"

#include "common/ui/dialogbuttons.h"
#include "pictures/ui/tbildergalerieform.h"
#include "common/ui/dialoglook.h"
#include "common/ui/tbitbtn2.h"
#include "editors/objecteditor.h"
#include "editors/ui/authoringmenu.h"
#include "editors/objectkindlist.h"
#include "editors/ui/objecteditortexts.h"
#include "mainwindow/mainwindowtexts.h"
#include "mainwindow/queryfields.h"
#include "mainwindow/ui/learningview.h"
#include "mainwindow/ui/tform1.h"
#include "page/objectpainter.h"
#include "pictures/ui/picturetransfer.h"
#include "platform/cp1252.h"
#include "platform/ui/cp1252fields.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QIntValidator>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSpinBox>
#include <QTextCursor>
#include <QUndoStack>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

// Field ids: typing into one field merges into one undo step.
enum Feld {
    // Values start at 1 and follow the declaration order. kFeldKennung is shared by the picture id
    // field and the password field, since both end up in the same kennung field. kFeldFarbe covers
    // all three colour buttons. kFeldBild is only passed by setPicture.
    kFeldTyp = 1,
    kFeldEbene,
    kFeldPosition,
    kFeldAnker,
    kFeldSline,
    kFeldKAusr,
    kFeldTAusr,
    kFeldFsize,
    kFeldStil,
    kFeldFarbe,
    kFeldDicke,
    kFeldDeck,
    kFeldText,
    kFeldDatei,
    kFeldTitel,
    kFeldTitel2,
    kFeldKennung,
    kFeldBildkarte,
    kFeldInUebung,
    kFeldBild,
};

// Spin box for page coordinates. The range -10000 to 20000 also allows positions off the page, and
// acceleration speeds up held arrow keys. Each helper below sets the object name from a Latin-1
// literal.
QSpinBox* Units(const char* name)
{
    auto* box = new QSpinBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(-10000, 20000);
    box->setAccelerated(true);
    return box;
}

QComboBox* List(const char* name, const QStringList& items)
{
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    return box;
}

QCheckBox* Check(const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Every single-line text field made here is passed to KeepCp1252, like the memo fields, which are
// Cp1252Memo.
QLineEdit* Edit(const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    KeepCp1252(edit);
    return edit;
}

// The trailing stretch keeps the widgets packed to the left. The zero margins let rows nest inside
// other layouts without extra indentation.
QWidget* Row(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets)
        layout->addWidget(w);
    layout->addStretch();
    return row;
}

// Copies any iterable of QString, such as the fixed entry tables, into a list that a combo box can
// take.
QStringList Texts(const auto& array)
{
    QStringList out;
    for (const QString& s : array)
        out << s;
    return out;
}

QString DeckList(int i)
{
    return DeckEintrag(i);
}

// Packs the colour as 0x00BBGGRR and drops alpha. For example, red 255, green 128 and blue 0 give
// 0x0080FF.
Colour FromQColor(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

} // namespace

// build must run before buildCommands, because buildCommands looks up the "BefehlsLeiste" row by
// name and uses m_kausr and m_memo.
TObjEditneuForm::TObjEditneuForm(TForm1& form, PasswordEntry& passwords, QWidget* parent)
    : QWidget(parent, Qt::Tool)
    , m_form(form)
    , m_passwords(passwords)
    , m_editor(new ObjectEditor(form.state().document(), form.messages(), this))
{
    setObjectName(u"ObjEditneuForm"_s);
    setWindowTitle(texts::kObjEditCaption);
    build();
    buildCommands();
    ApplyDialogLook(this);
    // Keeps the view's selectedObject in step with the editor. Only a real change of index
    // redraws, because the frame must move to the other object.
    connect(m_editor, &ObjectEditor::selectionChanged, this, [this](int index) {
        int& shown = m_form.state().view().selectedObject;
        const bool moved = shown != index;
        shown = index;
        showSelection();
        // The frame goes to the new object; a change of the record redraws on its own.
        if (moved && isVisible())
            m_form.Redraw();
    });
    connect(m_editor, &ObjectEditor::documentChanged, this, [this] { pageChanged(); });
    // Drags on the page are forwarded to the editor, which moves the selected object.
    LearningView* view = m_form.learningView();
    connect(view, &LearningView::objectSelected, m_editor, &ObjectEditor::DragStarted);
    connect(view, &LearningView::objectMoved, m_editor, &ObjectEditor::DragMoved);
    // Default file question for the link browse button. chooseLinkFile always asks through this
    // member, so replacing it changes how the path is obtained. The filter depends on whether the
    // link points to a document.
    askLinkFile = [this](const QString& title, bool documentLink) {
        return QFileDialog::getOpenFileName(this, title, m_form.state().OpenDialogFolder(),
                                            documentLink ? texts::kDokumentFilter
                                                         : u"Alle Dateien (*.*) (*)"_s);
    };
    // With no selected record, this leaves every field group disabled from the start.
    showSelection();
}

// The position, format and point groups are stored because showSelection enables or disables them
// as a whole.
void TObjEditneuForm::build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(buildTypeRow());
    layout->addWidget(buildTextPanel());
    layout->addWidget(buildPicturePanel());
    layout->addWidget(buildFilePanel());
    m_positionGroup = buildPositionGroup();
    m_formatGroup = buildFormatGroup();
    m_pointGroup = buildPointGroup();
    layout->addWidget(m_positionGroup);
    layout->addWidget(m_formatGroup);
    layout->addWidget(m_pointGroup);
    layout->addWidget(buildCommandRow());
    layout->addStretch();
}

QWidget* TObjEditneuForm::buildTypeRow()
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    // Button i, combo entry i and kObjektArten[i] stand for the same kind. showKind and the type
    // combo rely on this shared index.
    for (std::size_t i = 0; i < kObjektArten.size(); ++i) {
        const ObjektArtEintrag& art = kObjektArten[i];
        // One word a line; the caption's padding blanks would only add empty lines.
        auto* button = CommandButton(QString(art.buttonCaption).simplified().replace(u' ', u'\n'),
                                     u"TypComboErsatz"_s + QString::number(i));
        button->setToolTip(art.buttonHint);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
        m_typButtons << button;
        // A new point kind gets a default title only if the title is still empty. m_pktCap reports
        // textChanged, so that title goes through controlChanged before the combo change records
        // the type.
        connect(button, &QPushButton::clicked, this, [this, i] {
            const qint32 typ = kObjektArten[i].typ;
            if (m_pktCap->text().isEmpty() && IsPoint(typ))
                m_pktCap->setText(DefaultPointCaption(typ));
            m_typ->setCurrentIndex(static_cast<int>(i));
        });
    }
    layout->addLayout(buttons);

    // The validator accepts -1 to 1000000. Finishing the edit selects the typed object index, and
    // -1 clears the selection, as Close does.
    m_id = Edit("IDEdit");
    m_id->setValidator(new QIntValidator(-1, 1000000, m_id));
    m_id->setMaximumWidth(60);
    connect(m_id, &QLineEdit::editingFinished, this,
            [this] { m_editor->select(m_id->text().toInt()); });
    QStringList arten;
    for (const ObjektArtEintrag& art : kObjektArten)
        arten << art.listEntry;
    m_typ = List("TypCombo", arten);
    // Choosing a kind also moves the layer combo to that kind's default layer. m_loading stops the
    // layer change from recording its own step. The following kFeldTyp edit then carries both type
    // and layer, because fieldsFromControls reads both combos. An index below zero means the combo
    // was cleared, and it is ignored.
    connect(m_typ, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_loading || index < 0)
            return;
        m_loading = true;
        m_ebene->setCurrentIndex(
            EintragOfEbene(EbeneOfArt(kObjektArten[static_cast<std::size_t>(index)].typ)));
        m_loading = false;
        controlChanged(kFeldTyp);
        showKind(kObjektArten[static_cast<std::size_t>(index)].typ);
    });
    m_ebene = List("EbeneCombo", Texts(kEbenenEintraege));
    connect(m_ebene, &QComboBox::currentIndexChanged, this, [this] { controlChanged(kFeldEbene); });
    auto* idCaption = new QLabel(u"ID:"_s);
    idCaption->setBuddy(m_id);
    auto* ebeneCaption = new QLabel(u"Ebene:"_s);
    ebeneCaption->setBuddy(m_ebene);
    layout->addWidget(Row({idCaption, m_id, m_typ, ebeneCaption, m_ebene}));
    return box;
}

QWidget* TObjEditneuForm::buildTextPanel()
{
    m_textPanel = new QWidget;
    auto* layout = new QVBoxLayout(m_textPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    // textChanged also fires on setPlainText and insertPlainText. Text from the clipboard or a
    // file is therefore recorded as a kFeldText edit, except while showSelection loads.
    m_memo = new Cp1252Memo;
    m_memo->setObjectName(u"BezMemo"_s);
    m_memo->setMinimumHeight(70);
    m_memo->setTabChangesFocus(true);
    connect(m_memo, &QPlainTextEdit::textChanged, this, [this] { controlChanged(kFeldText); });
    layout->addWidget(m_memo);
    // The text buttons insert at the caret, replace the whole memo from a file, or copy the plain
    // text.
    auto* clip = CommandButton(u"aus Zwisch.abl."_s, u"TextAusZwischenablageBtn"_s);
    auto* file = CommandButton(u"aus Datei..."_s, u"TextAusDateiBtn"_s);
    auto* copy = CommandButton(u"In Zw.abl. kopieren"_s, u"TextKopierenBtn"_s);
    connect(clip, &QPushButton::clicked, this, [this] { textFromClipboard(); });
    connect(file, &QPushButton::clicked, this, [this] { textFromFile(); });
    connect(copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(m_memo->toPlainText()); });
    layout->addWidget(Row({clip, file, copy}));
    // Each format button wraps the memo's current selection in the given tag through
    // wrapSelection.
    auto* fett = CommandButton(u"Fett <b>...</b>"_s, u"FettBtn"_s);
    auto* kursiv = CommandButton(u"Kursiv <i>...</i>"_s, u"KursivBtn"_s);
    auto* unter = CommandButton(u"Unterstr. <u>...</u>"_s, u"UnterstrBtn"_s);
    connect(fett, &QPushButton::clicked, this, [this] { wrapSelection(u"b"_s); });
    connect(kursiv, &QPushButton::clicked, this, [this] { wrapSelection(u"i"_s); });
    connect(unter, &QPushButton::clicked, this, [this] { wrapSelection(u"u"_s); });
    m_formatButtons = Row({fett, kursiv, unter});
    layout->addWidget(m_formatButtons);
    return m_textPanel;
}

QWidget* TObjEditneuForm::buildPicturePanel()
{
    m_picturePanel = new QWidget;
    auto* layout = new QHBoxLayout(m_picturePanel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_picture = new QLabel;
    m_picture->setObjectName(u"BildMemo"_s);
    m_picture->setFixedSize(120, 90);
    m_picture->setFrameShape(QFrame::Box);
    m_picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_picture);
    auto* buttons = new QVBoxLayout;
    auto* clip = CommandButton(u"aus Zwisch.abl."_s, u"BildAusZwischenablageBtn"_s);
    auto* file = CommandButton(u"aus Datei..."_s, u"BildAusDateiBtn"_s);
    auto* copy = CommandButton(u"In Zw.abl. kopieren"_s, u"BildKopierenBtn"_s);
    auto* gallery = CommandButton(u"Bildergalerie..."_s, u"BildergalerieBtn"_s);
    // Without a gallery (an editor on its own) the button has nothing to show.
    gallery->setVisible(PictureGalleryAvailable());
    connect(gallery, &QPushButton::clicked, this, [this] { OpenPictureGallery(this); });
    connect(clip, &QPushButton::clicked, this, [this] { pictureFromClipboard(); });
    connect(file, &QPushButton::clicked, this, [this] { pictureFromFile(); });
    connect(copy, &QPushButton::clicked, this, [this] { pictureToClipboard(); });
    for (QWidget* w : {static_cast<QWidget*>(clip), static_cast<QWidget*>(file),
                       static_cast<QWidget*>(copy), static_cast<QWidget*>(gallery)})
        buttons->addWidget(w);
    // textEdited fires only on typing, so showSelection's setText on this field records nothing
    // even apart from m_loading.
    m_bildkennung = Edit("BildkennungEdit");
    connect(m_bildkennung, &QLineEdit::textEdited, this, [this] { controlChanged(kFeldKennung); });
    auto* caption = new QLabel(u"Bildkennung (nur bei gleichen Abfr.-Bild.):"_s);
    caption->setBuddy(m_bildkennung);
    m_bildkennungRow = new QWidget;
    auto* kennung = new QVBoxLayout(m_bildkennungRow);
    kennung->setContentsMargins(0, 0, 0, 0);
    kennung->addWidget(caption);
    kennung->addWidget(m_bildkennung);
    buttons->addWidget(m_bildkennungRow);
    layout->addLayout(buttons);
    return m_picturePanel;
}

QWidget* TObjEditneuForm::buildFilePanel()
{
    m_filePanel = new QWidget;
    auto* layout = new QVBoxLayout(m_filePanel);
    layout->setContentsMargins(0, 0, 0, 0);
    // Only typing reaches controlChanged here. chooseLinkFile and makeRelative set the text in
    // code and call controlChanged themselves.
    m_datei = Edit("DateiEdit");
    connect(m_datei, &QLineEdit::textEdited, this, [this] { controlChanged(kFeldDatei); });
    m_dateiCaption = new QLabel(u"Verknüpfte Datei:"_s);
    m_dateiCaption->setBuddy(m_datei);
    auto* browse = CommandButton(u"Durchsuchen..."_s, u"DurchsuchenBtn"_s);
    auto* relative = CommandButton(u"In relativen Pfad umwandeln"_s, u"RelativBtn"_s);
    connect(browse, &QPushButton::clicked, this, [this] { chooseLinkFile(); });
    connect(relative, &QPushButton::clicked, this, [this] { makeRelative(); });
    layout->addWidget(m_dateiCaption);
    layout->addWidget(m_datei);
    layout->addWidget(Row({browse, relative}));
    return m_filePanel;
}

QWidget* TObjEditneuForm::buildPositionGroup()
{
    auto* group = new QGroupBox;
    auto* form = new QFormLayout(group);
    m_kx = Units("KxEdit");
    m_ky = Units("KyEdit");
    m_sline = Check("SlineCheck", u"mit Linie ab Pos.:"_s);
    m_sx = Units("SxEdit");
    m_sy = Units("SyEdit");
    m_kausr = List("KAusrCombo", Texts(kKAusrEintraege));
    // Thickness is the combo index plus one, in both directions. For example, index 2 stores
    // thickness 3, and thickness 1 shows index 0.
    m_lsize = List("LsizeCombo", {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});
    auto* linienfarbe = CommandButton(u"Linienfarbe..."_s, u"LinienfarbeBtn"_s);
    m_positionCaption = new QLabel(u"Textposition:"_s);
    m_positionCaption->setBuddy(m_kx);
    form->addRow(m_positionCaption, Row({new QLabel(u"X"_s), m_kx, new QLabel(u"Y"_s), m_ky}));
    form->addRow(m_sline, Row({new QLabel(u"X"_s), m_sx, new QLabel(u"Y"_s), m_sy}));
    auto* dicke = new QLabel(u"Dicke:"_s);
    dicke->setBuddy(m_lsize);
    form->addRow(new QLabel, Row({dicke, m_lsize, linienfarbe}));
    auto* ausr = new QLabel(u"Position zum Ankerpunkt:"_s);
    ausr->setBuddy(m_kausr);
    form->addRow(ausr, m_kausr);
    // Position and anchor have separate field ids, so their changes are recorded as separate
    // edits. The X and Y boxes of one pair share an id.
    for (QSpinBox* box : {m_kx, m_ky})
        connect(box, &QSpinBox::valueChanged, this, [this] { controlChanged(kFeldPosition); });
    for (QSpinBox* box : {m_sx, m_sy})
        connect(box, &QSpinBox::valueChanged, this, [this] { controlChanged(kFeldAnker); });
    // The anchor boxes follow the check box whenever it toggles, even during loading, because the
    // enabling runs before controlChanged.
    connect(m_sline, &QCheckBox::toggled, this, [this](bool on) {
        m_sx->setEnabled(on);
        m_sy->setEnabled(on);
        controlChanged(kFeldSline);
    });
    connect(m_kausr, &QComboBox::currentIndexChanged, this, [this] { controlChanged(kFeldKAusr); });
    connect(m_lsize, &QComboBox::currentIndexChanged, this, [this] { controlChanged(kFeldDicke); });
    connect(linienfarbe, &QPushButton::clicked, this,
            [this] { chooseColour(&ObjektFelder::linieFarbe); });
    return group;
}

QWidget* TObjEditneuForm::buildFormatGroup()
{
    auto* group = new QWidget;
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    QStringList sizes;
    // One entry per size from kFsizeMin to kFsizeMax. The combo index is the offset from
    // kFsizeMin, which is stored as fsizeIndex.
    for (int i = 0; i <= kFsizeMax - kFsizeMin; ++i)
        sizes << FsizeEintrag(i);
    m_fsize = List("FsizeCombo", sizes);
    m_fsize->setMaxVisibleItems(20);
    auto* fsize = new QLabel(u"Textgröße:"_s);
    fsize->setBuddy(m_fsize);
    m_sizeRow = Row({fsize, m_fsize});
    layout->addWidget(m_sizeRow);
    m_tausr = List("TAusrCombo", Texts(kTAusrEintraege));
    m_fett = Check("FettCheck", u"fett"_s);
    m_kursiv = Check("KursivCheck", u"kursiv"_s);
    m_unterstrichen = Check("UnterstrichenCheck", u"unterstrichen"_s);
    auto* tausr = new QLabel(u"Textsatz:"_s);
    tausr->setBuddy(m_tausr);
    m_alignRow = Row({tausr, m_tausr, m_fett, m_kursiv, m_unterstrichen});
    layout->addWidget(m_alignRow);
    auto* schrift = CommandButton(u"Schriftfarbe..."_s, u"SchriftfarbeBtn"_s);
    auto* htgd = CommandButton(u"Hintergrundfarbe..."_s, u"HtgdfarbeBtn"_s);
    m_colourRow = Row({schrift, htgd});
    layout->addWidget(m_colourRow);
    QStringList deck;
    // Eleven background entries, indices 0 to 10, stored as deckIndex. For picture kinds, showKind
    // relabels this row as the picture's opacity.
    for (int i = 0; i <= 10; ++i)
        deck << DeckList(i);
    m_deck = List("HtgdDeckCombo", deck);
    m_deckCaption = new QLabel(u"Hintergrund:"_s);
    m_deckCaption->setBuddy(m_deck);
    m_deckRow = Row({m_deckCaption, m_deck});
    layout->addWidget(m_deckRow);
    connect(m_fsize, &QComboBox::currentIndexChanged, this, [this] { controlChanged(kFeldFsize); });
    connect(m_tausr, &QComboBox::currentIndexChanged, this, [this] { controlChanged(kFeldTAusr); });
    // Bold, italic and underline share kFeldStil. fieldsFromControls reads all three each time.
    for (QCheckBox* box : {m_fett, m_kursiv, m_unterstrichen})
        connect(box, &QCheckBox::toggled, this, [this] { controlChanged(kFeldStil); });
    connect(m_deck, &QComboBox::currentIndexChanged, this, [this] { controlChanged(kFeldDeck); });
    connect(schrift, &QPushButton::clicked, this,
            [this] { chooseColour(&ObjektFelder::farbe); });
    connect(htgd, &QPushButton::clicked, this,
            [this] { chooseColour(&ObjektFelder::hFarbe); });
    return group;
}

QWidget* TObjEditneuForm::buildPointGroup()
{
    auto* group = new QWidget;
    auto* layout = new QFormLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    // The point group holds point titles, the password, and the card and exercise options.
    // showKind shows only the parts that the kind uses.
    m_pktCap = Edit("PunktTitelEdit");
    m_pktCap2 = Edit("PunktTitel2Edit");
    m_titleRows = new QWidget;
    auto* titles = new QFormLayout(m_titleRows);
    titles->setContentsMargins(0, 0, 0, 0);
    titles->addRow(u"Punkttitel:"_s, m_pktCap);
    titles->addRow(u"2. Zeile:"_s, m_pktCap2);
    layout->addRow(m_titleRows);
    m_passwort = Edit("PasswortEdit");
    auto* passwort = new QLabel(u"Passwort:"_s);
    passwort->setBuddy(m_passwort);
    m_passwordRow = Row({passwort, m_passwort});
    layout->addRow(m_passwordRow);
    m_bildkarte = Check("BildkarteAnpassenCheck", u"Bildkärtchen anpassen (Übung)"_s);
    m_inUebung = Check("PunktInUebungCheck", u"Auch in der Übung verfügbar"_s);
    layout->addRow(m_bildkarte);
    layout->addRow(m_inUebung);
    // Unlike the other text fields, the point title listens to textChanged. That way the default
    // title set by a type button also reaches the record.
    connect(m_pktCap, &QLineEdit::textChanged, this, [this] { controlChanged(kFeldTitel); });
    connect(m_pktCap2, &QLineEdit::textEdited, this, [this] { controlChanged(kFeldTitel2); });
    connect(m_passwort, &QLineEdit::textEdited, this, [this] { controlChanged(kFeldKennung); });
    connect(m_bildkarte, &QCheckBox::toggled, this, [this] { controlChanged(kFeldBildkarte); });
    connect(m_inUebung, &QCheckBox::toggled, this, [this] { controlChanged(kFeldInUebung); });
    return group;
}

// Left empty here. buildCommands finds this row by its object name and fills the grid with the
// command buttons.
QWidget* TObjEditneuForm::buildCommandRow()
{
    auto* box = new QWidget;
    box->setObjectName(u"BefehlsLeiste"_s);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    return box;
}

} // namespace lw

namespace lw {

namespace {

// One anchor-side command: action name suffix, menu caption and optional shortcut.
struct Befehl {
    const char* name;
    QString caption;
    QKeySequence keys;
};

} // namespace

// Looks up an action by the name that buildCommands gave it. It returns null for an unknown name.
QAction* TObjEditneuForm::command(const QString& objectName) const
{
    return findChild<QAction*>(u"ObjEdit"_s + objectName);
}

void TObjEditneuForm::buildCommands()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(u"ObjEditMenu"_s);
    // Each action is owned by the form and added to its actions, so its window-wide shortcut works
    // while the tool window is active. A null menu creates a shortcut-only action.
    auto add = [this](QMenu* menu, const char* name, const QString& caption,
                      const QKeySequence& keys, std::function<void()> run) {
        auto* action = new QAction(caption, this);
        // Named apart from the main window's commands, whose names the menus look up.
        action->setObjectName(u"ObjEdit"_s + QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, std::move(run));
        addAction(action);
        if (menu)
            menu->addAction(action);
        return action;
    };

    // The "Neu" submenu offers eight kinds. Each action is named "Neu" plus the kind number and
    // calls NewObject with that kind.
    QMenu* neu = m_menu->addMenu(u"&Neu..."_s);
    neu->setObjectName(u"NeuMenu"_s);
    const std::array<std::pair<QString, qint32>, 8> neueArten{{
        {u"&Abfrage-Beschriftung"_s, kTypAbfrageBeschriftung},
        {u"Ab&frage-Bild"_s, kTypAbfrageBild},
        {u"&Statische Beschriftung"_s, kTypFixeBeschriftung},
        {u"Statisches &Bild"_s, kTypFixesBild},
        {u"Bild-Lin&k"_s, kTypBildLink},
        {u"&Infopunkt"_s, kTypInfopunkt},
        {u"&Link extern"_s, kTypLink},
        {u"Link zu &Lernwerk-Dok. (LWD)"_s, kTypDokLink},
    }};
    for (const auto& [caption, typ] : neueArten) {
        QAction* a = neu->addAction(caption);
        a->setObjectName(u"Neu"_s + QString::number(typ));
        connect(a, &QAction::triggered, this, [this, typ = typ] { NewObject(typ); });
    }
    // Both the button and Ctrl+N open the submenu just below the button, even when it is opened
    // from the keyboard.
    TBitBtn2* neuBtn = CommandButton(u"&Neu..."_s, u"NeuBtn"_s);
    connect(neuBtn, &QPushButton::clicked, this,
            [neu, neuBtn] { neu->popup(neuBtn->mapToGlobal(QPoint(0, neuBtn->height()))); });
    add(nullptr, "NeuAktion", u"&Neu..."_s, QKeySequence(Qt::CTRL | Qt::Key_N), [neu, neuBtn] {
        neu->popup(neuBtn->mapToGlobal(QPoint(0, neuBtn->height())));
    });

    // The undo and redo actions work directly on the editor's stack, which is captured by pointer.
    QUndoStack* undo = &m_editor->undoStack();
    QAction* dup = add(m_menu, "Duplizieren1", u"&Duplizieren"_s,
                       QKeySequence(Qt::CTRL | Qt::Key_D), [this] { m_editor->Duplicate(); });
    QAction* copy = add(m_menu, "Kopieren1", u"&Kopieren"_s, QKeySequence(Qt::CTRL | Qt::Key_C),
                        [this] { m_editor->Copy(); });
    QAction* paste = add(m_menu, "Einfuegen1", u"&Einfügen"_s,
                         QKeySequence(Qt::CTRL | Qt::Key_V), [this] { m_editor->Paste(); });
    QAction* del = add(m_menu, "Loeschen1", u"&Löschen"_s,
                       QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { m_editor->Delete(); });
    m_menu->addSeparator();
    QAction* undoAction = add(m_menu, "Rueckgaengig1", u"&Rückgängig"_s,
                              QKeySequence(Qt::CTRL | Qt::Key_Z), [undo] { undo->undo(); });
    QAction* redoAction = add(m_menu, "Wiederherstellen1", u"&Wiederherstellen"_s,
                              QKeySequence(Qt::CTRL | Qt::Key_Y), [undo] { undo->redo(); });
    // Enabled states follow the stack. They start disabled because the stack only reports changes.
    connect(undo, &QUndoStack::canUndoChanged, undoAction, &QAction::setEnabled);
    connect(undo, &QUndoStack::canRedoChanged, redoAction, &QAction::setEnabled);
    undoAction->setEnabled(false);
    redoAction->setEnabled(false);
    m_menu->addSeparator();
    QAction* preview = add(m_menu, "Vorschau1", u"&Vorschau"_s, QKeySequence(Qt::Key_F5),
                           [this] { m_form.Redraw(); });
    // The action itself does nothing. Its checked state sets m_autoPreview, which pageChanged
    // reads, and switching it on redraws at once.
    QAction* auto_ = add(m_menu, "AutoVorschau1", u"&Auto-Vorschau"_s, {}, [] {});
    auto_->setCheckable(true);
    auto_->setChecked(m_autoPreview);
    connect(auto_, &QAction::toggled, this, [this](bool on) {
        m_autoPreview = on;
        if (on)
            m_form.Redraw();
    });
    QAction* test = add(m_menu, "Testen1", u"Infopunkt / Verknüpfung &testen..."_s,
                        QKeySequence(Qt::CTRL | Qt::Key_T), [this] { Testen(); });
    // Focus goes to the memo first, so Ctrl+A selects the object's text even when another field
    // has the focus.
    add(m_menu, "TextMarkieren1", u"Text &markieren"_s, QKeySequence(Qt::CTRL | Qt::Key_A),
        [this] {
            m_memo->setFocus();
            m_memo->selectAll();
        });
    add(m_menu, "Raster1", u"Am &Raster ausrichten"_s, QKeySequence(Qt::CTRL | Qt::Key_R),
        [this] { m_editor->AlignToGrid(); });
    QMenu* schieben = m_menu->addMenu(u"Ver&schieben"_s);
    // Each step moves the selected object by 100 units. These entries have no shortcuts of their
    // own.
    add(schieben, "NachLinks1", u"nach &links"_s, {}, [this] { m_editor->Nudge(-100, 0); });
    add(schieben, "NachRechts1", u"nach &rechts"_s, {}, [this] { m_editor->Nudge(100, 0); });
    add(schieben, "NachOben1", u"&nach oben"_s, {}, [this] { m_editor->Nudge(0, -100); });
    add(schieben, "NachUnten1", u"nach &unten"_s, {}, [this] { m_editor->Nudge(0, 100); });
    QMenu* anker = m_menu->addMenu(u"Position zum &Ankerpunkt"_s);
    // The array index is set on the anchor-position combo, so this order must match the entries of
    // that combo. Setting the index records a kFeldKAusr edit, but only if the index changes.
    const std::array<Befehl, 6> seiten{{
        {"Automatisch1", u"&automatisch"_s, {}},
        {"Rechts1", u"&rechts"_s, QKeySequence(Qt::ALT | Qt::Key_Right)},
        {"Oben1", u"&oben"_s, QKeySequence(Qt::ALT | Qt::Key_Up)},
        {"Links1", u"&links"_s, QKeySequence(Qt::ALT | Qt::Key_Left)},
        {"Unten1", u"&unten"_s, QKeySequence(Qt::ALT | Qt::Key_Down)},
        {"Mittig1", u"&mittig"_s, QKeySequence(Qt::ALT | Qt::Key_0)},
    }};
    for (int side = 0; side < 6; ++side) {
        const Befehl& b = seiten[static_cast<std::size_t>(side)];
        add(anker, b.name, b.caption, b.keys, [this, side] { m_kausr->setCurrentIndex(side); });
    }
    m_menu->addSeparator();
    QAction* front = add(m_menu, "Vordergrund1", u"&In den Vordergrund setzen"_s, {},
                         [this] { m_editor->BringToFront(); });
    QAction* back = add(m_menu, "Hintergrund1", u"In den &Hintergrund setzen"_s, {},
                        [this] { m_editor->SendToBack(); });
    m_menu->addSeparator();
    QAction* font = add(m_menu, "Schriftart1", u"Schriftart..."_s, {}, [this] { FontOfDocument(); });
    // Next and previous object exist only as shortcuts and are not in any menu.
    add(nullptr, "NaechstesObjekt1", u"Nächstes Objekt"_s,
        QKeySequence(Qt::CTRL | Qt::Key_PageDown), [this] { stepSelection(1); });
    add(nullptr, "VorigesObjekt1", u"Voriges Objekt"_s, QKeySequence(Qt::CTRL | Qt::Key_PageUp),
        [this] { stepSelection(-1); });
    m_menu->addSeparator();
    QAction* close = add(m_menu, "Schliessen1", u"Schließen"_s, {}, [this] { Close(); });

    // The same commands as buttons, two rows below the fields.
    auto* grid = static_cast<QGridLayout*>(findChild<QWidget*>(u"BefehlsLeiste"_s)->layout());
    // "Neu" takes cell 0,0. The other buttons fill five columns, with the row as column/5 and the
    // column as column%5. Twelve buttons use columns 1 to 12, so the check box lands at 13, which
    // is row 2, column 3.
    grid->addWidget(neuBtn, 0, 0);
    int column = 1;
    // Each button only triggers its action and mirrors the action's enabled state. Its tooltip
    // shows the action's shortcut in native notation.
    const auto button = [grid, &column](QAction* action, const QString& caption,
                                               const char* name) {
        TBitBtn2* b = CommandButton(caption, QString::fromLatin1(name));
        b->setToolTip(action->shortcut().toString(QKeySequence::NativeText));
        connect(b, &QPushButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::enabledChanged, b, &QWidget::setEnabled);
        b->setEnabled(action->isEnabled());
        grid->addWidget(b, column / 5, column % 5);
        ++column;
        return b;
    };
    button(dup, u"&Duplizieren"_s, "DuplizierenBtn");
    button(copy, u"&Kopieren"_s, "KopierenBtn");
    button(paste, u"&Einfügen"_s, "EinfuegenBtn");
    button(del, u"&Löschen"_s, "LoeschenBtn");
    button(undoAction, u"&Rückgängig"_s, "RueckgaengigBtn");
    button(redoAction, u"&Wiederherstellen"_s, "WiederherstellenBtn");
    button(preview, u"&Vorschau"_s, "VorschauBtn");
    button(test, u"&Testen"_s, "TestenBtn");
    button(front, u"Vordergrund"_s, "VordergrundBtn");
    button(back, u"Hintergrund"_s, "HintergrundBtn");
    button(font, u"Schriftart..."_s, "SchriftartBtn");
    button(close, u"Schließen"_s, "SchliessenBtn");
    auto* autoCheck = Check("AutoVorschauCheck", u"&Auto-Vorschau"_s);
    autoCheck->setChecked(m_autoPreview);
    // The check box and the action mirror each other. The loop stops because setChecked with an
    // unchanged value emits no toggled.
    connect(autoCheck, &QCheckBox::toggled, auto_, &QAction::setChecked);
    connect(auto_, &QAction::toggled, autoCheck, &QCheckBox::setChecked);
    grid->addWidget(autoCheck, column / 5, column % 5);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { m_menu->popup(mapToGlobal(at)); });
}

void TObjEditneuForm::Open()
{
    MainState& state = m_form.state();
    // The editor works only in learning view. In any other mode it gives a message and stays
    // closed.
    if (state.viewMode() != ViewMode::Lernansicht) {
        m_form.messages().information(texts::kNurLernansicht);
        return;
    }
    ViewState& view = state.view();
    // Only the first Open saves the layer visibility and tells the editor it opened. A repeated
    // Open therefore cannot overwrite the saved layers with the all-on state.
    if (!view.objectEditorOpen) {
        m_layersBefore = view.layers;
        view.objectEditorOpen = true;
        m_editor->Opened();
    }
    // All four layers are switched on so that every object can be seen and selected.
    for (int ebene = 0; ebene < 4; ++ebene)
        m_form.SetLayer(ebene, true);
    m_form.AlleAufdeckenClick();
    m_form.setContextMenuPolicy(Qt::CustomContextMenu);
    // The old connection is removed first, so the main window's context menu opens the editor menu
    // only once, however often Open runs.
    disconnect(&m_form, &QWidget::customContextMenuRequested, this, nullptr);
    connect(&m_form, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { m_menu->popup(m_form.mapToGlobal(at)); });
    adjustSize();
    const QRect main = m_form.geometry();
    // Places the window 4 px inside the main window's top-right corner, where QRect::right() is
    // left+width-1. For example, left 0, width 1000 and a 300 px frame give x = 999-300-4+1 = 696.
    // The editor then ends at 996.
    move(main.right() - frameGeometry().width() - 4 + 1, main.top() + 4);
    show();
    raise();
    showSelection();
}

void TObjEditneuForm::Close()
{
    // Clears the selection and hands the main window its normal context menu back.
    m_editor->select(-1);
    disconnect(&m_form, &QWidget::customContextMenuRequested, this, nullptr);
    m_form.setContextMenuPolicy(Qt::DefaultContextMenu);
    ViewState& view = m_form.state().view();
    const bool wasOpen = view.objectEditorOpen;
    view.objectEditorOpen = false;
    view.selectedObject = -1;
    hide();
    // Layers are restored only if the editor was really open, because m_layersBefore is filled
    // only then.
    if (wasOpen) {
        for (int ebene = 0; ebene < 4; ++ebene)
            m_form.SetLayer(ebene, m_layersBefore[static_cast<std::size_t>(ebene)]);
    }
    m_form.AlleAufdeckenClick();
}

// Closing from the title bar goes through Close, so the layers, the context menu and the selection
// are reset the same way.
void TObjEditneuForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    Close();
}

// Hands the shortcuts over on every activation change and passes the event on unchanged.
bool TObjEditneuForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        setMainCopyShortcut(true);
    else if (event->type() == QEvent::WindowDeactivate)
        setMainCopyShortcut(false);
    return QWidget::event(event);
}

void TObjEditneuForm::setMainCopyShortcut(bool editorActive)
{
    // The main window's shortcuts stay live while its tool window is active; those the
    // editor uses itself (Ctrl+C for the base picture, Ctrl+N, ...) yield to it until it
    // loses the focus.
    if (editorActive) {
        // Collects the keys of the editor's own actions, leaving out actions without a shortcut.
        QList<QKeySequence> own;
        for (const QAction* action : actions())
            if (!action->shortcut().isEmpty())
                own << action->shortcut();
        // Only a main-window action whose primary shortcut matches is taken. All its shortcuts are
        // saved and cleared. The editor's own actions are skipped when they are found as children
        // of the main window.
        for (QAction* action : m_form.findChildren<QAction*>()) {
            if (action->parent() == this || !own.contains(action->shortcut()))
                continue;
            // QPointer turns to null if the action is deleted before the editor loses the focus,
            // and restoring then skips it.
            m_takenShortcuts << std::pair{QPointer<QAction>(action), action->shortcuts()};
            action->setShortcuts(QList<QKeySequence>{});
        }
        return;
    }
    // Puts back every saved shortcut list, then clears the list so the next activation starts
    // fresh.
    for (const auto& [action, keys] : std::as_const(m_takenShortcuts))
        if (action)
            action->setShortcuts(keys);
    m_takenShortcuts.clear();
}

void TObjEditneuForm::DocumentReplaced()
{
    m_editor->DocumentReplaced();
}

// The new object takes its defaults from the current controls: line on or off, anchor side, the
// visible window, and an empty placeholder picture. std::max guards against a combo index of -1.
void TObjEditneuForm::NewObject(qint32 typ)
{
    NeuesObjektVorgabe v;
    v.sichtbar = m_form.state().composer().visibleWindow();
    v.sline = m_sline->isChecked() ? 1 : 0;
    v.kausr = std::max(0, m_kausr->currentIndex());
    v.platzhalter = EmptyPicturePlaceholder();
    m_editor->NewObject(typ, v);
    // After creation, the focus goes to the field the author fills first: the text for text kinds,
    // the path for file and picture-link kinds.
    if (AnsichtOf(typ).textPanel) {
        m_memo->setFocus();
        m_memo->selectAll();
    } else if (AnsichtOf(typ).filePanel || typ == kTypBildLink) {
        m_datei->setFocus();
        m_datei->selectAll();
    }
}

// Shows only the panels and rows that the kind uses. Picture-link kinds share the picture panel
// and the file panel.
void TObjEditneuForm::showKind(qint32 typ)
{
    const ObjektArtAnsicht a = AnsichtOf(typ);
    m_textPanel->setVisible(a.textPanel);
    m_formatButtons->setVisible(a.formatButtons);
    m_picturePanel->setVisible(a.picturePanel || a.pictureLinkPanel);
    m_bildkennungRow->setVisible(!a.password);
    m_filePanel->setVisible(a.filePanel || a.pictureLinkPanel);
    // The path field is renamed for picture-link kinds, so lookups by object name can tell the two
    // uses apart.
    m_datei->setObjectName(a.pictureLinkPanel ? u"DateiEdit2"_s : u"DateiEdit"_s);
    m_sizeRow->setVisible(a.textSize);
    m_alignRow->setVisible(a.textAlignment);
    m_colourRow->setVisible(a.colours);
    m_deckRow->setVisible(a.colours || a.pictureOpacity);
    m_deckCaption->setText(a.pictureOpacity ? u"Deckkraft des Bildes:"_s : u"Hintergrund:"_s);
    m_titleRows->setVisible(a.pointTitles);
    m_passwordRow->setVisible(a.password);
    m_bildkarte->setVisible(a.adjustCard);
    m_inUebung->setVisible(a.inExercise);
    // Testing is offered only for kinds that can also appear in the exercise.
    if (QAction* test = command(u"Testen1"_s))
        test->setEnabled(a.inExercise);
    m_positionCaption->setText(a.positionCaption);
    for (int i = 0; i < m_typButtons.size(); ++i) {
        const bool current = kObjektArten[static_cast<std::size_t>(i)].typ == typ;
        m_typButtons[i]->setChecked(current);
        m_typButtons[i]->SetChecked(current); // drawn in the selection colour
    }
}

// m_loading is held for the whole load, so none of the setters below records an edit. Without a
// record, the fields are loaded from a default ObjektFelder and the kind is treated as
// kTypAbfrageBeschriftung.
void TObjEditneuForm::showSelection()
{
    const ObjDataTyp* obj = m_editor->selectedRecord();
    m_loading = true;
    m_id->setText(QString::number(m_editor->selected()));
    const bool has = obj != nullptr;
    // Without a selected object there is nothing the fields could write to.
    for (QWidget* w : std::initializer_list<QWidget*>{m_typ, m_ebene, m_textPanel, m_picturePanel,
                                                     m_filePanel, m_positionGroup,
                                                     m_formatGroup, m_pointGroup})
        w->setEnabled(has);
    for (TBitBtn2* b : std::as_const(m_typButtons))
        b->setEnabled(has);
    const ObjektFelder f = has ? ReadFields(*obj) : ObjektFelder{};
    // Colours have no control of their own. They are kept here for chooseColour and
    // fieldsFromControls.
    m_colours = f;
    m_typ->setCurrentIndex(f.typIndex);
    m_ebene->setCurrentIndex(f.ebeneIndex);
    m_kx->setValue(f.kx);
    m_ky->setValue(f.ky);
    m_sline->setChecked(f.sline);
    m_sx->setValue(f.sx);
    m_sy->setValue(f.sy);
    // Set here as well, because toggled fires only on a change. Otherwise the first load of an
    // unchecked record would leave the anchor boxes enabled.
    m_sx->setEnabled(f.sline);
    m_sy->setEnabled(f.sline);
    m_kausr->setCurrentIndex(f.kausr);
    m_tausr->setCurrentIndex(f.tausr);
    m_fsize->setCurrentIndex(f.fsizeIndex);
    m_fett->setChecked(f.fett);
    m_kursiv->setChecked(f.kursiv);
    m_unterstrichen->setChecked(f.unterstrichen);
    m_lsize->setCurrentIndex(f.linieDicke - 1);
    m_deck->setCurrentIndex(f.deckIndex);
    // Only a text that differs is put back, so the caret stays where the author types.
    const qint32 typ = has ? obj->Typ : kTypAbfrageBeschriftung;
    // Link kinds keep their path in the record's text, so the text goes to the path field instead
    // of the memo. The other field keeps whatever it showed before.
    const bool fileText = typ == kTypLink || typ == kTypDokLink || typ == kTypBildLink;
    if (!fileText && m_memo->toPlainText() != f.text)
        m_memo->setPlainText(f.text);
    if (fileText && m_datei->text() != f.text)
        m_datei->setText(f.text);
    // The point title and the second line each have their own value. The password and the picture
    // id both show f.kennung.
    for (QLineEdit* e : {m_pktCap, m_pktCap2, m_passwort, m_bildkennung}) {
        const QString& value = e == m_pktCap    ? f.pktCap
                               : e == m_pktCap2 ? f.pktCap2
                                                : f.kennung;
        if (e->text() != value)
            e->setText(value);
    }
    m_bildkarte->setChecked(f.bildkarteAnpassen);
    m_inUebung->setChecked(f.punktInUebung);
    // The preview is scaled into the label minus 4 px per axis and keeps its aspect ratio. For
    // example, a 400x200 picture in the 116x86 box becomes 116x58. Without a picture the label is
    // cleared.
    QPixmap preview;
    if (has && !obj->Bild.isNull())
        preview = QPixmap::fromImage(obj->Bild.scaled(m_picture->size() - QSize(4, 4),
                                                      Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_picture->setPixmap(preview);
    // Called every time, because the type combo emits nothing when the kind stays the same.
    showKind(typ);
    m_loading = false;
}

// Starts from m_colours, so the colours and anything else in ObjektFelder without a control pass
// through unchanged.
ObjektFelder TObjEditneuForm::fieldsFromControls() const
{
    ObjektFelder f = m_colours;
    f.typIndex = m_typ->currentIndex();
    f.ebeneIndex = m_ebene->currentIndex();
    f.kx = m_kx->value();
    f.ky = m_ky->value();
    f.sline = m_sline->isChecked();
    f.sx = m_sx->value();
    f.sy = m_sy->value();
    f.kausr = std::max(0, m_kausr->currentIndex());
    f.tausr = std::max(0, m_tausr->currentIndex());
    f.fsizeIndex = std::max(0, m_fsize->currentIndex());
    f.fett = m_fett->isChecked();
    f.kursiv = m_kursiv->isChecked();
    f.unterstrichen = m_unterstrichen->isChecked();
    f.linieDicke = m_lsize->currentIndex() + 1;
    f.deckIndex = std::max(0, m_deck->currentIndex());
    // A cleared type combo (index -1) falls back to kTypAbfrageBeschriftung.
    const qint32 typ = f.typIndex >= 0 ? kObjektArten[static_cast<std::size_t>(f.typIndex)].typ
                                       : kTypAbfrageBeschriftung;
    const ObjektArtAnsicht a = AnsichtOf(typ);
    // Text kinds take the memo and file kinds take the path. Kinds with neither panel keep the
    // record's own text, or an empty one without a record.
    f.text = a.textPanel ? m_memo->toPlainText() : m_datei->text();
    if (!a.textPanel && !a.filePanel && !a.pictureLinkPanel)
        f.text = m_editor->selectedRecord() ? m_editor->selectedRecord()->Text : QString();
    f.pktCap = m_pktCap->text();
    f.pktCap2 = m_pktCap2->text();
    // kennung comes from the password field for password kinds and from the picture id otherwise.
    f.kennung = a.password ? m_passwort->text() : m_bildkennung->text();
    f.bildkarteAnpassen = m_bildkarte->isChecked();
    f.punktInUebung = m_inUebung->isChecked();
    return f;
}

// Ignored while loading. Otherwise it marks the document changed, replaces the whole selected
// record with one whose fields all come from the controls, and passes the field id along. Without
// a selected record, nothing is edited.
void TObjEditneuForm::controlChanged(int fieldId)
{
    if (m_loading)
        return;
    m_form.state().document().Header.Geaendert = true;
    const ObjDataTyp* obj = m_editor->selectedRecord();
    if (!obj)
        return;
    ObjDataTyp after = *obj;
    WriteFields(after, fieldsFromControls());
    m_editor->Edit(after, fieldId, windowTitle());
}

// Refreshes the main window title, and redraws only with auto preview on. Without it, the page
// shows changes only after a preview.
void TObjEditneuForm::pageChanged()
{
    m_form.ShowTitle();
    if (m_autoPreview)
        m_form.Redraw();
}

// The picture is stored as ARGB32, and Rahmen is reset to all -1. Both are recorded as one
// kFeldBild edit. Without a selected record, the picture is dropped.
void TObjEditneuForm::setPicture(const QImage& picture)
{
    const ObjDataTyp* obj = m_editor->selectedRecord();
    if (!obj)
        return;
    ObjDataTyp after = *obj;
    after.Bild = picture.convertToFormat(QImage::Format_ARGB32);
    after.Rahmen = {-1.0, -1.0, -1.0, -1.0};
    m_editor->Edit(after, kFeldBild, windowTitle());
}

// TakeClipboardPicture returns nothing when no picture can be taken, and then the record stays as
// it is.
void TObjEditneuForm::pictureFromClipboard()
{
    if (std::optional<QImage> picture = TakeClipboardPicture(m_form.messages()))
        setPicture(*picture);
}

// An empty path means the dialog was cancelled. A file that cannot be read yields no picture and
// changes nothing.
void TObjEditneuForm::pictureFromFile()
{
    const QString path = AskPictureFile(
        this, u"Bild aus Datei einfügen"_s,
        {u"Alle Dateien (*.*)"_s, u"PNG (*.png)"_s, u"JPEG (*.jpg)"_s, u"Bitmap (*.bmp)"_s});
    if (path.isEmpty())
        return;
    if (std::optional<QImage> picture = ReadPictureFileWaiting(path, m_form.messages()))
        setPicture(*picture);
}

// The picture goes to the clipboard together with the document header and the password entry.
void TObjEditneuForm::pictureToClipboard()
{
    const ObjDataTyp* obj = m_editor->selectedRecord();
    if (!obj)
        return;
    CopyPictureToClipboard(obj->Bild, m_form.state().document().Header, m_passwords,
                           m_form.messages());
}

void TObjEditneuForm::textFromClipboard()
{
    // Inserts at the caret after Cp1252Only has filtered the text. The memo's textChanged then
    // records it as a kFeldText edit.
    m_memo->insertPlainText(Cp1252Only(QGuiApplication::clipboard()->text()));
}

// The whole file replaces the memo text, decoded as CP1252. If the file cannot be opened, an error
// message is shown and the memo is left untouched.
void TObjEditneuForm::textFromFile()
{
    const QString path = QFileDialog::getOpenFileName(this, u"Text aus Datei einfügen"_s,
                                                      m_form.state().OpenDialogFolder(),
                                                      u"Textdateien (*.txt);;Alle Dateien (*)"_s);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_form.messages().error(u"Die Datei \""_s + path + u"\" kann nicht gelesen werden. "_s);
        return;
    }
    m_memo->setPlainText(fromCp1252(file.readAll()));
}

// Document links use the document filter and their own dialog title, and other links allow every
// file. The path is stored with native separators.
void TObjEditneuForm::chooseLinkFile()
{
    const ObjDataTyp* obj = m_editor->selectedRecord();
    if (!obj)
        return;
    const bool documentLink = obj->Typ == kTypDokLink;
    const QString path =
        askLinkFile(documentLink ? texts::kLinkDokWaehlen : texts::kLinkDateiWaehlen, documentLink);
    if (path.isEmpty())
        return;
    m_datei->setText(QDir::toNativeSeparators(path));
    controlChanged(kFeldDatei);
}

// Needs a saved document and a non-empty path. The path is made relative to the folder of the
// document file. For example, a document in /kurs with a link to /kurs/bilder/b.png gives
// bilder/b.png, written with native separators.
void TObjEditneuForm::makeRelative()
{
    const QString own = m_form.state().document().Header.Dateiname;
    if (own.isEmpty() || m_datei->text().isEmpty())
        return;
    const QDir folder = QFileInfo(own).absoluteDir();
    m_datei->setText(QDir::toNativeSeparators(folder.relativeFilePath(m_datei->text())));
    controlChanged(kFeldDatei);
}

// field picks one of the three colours. The dialog starts at the current colour, and cancelling
// yields an invalid colour, which changes nothing. The chosen colour goes into m_colours, which
// fieldsFromControls copies into the record.
void TObjEditneuForm::chooseColour(Colour ObjektFelder::*field)
{
    if (!m_editor->selectedRecord())
        return;
    const QColor chosen = QColorDialog::getColor(ToQColor(m_colours.*field), this);
    if (!chosen.isValid())
        return;
    m_colours.*field = FromQColor(chosen);
    controlChanged(kFeldFarbe);
}

// Replaces the selection with the wrapped text. With nothing selected, WrapInTag's result for an
// empty text is inserted at the caret.
void TObjEditneuForm::wrapSelection(const QString& tag)
{
    QTextCursor cursor = m_memo->textCursor();
    cursor.insertText(WrapInTag(cursor.selectedText(), tag));
}

void TObjEditneuForm::stepSelection(int delta)
{
    const int count = static_cast<int>(m_form.state().document().Objektliste.size());
    if (count == 0)
        return;
    const int now = m_editor->selected();
    // Wraps around the object list. For example, with 5 objects, 4+1 gives 0 and 0-1 gives
    // (0-1+5)%5 = 4. With no selection, forward starts at 0 and backward at 4.
    const int next = now < 0 ? (delta > 0 ? 0 : count - 1) : (now + delta + count) % count;
    m_editor->select(next);
    pageChanged();
}

// Does nothing when the main window has no authoring commands.
void TObjEditneuForm::FontOfDocument()
{
    if (AuthoringCommands* authoring = m_form.authoring())
        authoring->Schriftart1Click();
}

// Without a selected record, only a message is shown. Otherwise the main window tests the record
// as a point.
void TObjEditneuForm::Testen()
{
    const ObjDataTyp* obj = m_editor->selectedRecord();
    if (!obj) {
        m_form.messages().information(kKeinObjektMarkiert);
        return;
    }
    m_form.TestPoint(*obj);
}

} // namespace lw
