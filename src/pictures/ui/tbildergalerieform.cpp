/*
 * The picture gallery window: a non-modal tool dialog with a fixed 3 × 4 grid of cells on a
 * fixed-size area inside a scroll area. It is fed by m_list, which holds the entries of the
 * current folder or search and the page offset. The buttons change m_list, then showPage loads
 * cell-size pictures for the page and paints every cell. One event filter, installed on the whole
 * application, takes the mouse presses on cells and the Show and Hide of every dialog; modal
 * dialogs make rehang move the window under the newest one. m_reset, set on closing, makes the
 * next showing centre the window and list the base folder afresh.
 */
#include "pictures/ui/tbildergalerieform.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/screenfit.h"
#include "common/ui/tbitbtn2.h"
#include "editors/ui/colourbutton.h"
#include "page/objectpainter.h"
#include "pictures/cellpictures.h"
#include "pictures/picturefile.h"
#include "platform/messages.h"
#include "platform/shell.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QErrorMessage>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

// Cell geometry: each picture is 160 square and its title sits below at y 177 (16 + 160 + 1).
// Columns step by 168 (an 8-pixel gap) and rows by 188, so the next row begins at 204, clear of
// the title's end at 196.
constexpr int kZelle = 160;
constexpr int kTitelHoehe = 19;
constexpr int kRand = 16;
constexpr int kSchrittX = 168;
constexpr int kSchrittY = 188;
constexpr int kTitelY = 177;
constexpr int kTitelSchrift = 9;

// Title colour while the right button (path copy) or the left button (picture copy) is held on a
// cell.
const QColor kTitelRechts(85, 204, 85);
const QColor kTitelLinks(255, 199, 60);

const QString kHinweisLinks = u"Vorschaubild mit linker Maustaste anklicken, um es in die "
                              u"Zwischenablage zu kopieren; ggf. vorhandene Transparenz wird "
                              u"durch die eingestellte Hintergundfarbe ersetzt."_s;
const QString kHinweisRechts =
    u"Vorschaubild mit rechter Maustaste anklicken, um den Dateinamen (inkl. Pfad) in die "
    u"Zwischenablage zu kopieren. Das Bild kann dann mit dem jeweiligen Übungseditor mittels "
    u"Funktion \"Bild einfügen aus Datei\" mit Transparenz ins Dokument eingefügt werden."_s;

// Set by SetPictureGallery and cleared by the destructor of that same gallery.
TBilderGalerieForm* g_gallery = nullptr;

// The dialogs of the toolkit come and go with one question; the gallery stays where it is.
bool IsPassingDialog(QObject* dialog)
{
    // followModal returns early for these, so showing one neither adds a host nor moves the
    // gallery.
    return qobject_cast<QMessageBox*>(dialog) || qobject_cast<QFileDialog*>(dialog) ||
           qobject_cast<QColorDialog*>(dialog) || qobject_cast<QFontDialog*>(dialog) ||
           qobject_cast<QInputDialog*>(dialog) || qobject_cast<QProgressDialog*>(dialog) ||
           qobject_cast<QErrorMessage*>(dialog);
}

// The symbol of a file that does not decode: a torn frame with a red cross.
QImage BrokenSymbol()
{
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 120, 120), 2));
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(4, 4, 40, 40);
    p.setPen(QPen(QColor(200, 30, 30), 4));
    p.drawLine(14, 14, 34, 34);
    p.drawLine(34, 14, 14, 34);
    return image;
}

