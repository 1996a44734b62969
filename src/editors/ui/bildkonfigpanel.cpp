/*
 * Edits the picture settings of one cell of a CellGridEditor in a floating panel over the dialog.
 * Open loads the cell's ClozeCellConfig into the fields and remembers the cell; Close writes the
 * fields back and forgets it. Every picture action therefore records the cell's position before it
 * closes, then acts on the grid. The document callback supplies the password for copying and the
 * folder that linked-file paths are resolved against.
 */
#include "editors/ui/bildkonfigpanel.h"

#include "common/ui/dialogbuttons.h"
#include "common/ui/tbitbtn2.h"
#include "editors/ui/cellgrideditor.h"
#include "pictures/ui/picturetransfer.h"
#include "platform/messages.h"
#include "platform/ui/cp1252fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

// Size items run 0, 5, 10 and so on up to kZellGroesseMax. A stored size maps to index size/5, so
// 23 shows as 20 and Close stores 20; values beyond the range select the first or last item.
constexpr int kGroesseSchritt = 5;
// Default for isLinkKind: only kind 3 shows the linked-file section; an editor may assign another
// function.
constexpr qint32 kBildLink = 3;
const QString kFalscheErweiterung =
    QStringLiteral("Öffnen fehlgeschlagen wegen ungültiger Dateinamenserweiterung.");

// Without a document, or before it has a file name, relative paths start from the current working
// directory.
QString DocumentFolder(const Document* doc)
{
    if (!doc || doc->Header.Dateiname.isEmpty())
        return QDir::currentPath();
    return QFileInfo(doc->Header.Dateiname).absolutePath();
}

} // namespace

bool IsCellPictureFile(const QString& path)
{
    // The suffix is lower-cased, so "A.PNG" passes while "a.jpeg" and a name without a suffix do
    // not.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"bmp"_s || suffix == u"png"_s || suffix == u"jpg"_s;
}

BildKonfigPanel::BildKonfigPanel(CellGridEditor& grid, ClozeCells<ClozeCellConfig>& config,
                                 Messages& messages, PasswordEntry& passwords, QWidget* parent)
    : QFrame(parent)
    , m_grid(grid)
    , m_config(config)
    , m_messages(messages)
    , m_passwords(passwords)
    , m_groesse(new QComboBox)
    , m_bildKenn(new QLineEdit)
    , m_anpassen(new QCheckBox(u"Bildkärtchen anpassen"_s))
    , m_link(new QWidget)
    , m_datei(new QLineEdit)
    , m_inUebung(new QCheckBox(u"Auch in der Übung verfügbar"_s))
    , m_identity(new QWidget)
{
    isLinkKind = [](int kind) { return kind == kBildLink; };
    setObjectName(u"BildKonfigPan"_s);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);

    // Makes a command button and connects its click to the given action; the auto parameter takes
    // each lambda's own type.
    const auto button = [this](const QString& caption, const QString& name, auto action) {
        TBitBtn2* b = CommandButton(caption, name, this);
        connect(b, &QAbstractButton::clicked, this, action);
        return b;
    };
    auto* pictures = new QGridLayout;
    pictures->addWidget(
        button(u"aus Zwisch.abl."_s, u"AusZwischenablageBtn"_s, [this] { fromClipboard(); }), 0,
        0);
    pictures->addWidget(button(u"aus Datei..."_s, u"AusDateiBtn"_s, [this] { fromFile(); }), 0, 1);
    pictures->addWidget(
        button(u"In Zw.abl. kopieren"_s, u"InZwischenablageBtn"_s, [this] { toClipboard(); }), 1,
        0);
    pictures->addWidget(button(u"Bild löschen"_s, u"BildLoeschenBtn"_s,
                               [this] { deletePicture(); }),
                        1, 1);

    for (int g = 0; g <= kZellGroesseMax; g += kGroesseSchritt)
        m_groesse->addItem(QString::number(g));
    m_groesse->setObjectName(u"GroesseCombo"_s);
    m_bildKenn->setObjectName(u"BildKennEdit"_s);
    KeepCp1252(m_bildKenn);
    m_anpassen->setObjectName(u"BildkarteAnpassenCheck"_s);
    auto* settings = new QGridLayout;
    settings->addWidget(new QLabel(u"Größe:"_s), 0, 0);
    settings->addWidget(m_groesse, 0, 1);
    // The id label, id field and fit check sit in one widget, so setIdentityShown hides them
    // together.
    auto* identity = new QVBoxLayout(m_identity);
    identity->setContentsMargins(0, 0, 0, 0);
    identity->addWidget(new QLabel(u"Bildkennung (nur bei gleichen Abfrage-Bildern)"_s));
    identity->addWidget(m_bildKenn);
    identity->addWidget(m_anpassen);
    settings->addWidget(m_identity, 1, 0, 1, 2);

    m_datei->setObjectName(u"DateiEdit"_s);
    KeepCp1252(m_datei);
    m_inUebung->setObjectName(u"InUebungCheck"_s);
    auto* link = new QGridLayout(m_link);
    link->setContentsMargins(0, 0, 0, 0);
    link->addWidget(new QLabel(u"Verknüpfte Datei:"_s), 0, 0, 1, 2);
    link->addWidget(m_datei, 1, 0, 1, 2);
    link->addWidget(button(u"Durchsuchen..."_s, u"DurchsuchenBtn"_s, [this] { browse(); }), 2, 0);
    link->addWidget(button(u"In relativen Pfad umwandeln"_s, u"RelativBtn"_s,
                           [this] { makeRelative(); }),
                    2, 1);
    link->addWidget(m_inUebung, 3, 0, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pictures);
    layout->addLayout(settings);
    layout->addWidget(m_link);
    layout->addWidget(button(u"Schließen"_s, u"SchliessenBtn"_s, [this] { Close(); }), 0,
                      Qt::AlignRight);
    // Starts closed: m_cell stays (-1, -1) until Open.
    hide();
}

