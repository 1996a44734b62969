/*
 * Builds the board mode's menus, picture buttons, tool buttons and inline text field, and turns
 * their clicks into changes of the board choice, new sheets, pasted pictures, chronicle entries,
 * undo steps and saves. Choices of pen, size, colour and stamp are stored in m_board.board.choice
 * and mirrored in the ticked menu item and the button picture. Drawing tools go through
 * SelectTool, which refuses them while the object editor is open. Edits of the drawing view save
 * an undo step first, and whole new pictures reach the board through showSheet.
 */
#include "board/ui/boardcommands.h"

#include "board/boardsession.h"
#include "board/chronicle.h"
#include "board/boardshapes.h"
#include "board/stamps.h"
#include "board/ui/sheetdialogs.h"
#include "board/ui/tstempelform.h"
#include "common/rounding.h"
#include "common/screenpoints.h"
#include "document/fileerrors.h"
#include "mainwindow/mainstate.h"
#include "mainwindow/ui/learningview.h"
#include "mainwindow/ui/linkfieldbutton.h"
#include "mainwindow/ui/tform1.h"
#include "mainwindow/ui/toolbarpanels.h"
#include "mainwindow/ui/utilitycommands.h"
#include "pictures/picturefile.h"

#include <algorithm>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QProxyStyle>
#include <QVBoxLayout>

namespace lw {

namespace {

// Button height passed to ToolBarPanel for every board button.
constexpr int kKnopfHoehe = 24;
const QString kEditorOffen = QStringLiteral("Bitte zuerst den Beschriftungseditor schließen.");
const QString kNeuerAnschrieb = QStringLiteral("Neuer Tafelanschrieb");
const QString kAnschrieb = QStringLiteral("Tafelanschrieb ");

QImage blankIcon(int w, int h)
{
    QImage icon(w, h, QImage::Format_RGB32);
    icon.fill(Qt::white);
    return icon;
}

// The pen's shape in small, as its menu item and the pen button show it.
QImage penIcon(int pen)
{
    QImage icon = blankIcon(24, 24);
    // The freehand pen has no shape path, so its icon is a drawn curve instead.
    if (pen == kStiftFreihand) {
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2));
        QPainterPath wave(QPointF(3, 16));
        wave.cubicTo(QPointF(8, 2), QPointF(14, 24), QPointF(21, 7));
        p.drawPath(wave);
        return icon;
    }
    StrokePainter painter;
    // Pens numbered up to kStiftDoppelpfeil are drawn rising from the lower left to the upper
    // right, and later pens falling from the upper left to the lower right.
    const QPoint s = pen <= kStiftDoppelpfeil ? QPoint(3, 19) : QPoint(3, 4);
    // A StrokePainter on the stack is enough here, since its scratch layer is needed only for this
    // one icon.
    painter.Fill(icon, ShapePath(pen, s, QPoint(20, pen <= kStiftDoppelpfeil ? 4 : 19), 2, 6), 26);
    return icon;
}

QImage sizeIcon(int size)
{
    QImage icon = blankIcon(32, 24);
    // A bar as thick as the pen width, centred on row 12 and spanning x 3 to 28.
    QPainter(&icon).fillRect(QRect(3, 12 - PenWidth(size) / 2, 26, PenWidth(size)), Qt::black);
    return icon;
}

QImage colourIcon(int colour)
{
    QImage icon = blankIcon(24, 24);
    QPainter p(&icon);
    p.fillRect(QRect(2, 2, 20, 20), QColor::fromRgb(ColourRgb(colour)));
    p.setPen(Qt::gray);
    // With the default one-pixel pen this outline covers 2 to 21 in each direction, framing the
    // 20-pixel fill exactly.
    p.drawRect(QRect(2, 2, 19, 19));
    if (IsTranslucent(colour)) {
        // Translucent colours show the dark line they leave visible.
        p.fillRect(QRect(2, 10, 20, 4), QColor::fromRgb(ColourRgb(colour)).darker(300));
    }
    return icon;
}

// Puts a picture on one of the picture buttons (pen, size, colour, stamp): in its
// middle, made smaller where it would not fit.
void showPicture(THoverPanel* button, const QImage& picture)
{
    constexpr int kRand = 3;
    // Three pixels stay free on each side. For a button 24 pixels high the room is 18, so a stamp
    // picture is shown as it is, while a 24 × 24 pen icon is scaled to 18 × 18. The max keeps the
    // room positive for a button with no height yet.
    const int room = std::max(1, button->height() - 2 * kRand);
    const QImage shown = picture.height() > room || picture.width() > room
                             ? picture.scaled(room, room, Qt::KeepAspectRatio,
                                              Qt::SmoothTransformation)
                             : picture;
    button->SetBitmapCentred(true);
    button->SetBitmap(shown);
}

// The chronicle's menu shows its thumbnails at their own size, not at icon size.
class ThumbnailMenuStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        // Menus size their item icons by PM_SmallIconSize, so answering the thumbnail width keeps
        // chronicle thumbnails at their width.
        if (metric == PM_SmallIconSize)
            return kChronikBildBreite;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QAction* checkableItem(QMenu* menu, const QString& name, const QString& text, const QImage& icon)
{
    QAction* a = menu->addAction(QIcon(QPixmap::fromImage(icon)), text);
    a->setObjectName(name);
    a->setCheckable(true);
    a->setIconVisibleInMenu(true);
    return a;
}

// Checks only the action at index and unchecks the rest; an index outside the list unchecks them
// all.
void tick(const QList<QAction*>& actions, int index)
{
    for (int i = 0; i < actions.size(); ++i)
        actions[i]->setChecked(i == index);
}