// Font size 9, smaller as long as the text does not fit.
QFont FittingFont(QFont font, const QString& text, int width)
{
    // The loop stops at size 5, so a name that still does not fit keeps size 5.
    for (int size = kTitelSchrift; size > 4; --size) {
        font.setPointSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

// The cells' scroll area asks for room for all cells; it only scrolls where the screen
// leaves less.
class CellScroll : public QScrollArea {
public:
    QSize sizeHint() const override
    {
        const QSize cells = widget() ? widget()->size() : QSize();
        // The vertical bar's width is added, so the cells keep their full width once the bar
        // appears.
        return cells + QSize(verticalScrollBar()->sizeHint().width(), 0);
    }
};

} // namespace

TBilderGalerieForm::TBilderGalerieForm(Messages& messages, Shell& shell,
                                       std::function<QString()> baseFolder, QWidget* parent)
    : QDialog(parent)
    , m_messages(messages)
    , m_shell(shell)
    , m_baseFolder(std::move(baseFolder))
    , m_list(messages)
    , m_home(parent)
{
    setObjectName(u"BilderGalerieForm"_s);
    setWindowTitle(u"Bildergalerie"_s);
    // The tool window stays on top of the others, and setModal(false) below leaves the editors
    // usable while it is open.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);

    auto* layout = new QVBoxLayout(this);
    auto* sucheLabel = new QLabel(u"&Suche (Bildergalerie-Basisordner inkl. Unterordner):"_s);
    m_suche = new QLineEdit;
    m_suche->setObjectName(u"SucheEdit"_s);
    sucheLabel->setBuddy(m_suche);
    auto* suchen = CommandButton(u"Suchen"_s, u"SuchenBtn"_s);
    suchen->setDefault(true);
    auto* alle = CommandButton(u"Alle anzeigen"_s, u"AlleAnzeigenBtn"_s);
    auto* zeile1 = new QHBoxLayout;
    zeile1->addWidget(sucheLabel);
    zeile1->addWidget(m_suche, 1);
    zeile1->addWidget(suchen);
    zeile1->addWidget(alle);
    layout->addLayout(zeile1);

    m_ganzerName = new QCheckBox(u"Suchbegriff ist ganzer Dateiname (ohne Dateiendung)"_s);
    m_ganzerName->setObjectName(u"GanzernameCheckBox"_s);
    m_farbe = new ColourButton(u"HtgdCol"_s);
    // The button starts from the default white background; a colour chosen on it goes through
    // setBackground, which repaints the cells.
    m_farbe->setColour(m_background);
    m_farbe->chosen = [this] { setBackground(m_farbe->colour()); };
    auto* verwalten = CommandButton(u"Verwalten..."_s, u"VerwaltenBtn"_s);
    auto* zeile2 = new QHBoxLayout;
    zeile2->addWidget(m_ganzerName);
    zeile2->addStretch(1);
    zeile2->addWidget(m_farbe->label(u"Hintergrundfarbe:"_s));
    zeile2->addWidget(m_farbe);
    zeile2->addWidget(verwalten);
    layout->addLayout(zeile2);

    for (const QString& text : {kHinweisLinks, kHinweisRechts}) {
        auto* hinweis = new QLabel(text);
        hinweis->setWordWrap(true);
        layout->addWidget(hinweis);
    }

    auto* area = new QWidget;
    area->setObjectName(u"VorschauFlaeche"_s);
    // Worked size: width 16 + 168 × 4 = 688, and height 177 + 188 × 2 + 19 + 8 = 580.
    area->setFixedSize(kRand + kSchrittX * kSpalten,
                       kTitelY + kSchrittY * (kZeilen - 1) + kTitelHoehe + kRand / 2);
    buildCells(area);
    // On a low screen the window is made shorter than the cells: they scroll then, and
    // the buttons below stay clear of them.
    auto* scroll = new CellScroll;
    scroll->setObjectName(u"VorschauScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(area);
    scroll->setAlignment(Qt::AlignHCenter);
    // The minimum width keeps every column visible beside the bar, while the minimum height of
    // half a cell lets the screen fitting shorten the window.
    scroll->setMinimumWidth(area->width() + scroll->verticalScrollBar()->sizeHint().width());
    scroll->setMinimumHeight(kZelle / 2);
    layout->addWidget(scroll, 1);

    m_zurueck = CommandButton(u"< Zurück"_s, u"ZurueckBtn"_s);
    m_vor = CommandButton(u"Vorwärts >"_s, u"VorBtn"_s);
    m_info = new QLabel;
    m_info->setObjectName(u"InfoLab"_s);
    auto* schliessen = new TBitBtn2(BitBtnKind::Cancel);
    schliessen->setText(u"Schließen"_s);
    schliessen->setObjectName(u"OKBtn"_s);
    auto* zeile3 = new QHBoxLayout;
    zeile3->addWidget(m_zurueck);
    zeile3->addWidget(m_info);
    zeile3->addWidget(m_vor);
    zeile3->addStretch(1);
    zeile3->addWidget(schliessen);
    layout->addLayout(zeile3);

    connect(suchen, &QAbstractButton::clicked, this, &TBilderGalerieForm::SuchenBtnClick);
    connect(alle, &QAbstractButton::clicked, this, &TBilderGalerieForm::AlleAnzeigenBtnClick);
    connect(verwalten, &QAbstractButton::clicked, this, &TBilderGalerieForm::VerwaltenBtnClick);
    connect(m_zurueck, &QAbstractButton::clicked, this, &TBilderGalerieForm::ZurueckBtnClick);
    connect(m_vor, &QAbstractButton::clicked, this, &TBilderGalerieForm::VorBtnClick);
    // Room for every cell; a window left to size itself would take two thirds of the
    // screen at most. The screen fitting shortens it where the screen is lower.
    resize(sizeHint());

    // Installed on the whole application, so the Show and Hide of every dialog reach eventFilter,
    // not only the events of the cells.
    qApp->installEventFilter(this);
}

TBilderGalerieForm::~TBilderGalerieForm()
{
    // The pointer is cleared only when it points here, so a gallery set later is not lost.
    if (g_gallery == this)
        g_gallery = nullptr;
}

void TBilderGalerieForm::buildCells(QWidget* area)
{
    for (int row = 0; row < kZeilen; ++row) {
        for (int column = 0; column < kSpalten; ++column) {
            // Cells are stored row by row: row 1, column 2 is cell 6 and is named with "1x2".
            Cell& cell = m_cells[row * kSpalten + column];
            const QString place = QString::number(row) + u'x' + QString::number(column);
            cell.bild = new QLabel(area);
            cell.bild->setObjectName(u"VorschauBild"_s + place);
            cell.bild->setGeometry(kRand + kSchrittX * column, kRand + kSchrittY * row, kZelle,
                                   kZelle);
            cell.bild->setAlignment(Qt::AlignCenter);
            cell.titel = new QLabel(area);
            cell.titel->setObjectName(u"VorschauTitel"_s + place);
            cell.titel->setGeometry(kRand + kSchrittX * column, kTitelY + kSchrittY * row, kZelle,
                                    kTitelHoehe);
            cell.titel->setAlignment(Qt::AlignCenter);
            cell.titel->setAutoFillBackground(true);
            setTitleColour(cell, Qt::white);
            for (QLabel* w : {cell.bild, cell.titel}) {
                w->setCursor(Qt::PointingHandCursor);
                w->installEventFilter(this);
                // Every cell stays hidden until showPage gives it an entry.
                w->hide();
            }
        }
    }
}

int TBilderGalerieForm::cellIndex(int row, int column) const
{
    return m_cells[row * kSpalten + column].index;
}

void TBilderGalerieForm::setTitleColour(Cell& cell, const QColor& colour)
{
    QPalette palette = cell.titel->palette();
    palette.setColor(QPalette::Window, colour);
    cell.titel->setPalette(palette);
}

void TBilderGalerieForm::Open(QWidget* from)
{
    if (from) {
        QWidget* window = from->window();
        // from's window becomes a host only when it is modal, is not the gallery itself and is not
        // listed yet; rehang then reparents before show, so the window appears above it.
        if (window != this && window->isModal() && !m_hosts.contains(window))
            m_hosts.append(window);
    }
    rehang();
    show();
    raise();
    activateWindow();
}

void TBilderGalerieForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_open = true;
    // m_reset starts true and is set again only on closing, so only the first showing after a
    // close centres the window and lists the base folder. A show after rehang keeps folder,
    // results and page.
    if (m_reset) {
        m_reset = false;
        CentreOnScreen(this);
        startAfresh();
    }
    m_suche->setFocus();
}

void TBilderGalerieForm::closeEvent(QCloseEvent* event)
{
    m_reset = true;
    m_open = false;
    QDialog::closeEvent(event);
}

void TBilderGalerieForm::reject()
{
    // reject is the other way the dialog ends (QDialog routes Escape there), so it sets the same
    // flags as closeEvent.
    m_reset = true;
    m_open = false;
    QDialog::reject();
}

void TBilderGalerieForm::startAfresh()
{
    // The base folder is read anew at every fresh start; without a function it is empty.
    m_list.SetBaseFolder(m_baseFolder ? m_baseFolder() : QString());
    m_suche->clear();
    listNow(QString());
}

void TBilderGalerieForm::listNow(const QString& search)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_list.ListPictures(search, m_ganzerName->isChecked());
    QGuiApplication::restoreOverrideCursor();
    showPage();
}