void BildKonfigPanel::Open(int row, int column)
{
    // Stores the settings of a cell that is still open before the panel switches to the new one.
    Close();
    m_cell = QPoint(column, row);
    const ClozeCellConfig& c = m_config[row][column];
    m_groesse->setCurrentIndex(std::clamp(c.Groesse / kGroesseSchritt, 0,
                                          kZellGroesseMax / kGroesseSchritt));
    m_bildKenn->setText(c.BildKenn);
    m_anpassen->setChecked(c.BildkarteAnpassen != 0);
    m_datei->setText(c.Datei);
    m_inUebung->setChecked(c.InUebung != 0);
    // The linked-file fields show only when a link test is set and the cell's current kind passes
    // it.
    m_link->setVisible(isLinkKind && isLinkKind(m_grid.kind(row, column)));

    // Beside the cell's picture button, kept within the dialog.
    adjustSize();
    // adjustSize runs first, so width() and height() below are the panel's final size;
    // pictureButton creates the cell's widgets if they do not exist yet.
    QWidget* anchor = m_grid.pictureButton(row, column);
    QPoint at = anchor->mapTo(parentWidget(), QPoint(anchor->width() + 2, 0));
    // The clamps keep the panel inside the parent: with a parent 500 wide and a panel 200 wide, x
    // = 400 becomes 300, and a panel wider than the parent goes to 0.
    at.setX(std::clamp(at.x(), 0, std::max(0, parentWidget()->width() - width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, parentWidget()->height() - height())));
    move(at);
    show();
    raise();
}

void BildKonfigPanel::setIdentityShown(bool shown)
{
    m_identity->setVisible(shown);
}

void BildKonfigPanel::Close()
{
    if (!isOpen())
        return;
    ClozeCellConfig& c = m_config[m_cell.y()][m_cell.x()];
    // The size comes from the item text, so it is always a multiple of the step.
    c.Groesse = m_groesse->currentText().toInt();
    c.BildKenn = m_bildKenn->text();
    c.BildkarteAnpassen = m_anpassen->isChecked() ? 1 : 0;
    c.Datei = m_datei->text();
    c.InUebung = m_inUebung->isChecked() ? 1 : 0;
    // Reset before hide, so isOpen is false from here on.
    m_cell = QPoint(-1, -1);
    hide();
}

void BildKonfigPanel::picked(const QImage& picture)
{
    // Close resets m_cell, so the position is taken first; the settings are stored before the
    // picture reaches the grid.
    const QPoint at = m_cell;
    Close();
    m_grid.setPicture(at.y(), at.x(), picture);
}

void BildKonfigPanel::fromClipboard()
{
    if (!isOpen())
        return;
    // When the clipboard gives no picture, the panel still closes with its settings stored.
    if (const std::optional<QImage> picture = TakeClipboardPicture(m_messages))
        picked(*picture);
    else
        Close();
}

void BildKonfigPanel::fromFile()
{
    if (!isOpen())
        return;
    const QString path =
        AskPictureFile(this, u"Bild öffnen"_s,
                       {u"Bilder (*.bmp *.png *.jpg)"_s, u"Alle Dateien (*.*)"_s});
    // A cancelled file dialog gives an empty path, which only closes the panel.
    if (path.isEmpty()) {
        Close();
        return;
    }
    fromFilePath(path);
}

void BildKonfigPanel::fromFilePath(const QString& path)
{
    if (!isOpen())
        return;
    // Only the extension is checked before reading; the panel closes before the error is shown.
    if (!IsCellPictureFile(path)) {
        Close();
        m_messages.error(kFalscheErweiterung);
        return;
    }
    if (const std::optional<QImage> picture = ReadPictureFileWaiting(path, m_messages))
        picked(*picture);
    else
        Close();
}

void BildKonfigPanel::toClipboard()
{
    if (!isOpen())
        return;
    const QPoint at = m_cell;
    Close();
    // The document callback may be unset or return null; then nothing is copied, though the panel
    // has closed.
    Document* doc = document ? document() : nullptr;
    if (doc)
        CopyPictureToClipboard(m_grid.picture(at.y(), at.x()), doc->Header, m_passwords,
                               m_messages);
}

void BildKonfigPanel::deletePicture()
{
    // Passes a null QImage as the picture, which the grid shows as an empty label.
    if (isOpen())
        picked(QImage());
}

void BildKonfigPanel::browse()
{
    // A dialog of its own, so that the main window's open dialog keeps its settings.
    const QString start = QDir(DocumentFolder(document ? document() : nullptr))
                              .absoluteFilePath(m_datei->text());
    // start is the field's text resolved against the document folder: an absolute text stays as it
    // is, and an empty one gives the folder itself.
    const QString path = QFileDialog::getOpenFileName(this, u"Zu verknüpfende Datei auswählen"_s,
                                                      start, u"Alle Dateien (*.*)"_s);
    // Only a chosen file replaces the text, written with native separators; the panel stays open.
    if (!path.isEmpty())
        m_datei->setText(QDir::toNativeSeparators(path));
}

void BildKonfigPanel::makeRelative()
{
    const QString path = m_datei->text();
    if (path.isEmpty())
        return;
    const QDir folder(DocumentFolder(document ? document() : nullptr));
    // The text is turned to forward slashes for relativeFilePath and back to native ones; on
    // Windows, folder C:/Kurs and C:\Kurs\bilder\a.bmp give bilder\a.bmp.
    m_datei->setText(QDir::toNativeSeparators(folder.relativeFilePath(QDir::fromNativeSeparators(path))));
}

} // namespace lw