QPoint below(QWidget* button)
{
    // Global position of the button's lower left corner, where its menu pops up.
    return button->mapToGlobal(QPoint(0, button->height()));
}

} // namespace

BoardCommands::BoardCommands(TForm1& form)
    : QObject(&form)
    , m_form(form)
    , m_state(form.state())
    , m_board(form.state().board())
{
    setObjectName(QStringLiteral("BoardCommands"));
    // The dialogs are made when first opened.
    m_countDialog.setMaker([&form] { return new TBlattAnzahlForm(&form); });
    m_tableDialog.setMaker([&form] { return new TBlattTabelleForm(&form); });
    m_stampDialog.setMaker([&form] { return new TStempelForm(&form); });
    // Order matters here. The menus and their action lists must exist before the buttons, and the
    // text field before the Choose calls below, which tick actions, set button pictures and check
    // the text field.
    buildMenus();
    buildButtons(form.toolsLayout());
    buildTextField();
    LearningView* view = form.learningView();
    view->setBoard(&m_board);
    connect(view, &LearningView::textRequested, this, &BoardCommands::placeTextField);
    connect(view, &LearningView::panned, this, [this] { m_board.Panned(); });
    // Leaving the text tool drops a half-typed text field, and every tool change re-checks the
    // tool buttons.
    connect(&form, &TForm1::toolChanged, this, [this](int tool) {
        if (tool != kWerkzeugText)
            m_text->hide();
        syncButtons();
    });
    // The stamp menu items were created without icons; they get their pictures here.
    rebuildStampPictures();
    ChooseSize(1);
    ChooseColour(21);
    ChooseStamp(1);
    // ChoosePen selects the pen tool as a side effect, so SetTool afterwards leaves the pointer
    // active.
    ChoosePen(kStiftFreihand);
    m_form.SetTool(kWerkzeugZeiger);
}

void BoardCommands::buildMenus()
{
    m_stiftMenu = new QMenu(&m_form);
    m_stiftMenu->setObjectName(QStringLiteral("StiftMenu"));
    for (int pen = 1; pen <= kStiftAnzahl; ++pen) {
        QAction* a =
            checkableItem(m_stiftMenu, QStringLiteral("Stift%1").arg(pen), QString(), penIcon(pen));
        // Each lambda captures its own number, so an item always chooses the value it was built
        // for.
        connect(a, &QAction::triggered, this, [this, pen] { ChoosePen(pen); });
        m_penActions.append(a);
    }
    m_groesseMenu = new QMenu(&m_form);
    m_groesseMenu->setObjectName(QStringLiteral("StrichdickeMenu"));
    for (int size = 1; size <= kGroesseAnzahl; ++size) {
        QAction* a = checkableItem(m_groesseMenu, QStringLiteral("Strichdicke%1").arg(size),
                                   QString(), sizeIcon(size));
        connect(a, &QAction::triggered, this, [this, size] { ChooseSize(size); });
        m_sizeActions.append(a);
    }
    m_farbeMenu = new QMenu(&m_form);
    m_farbeMenu->setObjectName(QStringLiteral("FarbeMenu"));
    for (const BoardColour& c : kBoardColours) {
        // A separator goes before colour number 11, splitting the colour list into two groups.
        if (c.number == 11)
            m_farbeMenu->addSeparator();
        const int number = c.number;
        QAction* a = checkableItem(m_farbeMenu, QStringLiteral("Farbe%1").arg(number),
                                   QString::fromUtf16(c.caption), colourIcon(number));
        connect(a, &QAction::triggered, this, [this, number] { ChooseColour(number); });
        m_colourActions.append(a);
    }
    m_symbolMenu = new QMenu(&m_form);
    m_symbolMenu->setObjectName(QStringLiteral("SymbolMenu"));
    for (int stamp = 1; stamp <= kStempelAnzahl; ++stamp) {
        QAction* a = checkableItem(m_symbolMenu, QStringLiteral("Stempel%1").arg(stamp),
                                   QStringLiteral("Stempel %1").arg(stamp), QImage());
        connect(a, &QAction::triggered, this, [this, stamp] { ChooseStamp(stamp); });
        m_stampActions.append(a);
    }
    m_symbolMenu->addSeparator();
    QAction* konfig = m_symbolMenu->addAction(QStringLiteral("Konfig."));
    konfig->setObjectName(QStringLiteral("StempelKonfig1"));
    connect(konfig, &QAction::triggered, this, &BoardCommands::StempelKonfig1Click);
    m_chronikMenu = new QMenu(&m_form);
    m_chronikMenu->setObjectName(QStringLiteral("ChronikMenu"));
    // The style is parented to the menu so that it is deleted with it, since QWidget::setStyle
    // does not take ownership.
    auto* thumbnails = new ThumbnailMenuStyle;
    thumbnails->setParent(m_chronikMenu);
    m_chronikMenu->setStyle(thumbnails);
    buildSheetMenu();

    QMenu* datei = m_form.findChild<QMenu*>(QStringLiteral("DateiMenu"));
    QMenu* ansicht = m_form.findChild<QMenu*>(QStringLiteral("AnsichtMenu"));
    if (datei) {
        QAction* save = new QAction(QStringLiteral("&Tafelanschrieb als LWD speichern..."), datei);
        save->setObjectName(QStringLiteral("TafelanschriebSpeichern1"));
        connect(save, &QAction::triggered, this, [this] {
            QFileDialog dialog(&m_form, QStringLiteral("Dokument speichern unter"),
                               m_state.SaveDialogFolder(),
                               QStringLiteral("Lernwerk-Dokumente (*.lwd)"));
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            // When no suffix is typed, .lwd is appended to the chosen name.
            dialog.setDefaultSuffix(QStringLiteral("lwd"));
            if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
                SaveBoardAs(dialog.selectedFiles().constFirst());
        });
        const QList<QAction*> items = datei->actions();
        // The save item goes before the second-to-last entry of the file menu. With one item or
        // none, the null position appends it instead.
        datei->insertAction(items.size() > 1 ? items.at(items.size() - 2) : nullptr, save);
    }
    if (ansicht) {
        ansicht->addSeparator();
        QAction* remove = ansicht->addAction(QStringLiteral("Alle &Zeichnungen entfernen"));
        remove->setObjectName(QStringLiteral("AlleZeichnungenEntfernen1"));
        remove->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
        connect(remove, &QAction::triggered, this, &BoardCommands::MarkEntfBtnClick);
        m_form.addLearningViewOnly(remove);
    }
}