void TBilderGalerieForm::SuchenBtnClick()
{
    // A search always starts from the base folder, not from a subfolder the user opened.
    m_list.SetCurrentFolder(m_list.baseFolder());
    listNow(m_suche->text());
}

void TBilderGalerieForm::AlleAnzeigenBtnClick()
{
    m_list.SetCurrentFolder(m_list.baseFolder());
    listNow(QString());
}

void TBilderGalerieForm::VerwaltenBtnClick()
{
    // The folder opened is the current one, which can be a subfolder reached by clicking.
    const QString path = m_list.currentFolder();
    if (!m_shell.open(path))
        m_messages.error(u"Der Pfad \""_s + path + u"\" kann nicht geöffnet werden."_s);
}

void TBilderGalerieForm::ZurueckBtnClick()
{
    m_list.PreviousPage();
    showPage();
}

void TBilderGalerieForm::VorBtnClick()
{
    // The guard keeps a click from going beyond the last page.
    if (!m_list.CanGoForward())
        return;
    m_list.NextPage();
    showPage();
}

void TBilderGalerieForm::setBackground(Colour colour)
{
    m_background = colour;
    m_farbe->setColour(colour);
    // Only cells with an entry are repainted; empty cells have nothing to paint.
    for (Cell& cell : m_cells) {
        if (cell.index >= 0)
            paintCell(cell);
    }
}

void TBilderGalerieForm::showPage()
{
    const QList<GalleryEntry>& entries = m_list.entries();
    QStringList paths;
    // Only the picture entries of the page are collected, in page order; folders need no picture.
    for (int n = m_list.offset(); n < m_list.PageEnd(); ++n) {
        if (entries[n].kind == GalleryEntry::Kind::Picture)
            paths.append(entries[n].path);
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // showPage walks the results with next in the same order, so for the entries folder, picture,
    // picture, cell 1 gets pictures[0] and cell 2 gets pictures[1]. value() gives nullopt past the
    // end, and the cell then shows the broken symbol.
    const QList<std::optional<QImage>> pictures = LoadCellPictures(paths, QSize(kZelle, kZelle));
    QGuiApplication::restoreOverrideCursor();
    int next = 0;
    for (int i = 0; i < int(m_cells.size()); ++i) {
        Cell& cell = m_cells[i];
        const int n = m_list.offset() + i;
        setTitleColour(cell, Qt::white);
        // Cells past the last entry get index -1, so clicks and repaints ignore them.
        if (n >= m_list.count()) {
            cell.index = -1;
            cell.picture.reset();
            cell.bild->clear();
            cell.titel->clear();
            cell.bild->hide();
            cell.titel->hide();
            continue;
        }
        cell.index = n;
        cell.picture.reset();
        if (entries[n].kind == GalleryEntry::Kind::Picture)
            cell.picture = pictures.value(next++);
        const QString name = QFileInfo(entries[n].path).fileName();
        // The name is fitted to 156 pixels, two pixels inside each side of the cell.
        cell.titel->setFont(FittingFont(font(), name, kZelle - 4));
        cell.titel->setText(name);
        cell.titel->setToolTip(name);
        cell.bild->setToolTip(name);
        paintCell(cell);
        cell.bild->show();
        cell.titel->show();
    }
    m_zurueck->setEnabled(m_list.CanGoBack());
    m_vor->setEnabled(m_list.CanGoForward());
    m_info->setText(m_list.InfoText());
}

void TBilderGalerieForm::paintCell(Cell& cell)
{
    const bool folder = m_list.entries()[cell.index].kind == GalleryEntry::Kind::Folder;
    QImage face(kZelle, kZelle, QImage::Format_RGB32);
    // Folders and pictures that could not be read sit on white; a picture sits on the background
    // colour, so its transparent parts show that colour.
    face.fill(folder || !cell.picture ? QColor(Qt::white) : ToQColor(m_background));
    QPainter painter(&face);
    QImage symbol;
    if (folder)
        symbol = style()->standardIcon(QStyle::SP_DirIcon).pixmap(64, 64).toImage();
    else
        symbol = cell.picture ? *cell.picture : BrokenSymbol();
    // The symbol is centred: a 64-pixel folder icon lands at 48,48.
    painter.drawImage((kZelle - symbol.width()) / 2, (kZelle - symbol.height()) / 2, symbol);
    painter.end();
    cell.bild->setPixmap(QPixmap::fromImage(face));
}

TBilderGalerieForm::Cell* TBilderGalerieForm::cellOf(QObject* widget)
{
    for (Cell& cell : m_cells) {
        if (cell.bild == widget || cell.titel == widget)
            return &cell;
    }
    return nullptr;
}

void TBilderGalerieForm::pressed(Cell& cell, Qt::MouseButton button)
{
    if (cell.index < 0)
        return;
    // The path is copied as soon as the right button goes down; the left button only colours the
    // title, and the picture is copied on release in clicked.
    if (button == Qt::RightButton) {
        setTitleColour(cell, kTitelRechts);
        QGuiApplication::clipboard()->setText(m_list.entries()[cell.index].path);
    } else if (button == Qt::LeftButton) {
        setTitleColour(cell, kTitelLinks);
    }
}

void TBilderGalerieForm::clicked(Cell& cell)
{
    if (cell.index < 0)
        return;
    const GalleryEntry entry = m_list.entries()[cell.index];
    if (entry.kind == GalleryEntry::Kind::Folder) {
        // A folder entry opens as the current folder, with a slash appended, and is listed without
        // a search.
        m_list.SetCurrentFolder(entry.path + u'/');
        listNow(QString());
        return;
    }
    // The full file is read again rather than the cell-size picture, so the clipboard gets the
    // picture at its own size.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<QImage> picture = ReadPictureFile(entry.path, m_messages);
    QGuiApplication::restoreOverrideCursor();
    if (!picture)
        return;
    // Transparent parts take the background colour: the copy is opaque.
    QImage copy(picture->size(), QImage::Format_RGB32);
    copy.fill(ToQColor(m_background));
    QPainter painter(&copy);
    painter.drawImage(0, 0, *picture);
    painter.end();
    QGuiApplication::clipboard()->setImage(copy);
}

bool TBilderGalerieForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A press remembers its cell and is consumed. A release restores the white title and counts as
    // a click only for the cell that got the press, with the left button, inside the widget, so
    // dragging off a cell cancels.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
        Cell* cell = cellOf(watched);
        // Presses outside the cells pass on unchanged.
        if (!cell)
            return QDialog::eventFilter(watched, event);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (type == QEvent::MouseButtonPress) {
            m_pressedCell = cell;
            pressed(*cell, mouse->button());
            return true;
        }
        setTitleColour(*cell, Qt::white);
        const bool inside =
            static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
        if (m_pressedCell == cell && mouse->button() == Qt::LeftButton && inside)
            clicked(*cell);
        m_pressedCell = nullptr;
        return true;
    }
    // The Show and Hide of any top-level QDialog in the application go to followModal.
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && qobject_cast<QDialog*>(widget))
            followModal(widget, type == QEvent::Show);
    }
    return QDialog::eventFilter(watched, event);
}