void BoardCommands::buildSheetMenu()
{
    m_blattMenu = new QMenu(&m_form);
    m_blattMenu->setObjectName(QStringLiteral("BlattMenu"));
    // Adds one named item to the sheet menu and connects it to the given handler.
    const auto add = [this](const char* name, const char* text, auto handler) {
        QAction* a = m_blattMenu->addAction(QString::fromUtf8(text));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, handler);
    };
    // Builds a handler for an item with a fixed ruling and count; columns stays 0 except for
    // tables.
    const auto fixed = [this](SheetRuling ruling, int count, int columns = 0) {
        return [this, ruling, count, columns] {
            SheetRequest request;
            request.ruling = ruling;
            request.count = count;
            request.columns = columns;
            NewSheet(request);
        };
    };
    // The title points to a string literal, so it outlives the menu items that capture it.
    const auto freeEntry = [this](const char* title, SheetRuling ruling) {
        return [this, title, ruling] { FreeSheet(QString::fromUtf8(title), ruling); };
    };
    add("LeeresBlattWeiss1", "Leeres Blatt - weiß", fixed(SheetRuling::Leer, 0));
    // Only the background is set, so the other request fields keep their SheetRequest defaults.
    add("LeeresBlattTafelgruen1", "Leeres Blatt - tafelgrün", [this] {
        SheetRequest request;
        request.background = qRgb(0, 64, 0);
        NewSheet(request);
    });
    add("LeeresBlattFrei1", "Leeres Blatt - frei...", [this] {
        // The whole dialog with its part for own colours, as a free background asks for.
        QColorDialog dialog(Qt::white, &m_form);
        dialog.setObjectName(QStringLiteral("LeeresBlattFarbeDialog"));
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        // A cancelled dialog or an invalid colour makes no sheet.
        if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
            return;
        SheetRequest request;
        request.background = dialog.selectedColor().rgb();
        NewSheet(request);
    });
    m_blattMenu->addSeparator();
    add("Linienweit1", "Linien weit (10)", fixed(SheetRuling::Linien, 10));
    add("Linienmittel151", "Linien mittel (15)", fixed(SheetRuling::Linien, 15));
    add("Linieneng201", "Linien eng (20)", fixed(SheetRuling::Linien, 20));
    add("Linienfrei1", "Linien frei...", freeEntry("Blatt mit Linien", SheetRuling::Linien));
    m_blattMenu->addSeparator();
    add("Kariertgro1", "Kariert groß (20)", fixed(SheetRuling::Kariert, 20));
    add("Kariertmittel301", "Kariert mittel (30)", fixed(SheetRuling::Kariert, 30));
    add("Kariertklein401", "Kariert klein (40)", fixed(SheetRuling::Kariert, 40));
    add("Kariertfrei1", "Kariert frei...", freeEntry("Kariertes Blatt", SheetRuling::Kariert));
    m_blattMenu->addSeparator();
    add("Notenliniengro31", "Notenlinien weit (3)", fixed(SheetRuling::Noten, 3));
    add("Notenlinienmittel51", "Notenlinien mittel (5)", fixed(SheetRuling::Noten, 5));
    add("Notenlinieneng71", "Notenlinien eng (7)", fixed(SheetRuling::Noten, 7));
    add("Notenlinienfrei1", "Notenlinien frei...",
        freeEntry("Blatt mit Notenlinien", SheetRuling::Noten));
    m_blattMenu->addSeparator();
    // Count and columns follow the caption: Tabelle 6x3 sends count 6 and columns 3.
    add("Tabelle6x21", "Tabelle 6x2", fixed(SheetRuling::Tabelle, 6, 2));
    add("Tabelle6x31", "Tabelle 6x3", fixed(SheetRuling::Tabelle, 6, 3));
    add("Tabelle6x41", "Tabelle 6x4", fixed(SheetRuling::Tabelle, 6, 4));
    add("Tabelle12x21", "Tabelle 12x2", fixed(SheetRuling::Tabelle, 12, 2));
    add("Tabelle12x31", "Tabelle 12x3", fixed(SheetRuling::Tabelle, 12, 3));
    add("Tabelle12x41", "Tabelle 12x4", fixed(SheetRuling::Tabelle, 12, 4));
    add("Tabelle1", "Tabelle frei...", [this] { TableSheet(); });
    // One row per class: three fixed counts for weit, mittel and eng, and four object names, the
    // last for the free entry.
    const struct {
        SheetRuling ruling;
        int klasse;
        int counts[3];
        const char* names[4];
    } lineaturen[] = {{SheetRuling::Lineatur1,
                       1,
                       {3, 5, 7},
                       {"Lineatur1Klasse1", "Lineatur1Klassemittel51", "Lineatur1Klasseeng71",
                        "Lineatur1Klassefrei1"}},
                      {SheetRuling::Lineatur2,
                       2,
                       {4, 6, 8},
                       {"Lineatur2Klasseweit31", "Lineatur2Klassemittel51", "Lineatur2Klasseeng71",
                        "Lineatur2Klassefrei1"}},
                      {SheetRuling::Lineatur3,
                       3,
                       {6, 9, 12},
                       {"Lineatur3Klasseweit31", "Lineatur2Klassemittel52", "Lineatur3Klasseeng71",
                        "Lineatur3Klassefrei1"}},
                      {SheetRuling::Lineatur4,
                       4,
                       {8, 12, 16},
                       {"Lineatur4Klasseweit31", "Lineatur4Klassemittel51", "Lineatur4Klasseeng71",
                        "Lineatur4Klassefrei1"}}};
    const char* const widths[] = {"weit", "mittel", "eng"};
    for (const auto& l : lineaturen) {
        m_blattMenu->addSeparator();
        const QString stem = QStringLiteral("Lineatur %1. Klasse ").arg(l.klasse);
        // The caption is the stem plus width and count, for instance Lineatur 2. Klasse mittel
        // (6).
        for (int i = 0; i < 3; ++i) {
            QAction* a = m_blattMenu->addAction(
                stem +
                QStringLiteral("%1 (%2)").arg(QString::fromLatin1(widths[i])).arg(l.counts[i]));
            a->setObjectName(QString::fromLatin1(l.names[i]));
            connect(a, &QAction::triggered, this, fixed(l.ruling, l.counts[i]));
        }
        QAction* a = m_blattMenu->addAction(stem + QStringLiteral("frei..."));
        a->setObjectName(QString::fromLatin1(l.names[3]));
        const SheetRuling ruling = l.ruling;
        const QString title = QStringLiteral("Lineatur %1. Klasse").arg(l.klasse);
        // The free entry opens the count dialog titled with the class alone, such as Lineatur 3.
        // Klasse.
        connect(a, &QAction::triggered, this, [this, title, ruling] { FreeSheet(title, ruling); });
    }
}