void TBilderGalerieForm::followModal(QWidget* dialog, bool shown)
{
    // The gallery itself, its own child dialogs and the passing dialogs never become hosts.
    if (dialog == this || isAncestorOf(dialog) || IsPassingDialog(dialog))
        return;
    if (shown) {
        // A non-modal dialog, or a host already listed, changes nothing.
        if (!dialog->isModal() || m_hosts.contains(dialog))
            return;
        m_hosts.append(dialog);
    } else if (!m_hosts.removeAll(dialog)) {
        return;
    }
    rehang();
}

void TBilderGalerieForm::rehang()
{
    // Hosts that were destroyed meanwhile are dropped before the newest is chosen.
    m_hosts.removeIf([](const QPointer<QWidget>& host) { return host.isNull(); });
    // Without a host the window goes back under the parent it was built with, which may be null.
    QWidget* host = m_hosts.isEmpty() ? m_home.data() : m_hosts.last().data();
    if (parentWidget() == host)
        return;
    // Hiding and showing again keeps the window above the new host; the reset flag is
    // untouched, so folder, results and page stay.
    const QPoint place = pos();
    // The window flags are passed again so the window stays a tool window under its new parent,
    // and move puts it back where it stood.
    setParent(host, windowFlags());
    move(place);
    if (m_open)
        show();
}

void SetPictureGallery(TBilderGalerieForm* gallery)
{
    g_gallery = gallery;
}

bool PictureGalleryAvailable()
{
    return g_gallery != nullptr;
}

void OpenPictureGallery(QWidget* from)
{
    if (g_gallery)
        g_gallery->Open(from);
}

} // namespace lw