void BoardCommands::buildButtons(QVBoxLayout* tools)
{
    auto* box = new QWidget(m_form.toolBar());
    box->setObjectName(QStringLiteral("TafelPan"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    int index = 0;
    // Text buttons fill a two-column grid in creation order: the third button, index 2, goes to
    // row 1, column 0.
    const auto button = [&](const char* name, const QString& caption, const QString& hint,
                            auto handler) {
        THoverPanel* b = ToolBarPanel(new THoverPanel(box), QString::fromLatin1(name), caption,
                                      hint, kKnopfHoehe);
        // Two short lines rather than a shortened caption in a narrow bar.
        b->SetWordWrap(true);
        connect(b, &THoverPanel::clicked, this, handler);
        grid->addWidget(b, index / 2, index % 2);
        ++index;
        return b;
    };
    // Pen, size, colour and stamp show what is chosen as a picture, which says more than a
    // caption squeezed beside it would: the four share one row, their hints name them.
    auto* pictures = new QHBoxLayout;
    pictures->setSpacing(2);
    const auto pictureButton = [&](const char* name, const QString& hint, auto handler) {
        THoverPanel* b = ToolBarPanel(new THoverPanel(box), QString::fromLatin1(name), QString(),
                                      hint, kKnopfHoehe);
        connect(b, &THoverPanel::clicked, this, handler);
        pictures->addWidget(b);
        return b;
    };
    m_stiftBtn = pictureButton("StiftBtn", QStringLiteral("Zeichenstift"), [this] {
        if (editorRefuses())
            return;
        // Choosing the current pen again selects the pen tool and refreshes its tick before the
        // menu opens.
        ChoosePen(m_board.board.choice.pen);
        m_stiftMenu->popup(below(m_stiftBtn));
    });
    m_groesseBtn = pictureButton("StrichdickeBtn", QStringLiteral("Größe"),
                                 [this] { m_groesseMenu->popup(below(m_groesseBtn)); });
    m_farbeBtn = pictureButton("FarbeBtn", QStringLiteral("Farbe"), [this] {
        // The colour and stamp menus open 50 pixels left of and 100 pixels above the button's
        // lower corner.
        m_farbeMenu->popup(below(m_farbeBtn) - QPoint(50, 100));
    });
    m_symbolBtn = pictureButton("SymbolBtn", QStringLiteral("Symbolstempel"), [this] {
        if (editorRefuses())
            return;
        // The stamp tool is selected before the menu shows, so closing the menu without a choice
        // still leaves the current stamp selected.
        SelectTool(kWerkzeugStempel);
        m_symbolMenu->popup(below(m_symbolBtn) - QPoint(50, 100));
    });
    column->addLayout(pictures);
    m_radierBtn = button("RadierBtn", QStringLiteral("Radierer"), QStringLiteral("Radierer"),
                         [this] { SelectTool(kWerkzeugRadierer); });
    m_textBtn = button("TexteingabeBtn", QStringLiteral("Text"), QStringLiteral("Text"), [this] {
        // A hidden field is emptied so that a new text starts blank, while a field still open
        // keeps what was typed.
        if (!m_text->isVisible())
            m_text->clear();
        SelectTool(kWerkzeugText);
    });
    button("RueckgaengigBtn", QStringLiteral("Zurück"),
           QStringLiteral("Letzte Zeichenaktion rückgängig machen"),
           [this] { RueckgaengigBtnClick(); });
    button("MarkEntfBtn", QStringLiteral("Entfernen"), QStringLiteral("Alle Zeichnungen entfernen"),
           [this] { MarkEntfBtnClick(); });
    m_bereichBtn = button("BereichBtn", QStringLiteral("Bereich"),
                          QStringLiteral("Bereich auswählen für Drucken, Speichern, kopieren\n"
                                         "in Zwischenablage und einfügen aus Zwischenablage"),
                          [this] { BereichBtnClick(); });
    // Created with an empty handler because the real one needs the button pointer, which exists
    // only once button returns. The chronicle button below is handled the same way.
    THoverPanel* blatt =
        button("BlattBtn", QStringLiteral("Neues Blatt"), QStringLiteral("Neues Blatt"), [] {});
    connect(blatt, &THoverPanel::clicked, this,
            [this, blatt] { m_blattMenu->popup(below(blatt)); });
    button("BildOeffnenBtn", QStringLiteral("Bild öffnen"), QStringLiteral("Bilddatei öffnen"),
           [this] {
               if (!m_state.ConfirmLeaveDocument())
                   return;
               QFileDialog dialog(&m_form, QStringLiteral("Bilddatei öffnen"),
                                  m_state.OpenDialogFolder(),
                                  QStringLiteral("PNG (*.png);;JPEG (*.jpg);;Bitmap (*.bmp);;"
                                                 "Alle Dateien (*.*)"));
               dialog.setFileMode(QFileDialog::ExistingFile);
               dialog.setDefaultSuffix(QStringLiteral("png"));
               if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
                   OpenPictureFile(dialog.selectedFiles().constFirst());
           });
    button("AusClipboardBtn", QStringLiteral("Einfügen"),
           QStringLiteral("Bild aus Zwischenablage einfügen"), [this] { AusClipboardBtnClick(); });
    button("ZuChronikBtn", QStringLiteral("In Chronik"), QStringLiteral("In Chronik ablegen"),
           [this] { ZuChronikBtnClick(); });
    THoverPanel* von = button("VonChronikBtn", QStringLiteral("Aus Chronik"),
                              QStringLiteral("Aus Chronik abrufen"), [] {});
    connect(von, &THoverPanel::clicked, this, [this, von] {
        // An empty chronicle menu is not shown.
        if (!m_chronikMenu->isEmpty())
            m_chronikMenu->popup(below(von));
    });
    // The keyboard button acts on the press, like the link fields; a right press opens
    // the link-field dialog instead of starting the keyboard.
    auto* tastatur = new LinkFieldButton(box);
    ToolBarPanel(tastatur, QStringLiteral("TastaturBtn"), QStringLiteral("Tastatur"),
                 QStringLiteral("Bildschirmtastatur"), kKnopfHoehe);
    connect(tastatur, &LinkFieldButton::pressedWith, this, &BoardCommands::TastaturBtnClick);
    // The keyboard button takes the next grid cell after the text buttons.
    grid->addWidget(tastatur, index / 2, index % 2);
    ++index;
    m_verlassenBtn = ToolBarPanel(new THoverPanel(box), QStringLiteral("BlattVerlassenPan"),
                                  QStringLiteral("Tafelanschrieb verlassen"),
                                  QStringLiteral("Zeichenblatt verlassen"), kKnopfHoehe);
    m_verlassenBtn->SetWordWrap(true);
    connect(m_verlassenBtn, &THoverPanel::clicked, this, &BoardCommands::BlattVerlassenClick);
    column->addLayout(grid);
    column->addWidget(m_verlassenBtn);
    // The whole box goes in just before the last item of the tools layout.
    tools->insertWidget(tools->count() - 1, box);
}

void BoardCommands::buildTextField()
{
    // As a child of the learning view, the field's position is in view coordinates, which
    // commitText converts to picture coordinates.
    m_text = new QLineEdit(m_form.learningView());
    m_text->setObjectName(QStringLiteral("TexteingabeEdit"));
    m_text->setToolTip(QStringLiteral("Text übernehmen mit Enter, abbrechen mit ESC"));
    m_text->setFrame(false);
    m_text->hide();
    // The filter catches Escape; Enter arrives through returnPressed.
    m_text->installEventFilter(this);
    // Every change of the text refits the field's width.
    connect(m_text, &QLineEdit::textChanged, this, &BoardCommands::fitTextField);
    connect(m_text, &QLineEdit::returnPressed, this, &BoardCommands::commitText);
}

bool BoardCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_text && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        m_text->hide();
        m_text->clear();
        // Returning true keeps the Escape press from reaching the field.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void BoardCommands::placeTextField(QPoint at)
{
    m_textAt = at;
    m_text->show();
    fitTextField();
    // Focus goes to the field, so typing starts without another click.
    m_text->setFocus();
}

void BoardCommands::fitTextField()
{
    const BoardChoice& choice = m_board.board.choice;
    QFont font(QStringLiteral("Arial"));
    // Font and colour follow the current size and colour choice, so the field shows the text as it
    // will be written.
    font.setPixelSize(PointsToPixels(TextPoints(choice.size)));
    m_text->setFont(font);
    QPalette pal = m_text->palette();
    pal.setColor(QPalette::Base, QColor(240, 240, 240));
    pal.setColor(QPalette::Text, QColor::fromRgb(ColourRgb(choice.colour)));
    m_text->setPalette(pal);
    const QFontMetrics metrics(font);
    const QRect picture = m_form.learningView()->imageRect();
    // The width is the text's advance plus 35 pixels per size step, capped at the picture width:
    // size 2 with 100 pixels of text gives 170.
    const int width =
        std::min(picture.width(), metrics.horizontalAdvance(m_text->text()) + 35 * choice.size);
    const int height = metrics.height();
    m_text->resize(width, height);
    // Left edge at the point, bottom edge on it, inside the visible picture.
    const int x = std::clamp(m_textAt.x(), picture.left(),
                             std::max(picture.left(), picture.right() + 1 - width));
    // Subtracting the height puts the field's bottom on the clicked point.
    const int y = std::clamp(m_textAt.y() - height, picture.top(),
                             std::max(picture.top(), picture.bottom() + 1 - height));
    m_text->move(x, y);
}

void BoardCommands::commitText()
{
    LearningView* view = m_form.learningView();
    // The field's position in view coordinates minus the picture's offset gives its place in the
    // picture.
    const QPoint topLeft = m_text->pos() - view->imageRect().topLeft();
    const QRect drawn =
        m_board.board.WriteText(m_state.composer().drawingView(), topLeft, m_text->text());
    m_text->hide();
    m_text->clear();
    // Only the drawn rectangle, moved back into view coordinates, is repainted.
    view->update(drawn.translated(view->imageRect().topLeft()));
}

bool BoardCommands::editorRefuses()
{
    if (!m_state.view().objectEditorOpen)
        return false;
    m_form.messages().information(kEditorOffen);
    return true;
}

void BoardCommands::SelectTool(int tool)
{
    // Only the tools that change the picture are refused while the object editor is open; pointer,
    // hand and area stay available.
    const bool drawing = tool == kWerkzeugStift || tool == kWerkzeugRadierer ||
                         tool == kWerkzeugStempel || tool == kWerkzeugText;
    if (drawing && editorRefuses())
        return;
    m_form.SetTool(tool);
}

void BoardCommands::syncButtons()
{
    const int tool = m_state.view().tool;
    const struct {
        THoverPanel* button;
        int tool;
    } buttons[] = {{m_stiftBtn, kWerkzeugStift},
                   {m_radierBtn, kWerkzeugRadierer},
                   {m_symbolBtn, kWerkzeugStempel},
                   {m_textBtn, kWerkzeugText},
                   {m_bereichBtn, kWerkzeugBereich}};
    // At most one button is checked. The pointer and hand tools have no button, so with them all
    // buttons are unchecked.
    for (const auto& b : buttons)
        b.button->SetChecked(tool == b.tool);
}

void BoardCommands::ChoosePen(int pen)
{
    if (editorRefuses())
        return;
    // Out-of-range pen numbers are clamped, and the tick index is the pen number minus one.
    m_board.board.choice.pen = std::clamp(pen, 1, kStiftAnzahl);
    tick(m_penActions, m_board.board.choice.pen - 1);
    showPicture(m_stiftBtn, penIcon(m_board.board.choice.pen));
    SelectTool(kWerkzeugStift);
}

// A size or colour chosen while the pointer or hand is active means the teacher wants
// to draw: the freehand pen is taken.
void BoardCommands::ChooseSize(int size)
{
    m_board.board.choice.size = std::clamp(size, 1, kGroesseAnzahl);
    tick(m_sizeActions, m_board.board.choice.size - 1);
    showPicture(m_groesseBtn, sizeIcon(m_board.board.choice.size));
    const int tool = m_state.view().tool;
    // With the object editor open the tool stays as it is, since SelectTool would refuse the pen
    // and show a message.
    if ((tool == kWerkzeugZeiger || tool == kWerkzeugHand) && !m_state.view().objectEditorOpen) {
        m_board.board.choice.pen = kStiftFreihand;
        tick(m_penActions, 0);
        showPicture(m_stiftBtn, penIcon(kStiftFreihand));
        SelectTool(kWerkzeugStift);
    }
    // A visible text field follows the new size at once.
    if (m_text->isVisible())
        fitTextField();
}

void BoardCommands::ChooseColour(int colour)
{
    m_board.board.choice.colour = colour;
    // Colour numbers are not clamped; a number missing from kBoardColours leaves every colour item
    // unchecked.
    for (int i = 0; i < m_colourActions.size(); ++i)
        m_colourActions[i]->setChecked(kBoardColours[std::size_t(i)].number == colour);
    showPicture(m_farbeBtn, colourIcon(colour));
    // Calling ChooseSize again applies its pen switch and text refit to the colour change.
    ChooseSize(m_board.board.choice.size);
}

void BoardCommands::ChooseStamp(int stamp)
{
    m_board.board.choice.stamp = std::clamp(stamp, 1, kStempelAnzahl);
    tick(m_stampActions, m_board.board.choice.stamp - 1);
    showPicture(m_symbolBtn, StampPicture(m_board.board.stamps, m_board.board.choice.stamp));
    SelectTool(kWerkzeugStempel);
}

void BoardCommands::StempelKonfig1Click()
{
    // Execute edits the table in place and returns false on cancel, in which case nothing is
    // redrawn.
    if (!m_stampDialog->Execute(m_board.board.stamps))
        return;
    rebuildStampPictures();
    // The button shows the current stamp's new picture.
    ChooseStamp(m_board.board.choice.stamp);
}

void BoardCommands::rebuildStampPictures()
{
    for (int stamp = 1; stamp <= kStempelAnzahl; ++stamp) {
        m_stampActions[stamp - 1]->setIcon(
            QIcon(QPixmap::fromImage(StampPicture(m_board.board.stamps, stamp))));
    }
}

void BoardCommands::RueckgaengigBtnClick()
{
    // TakeUndo gives back the saved picture with the zoom step and window corner it was taken at,
    // or nothing when no undo step is left.
    auto undo = m_board.board.TakeUndo();
    if (!undo)
        return;
    PageComposer& composer = m_state.composer();
    LearningView* view = m_form.learningView();
    const BoardViewPlace now{m_state.view().zoomStep, QPointF(composer.visibleWindow().Links,
                                                              composer.visibleWindow().Oben)};
    // If the view has been zoomed or panned since, the zoom is restored and redrawn first and the
    // window is moved back. This way the saved picture lines up with the view it replaces.
    if (now != undo->second) {
        m_state.view().zoomStep = undo->second.zoomStep;
        view->Redraw();
        composer.PanTo(undo->second.windowTopLeft);
    }
    composer.ReplaceView(undo->first);
    view->update();
}

void BoardCommands::MarkEntfBtnClick()
{
    PageComposer& composer = m_state.composer();
    // With no view picture there is nothing to remove.
    if (composer.viewImage().isNull())
        return;
    // The undo step is saved before the drawings go, with the current zoom step and window corner,
    // so RueckgaengigBtnClick can restore both.
    m_board.board.SaveUndo(composer.viewImage(),
                           {m_state.view().zoomStep, QPointF(composer.visibleWindow().Links,
                                                             composer.visibleWindow().Oben)});
    composer.RemoveDrawings();
    m_board.board.markChanged();
    m_form.learningView()->update();
}

void BoardCommands::BereichBtnClick()
{
    // Pressed again, the button clears the selection and keeps the tool.
    if (m_state.view().tool == kWerkzeugBereich)
        m_form.learningView()->ClearSelection();
    else
        SelectTool(kWerkzeugBereich);
}

void BoardCommands::showSheet(const QImage& picture, const QString& title)
{
    // The text field and the selection belong to the old picture, so they are dropped before the
    // new one is shown.
    m_text->hide();
    m_form.learningView()->ClearSelection();
    m_state.ShowBoardSheet(picture, title);
}

void BoardCommands::NewSheet(const SheetRequest& request)
{
    // Declining to leave the current document keeps it and makes no sheet.
    if (!m_state.ConfirmLeaveDocument())
        return;
    const QSize area = m_form.learningView()->size();
    const QImage sheet = MakeSheet(NewSheetSize(area, m_state.settings()), request);
    // A null sheet from MakeSheet leaves the current picture in place.
    if (!sheet.isNull())
        showSheet(sheet, kNeuerAnschrieb);
}

void BoardCommands::FreeSheet(const QString& title, SheetRuling ruling)
{
    SheetRequest request;
    // The dialog fills request and returns true only when confirmed.
    if (m_countDialog->Execute(title, ruling, m_board.sheets, request))
        NewSheet(request);
}

void BoardCommands::TableSheet()
{
    SheetRequest request;
    if (m_tableDialog->Execute(m_board.sheets, request))
        NewSheet(request);
}

bool BoardCommands::OpenPictureFile(const QString& path)
{
    // The wait cursor covers only the file read and is restored before the result is checked.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<QImage> picture = ReadPictureFile(path, m_form.messages());
    QApplication::restoreOverrideCursor();
    if (!picture)
        return false;
    showSheet(*picture, kNeuerAnschrieb);
    return true;
}

void BoardCommands::AusClipboardBtnClick()
{
    if (!m_state.ConfirmLeaveDocument())
        return;
    const QImage picture = QGuiApplication::clipboard()->image();
    // A clipboard without a bitmap gives a null image and only a notice.
    if (picture.isNull()) {
        m_form.messages().information(
            QStringLiteral("Die Zwischenablage enthält keine Bitmap-Grafik."));
        return;
    }
    LearningView* view = m_form.learningView();
    const QRect area = view->selection();
    // Pasting into part of the board needs the area tool active and a non-empty selection.
    if (m_state.view().tool == kWerkzeugBereich && !area.isEmpty()) {
        // The largest rectangle of the picture's own shape that fits, in the middle.
        QSize fitted = picture.size();
        // The side that must shrink more decides the scale. For a 400 × 200 picture in a 100 × 100
        // area, the height ratio is 2 and the width ratio 4, so the width fills the area and the
        // height becomes 50.
        if (double(picture.height()) / area.height() > double(picture.width()) / area.width())
            fitted =
                QSize(roundHalfEven(double(picture.width()) * area.height() / picture.height()),
                      area.height());
        else
            fitted = QSize(area.width(), roundHalfEven(double(picture.height()) * area.width() /
                                                       picture.width()));
        // Centred in the area: in that example the picture sits 25 pixels below the area's top.
        const QRect target(area.left() + (area.width() - fitted.width()) / 2,
                           area.top() + (area.height() - fitted.height()) / 2, fitted.width(),
                           fitted.height());
        PageComposer& composer = m_state.composer();
        // The undo step is saved before the paste touches the drawing view.
        m_board.board.SaveUndo(composer.viewImage(),
                               {m_state.view().zoomStep, QPointF(composer.visibleWindow().Links,
                                                                 composer.visibleWindow().Oben)});
        // Painted into the drawing view itself, so the pasted picture becomes part of the drawing.
        // The painter is ended before the view repaints.
        QPainter p(&composer.drawingView());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, picture);
        p.end();
        m_board.board.markChanged();
        view->update();
        return;
    }
    const QString question =
        QStringLiteral("Bild aus der Zwischenablage auf den gesamten Zeichenbereich kopieren?\r\n"
                       "(Hinweis: Verwenden Sie die Bereichsauswahlfunktion, um das Bild aus der "
                       "Zwischenablage nur in einem Teilbereich der Zeichenfläche einzufügen.)"
                       "\r\n\r\nMöchten Sie fortfahren und den gesamten Zeichenbereich ersetzen?");
    // Without an area selection, the clipboard picture replaces the whole board after a confirming
    // question.
    if (m_form.messages().ask(question, Messages::Buttons::YesNo) == Messages::Answer::Yes)
        showSheet(picture, kNeuerAnschrieb);
}

bool BoardCommands::ZuChronikBtnClick()
{
    // The folder is read from the settings each time, so a changed chronicle folder applies to the
    // next store.
    m_board.chronicle.setFolder(m_state.settings().ChronikOrdner);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Chronicle::Entry* entry = m_board.Store(m_state.composer().viewImage(),
                                                  QDateTime::currentDateTime(), m_form.messages());
    QApplication::restoreOverrideCursor();
    // A null entry adds nothing to the menu.
    if (!entry)
        return false;
    const int number = entry->number;
    auto* action =
        new QAction(QIcon(QPixmap::fromImage(entry->thumbnail)), entry->caption(), m_chronikMenu);
    action->setObjectName(QStringLiteral("Chronik%1").arg(number));
    // The action data holds the zero-based position, while the triggered lambda uses the one-based
    // number.
    action->setData(number - 1);
    action->setIconVisibleInMenu(true);
    connect(action, &QAction::triggered, this, [this, number] { CallBack(number); });
    const QList<QAction*> items = m_chronikMenu->actions();
    // New entries go to the top, so the menu lists the newest first.
    m_chronikMenu->insertAction(items.isEmpty() ? nullptr : items.first(), action);
    // The document title names the stored entry.
    m_state.document().Header.Titel = kAnschrieb + entry->caption();
    m_form.ShowTitle();
    return true;
}

void BoardCommands::CallBack(int number)
{
    const Chronicle::Entry* entry = m_board.chronicle.entry(number);
    // An unknown number or a declined leave does nothing.
    if (!entry || !m_state.ConfirmLeaveDocument())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // QImage loads the file directly, and a null picture means it could not be read.
    const QImage picture(entry->path);
    QApplication::restoreOverrideCursor();
    if (picture.isNull()) {
        m_form.messages().error(FileUnreadableMessage(entry->path));
        return;
    }
    showSheet(picture, kAnschrieb + entry->caption());
}

void BoardCommands::BlattVerlassenClick()
{
    const bool startShown = m_form.startPanel() && m_form.startPanel()->isVisible();
    // If the answer asks for storing, the picture goes to the chronicle before leaving is checked.
    if (m_board.AskStoreBeforeLeaving(m_form.messages(), startShown))
        ZuChronikBtnClick();
    // The board is left only from the learning view, and only when the document may be left.
    if (m_state.viewMode() != ViewMode::Lernansicht || !m_state.ConfirmLeaveDocument())
        return;
    m_text->hide();
    m_state.LeaveBoard();
}

bool BoardCommands::SaveBoardAs(const QString& path)
{
    // The picture is taken with the covered fields open, so that the board keeps what
    // lies under them; the fields cover it again afterwards.
    Document& doc = m_state.document();
    // Indexes of the fields opened here, so exactly those are covered again.
    QList<int> covered;
    for (int i = 0; i < doc.Objektliste.size(); ++i) {
        if (doc.Objektliste[i].Zustand == kZustandVerdeckt) {
            doc.Objektliste[i].Zustand = kZustandAufgedeckt;
            covered.append(i);
        }
    }
    // A redraw is needed only when some field was opened.
    if (!covered.isEmpty())
        m_form.learningView()->PartialRedraw();
    // copy() detaches the picture, so resetting the fields' states afterwards does not change the
    // saved image.
    const QImage picture = m_state.composer().viewImage().copy();
    for (const int i : covered)
        doc.Objektliste[i].Zustand = kZustandVerdeckt;
    return m_state.SaveBoardAs(path, picture);
}

void BoardCommands::TastaturBtnClick(Qt::MouseButton button)
{
    // The program path comes from the settings with surrounding spaces removed, so an entry of
    // only spaces counts as none.
    const QString program = m_state.settings().VerknuepfungT.trimmed();
    // A right press, or a left press with no program set, opens the link-field dialog instead.
    if (button == Qt::RightButton || program.isEmpty()) {
        // The notice appears only for a left press; a right press goes to the dialog without it.
        if (program.isEmpty() && button != Qt::RightButton) {
            m_form.messages().information(
                QStringLiteral("Keine Bildschirmtastatur gefunden. Installieren Sie z. B. das "
                               "Paket \"onboard\" oder wählen Sie ein Programm aus."));
        }
        // The keyboard's program is chosen in the link-field dialog.
        if (UtilityCommands* utilities = m_form.utilities())
            utilities->VerknuepfungsfelderClick();
        return;
    }
    // Started directly, never through a shell: the path is taken as it is.
    if (!QProcess::startDetached(program, {}))
        m_form.messages().error(QStringLiteral("Die Datei \"") + program +
                                QStringLiteral("\" kann nicht geöffnet werden."));
}

} // namespace lw
