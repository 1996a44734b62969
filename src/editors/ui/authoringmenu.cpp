#include "authoringmenu.h"

#include "document/documenttypes.h"
#include "document/ui/tbilderpasswortform.h"
#include "document/ui/tprojektinfoform.h"
#include "document/ui/tseitenverhaeltnisform.h"
#include "editors/layouts.h"
#include "editors/ui/clozecommands.h"
#include "mainwindow/ui/tform1.h"
#include "pictures/basepicture.h"
#include "pictures/ui/picturetransfer.h"
#include "pictures/ui/tbilderwform.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

QAction* AddCommand(QMenu& menu, const char* name, const QString& text,
                    const QList<QKeySequence>& keys, const std::function<void()>& command)
{
    QAction* action = menu.addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    QObject::connect(action, &QAction::triggered, &menu, command);
    return action;
}

} // namespace

AuthoringCommands::AuthoringCommands(TForm1& form, ProgressReporter& progress)
    : QObject(&form)
    , m_form(form)
    , m_state(form.state())
    , m_messages(form.messages())
    , m_passwords(new TBilderPasswortForm(&form))
    , m_ratio(new TSeitenverhaeltnisForm(m_state.settings(), m_state.document(), &form))
    , m_bildErw(new TBildErwForm(m_state.document(), *m_ratio, &form))
    , m_properties(
          new TProjektInfoForm(m_state, m_messages, *m_passwords, *m_ratio, progress, &form))
{
    setObjectName(u"Autorenfunktion"_s);
    const auto changed = [this] { pageChanged(); };
    m_ratio->pageChanged = changed;
    m_bildErw->pageChanged = changed;
    m_properties->pageChanged = changed;
    m_properties->titleChanged = [this] { m_form.ShowTitle(); };
    buildMenu();
}

void AuthoringCommands::buildMenu()
{
    m_menu = new QMenu(u"&Autorenfunktion"_s, &m_form);
    m_menu->setObjectName(u"AutorenfunktionMenu"_s);

    QMenu* neu = m_menu->addMenu(u"&Neues Dokument anlegen"_s);
    neu->setObjectName(u"NeuesDokumentMenu"_s);
    AddCommand(*neu, "NeuBildbeschriftung1", u"Freie Text-&Bild-/Bild-Text-Zuordnung..."_s, {},
               [this] { NeuBildbeschriftung1Click(); });

    // --- cloze documents: their new-document entries and their F2 editor ---
    auto* cloze = new ClozeCommands(m_form, *m_passwords);
    cloze->AddNewDocumentEntries(*neu);
    AddCommand(*m_menu, "InhalteBearbeiten1", u"&Dokument bearbeiten..."_s,
               {QKeySequence(Qt::Key_F2)}, [cloze] { cloze->InhalteBearbeiten(); });
    // --- end of the cloze entries ---

    AddCommand(*m_menu, "Dokumenteigenschaften1", u"Dokument&eigenschaften..."_s,
               {QKeySequence(Qt::ALT | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Enter)},
               [this] { Dokumenteigenschaften1Click(); });
    AddCommand(*m_menu, "Seitenverhaeltnis1", u"&Seitenverhältnis..."_s,
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)},
               [this] { Seitenverhaeltnis1Click(); });

    QMenu* basisbild = m_menu->addMenu(u"&Basisbild"_s);
    basisbild->setObjectName(u"BasisbildMenu"_s);
    AddCommand(*basisbild, "BasisbildAusDatei1", u"Einfügen aus &Datei..."_s,
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
               [this] { BasisbildAusDatei1Click(); });
    AddCommand(*basisbild, "BasisbildAusZwischenablage1", u"Einfügen aus &Zwischenablage"_s,
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
               [this] { BasisbildAusZwischenablage1Click(); });
    basisbild->addSeparator();
    AddCommand(*basisbild, "BasisbildKopieren1", u"&Kopieren in Zwischenablage"_s,
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
               [this] { BasisbildKopieren1Click(); });
    AddCommand(*basisbild, "BasisbildLoeschen1", u"&Löschen"_s,
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)},
               [this] { BasisbildLoeschen1Click(); });
    basisbild->addSeparator();
    AddCommand(*basisbild, "BasisbildGroesse1", u"&Größe, Ausrichtung, Deckkraft..."_s,
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)},
               [this] { BasisbildGroesse1Click(); });

    // The object editor's submenu and the editor font will stand before this line.
    m_menu->addSeparator();
    AddCommand(*m_menu, "Vorschaubilder1", u"&Vorschaubilder generieren..."_s, {},
               [this] { m_form.VorschaubilderClick(); });

    QMenuBar* bar = m_form.menuBar();
    QMenu* hilfe = m_form.findChild<QMenu*>(u"HilfeMenu"_s);
    if (hilfe)
        bar->insertMenu(hilfe->menuAction(), m_menu);
    else
        bar->addMenu(m_menu);
    m_form.addLearningViewOnly(m_menu->menuAction());
}

void AuthoringCommands::pageChanged()
{
    m_form.ShowTitle();
    m_form.UpdateModeDisplay();
    m_form.Redraw();
}

void AuthoringCommands::NeuBildbeschriftung1Click()
{
    if (!m_state.BeginNewDocument(kDokTypFreieZuordnung, kUnterTypLueckentext))
        return;
    if (openObjectEditor)
        openObjectEditor();
}

void AuthoringCommands::Dokumenteigenschaften1Click()
{
    m_properties->Dokumenteigenschaften();
}

void AuthoringCommands::Seitenverhaeltnis1Click()
{
    m_ratio->Seitenverhaeltnis();
}

void AuthoringCommands::BasisbildAusDatei1Click()
{
    const QString path = AskPictureFile(
        &m_form, u"Basisbild aus Datei einfügen"_s,
        {u"Alle Dateien (*.*)"_s, u"PNG (*.png)"_s, u"JPEG (*.jpg)"_s, u"Bitmap (*.bmp)"_s});
    if (path.isEmpty())
        return;
    const std::optional<QImage> picture = ReadPictureFileWaiting(path, m_messages);
    if (!picture)
        return;
    ReplaceBasePicture(m_state.document(), *picture, RunDocumentLayout);
    pageChanged();
}

void AuthoringCommands::BasisbildAusZwischenablage1Click()
{
    if (InsertBasePictureFromClipboard(m_state.document(), ClipboardPicture(), m_messages,
                                       RunDocumentLayout))
        pageChanged();
}

void AuthoringCommands::BasisbildKopieren1Click()
{
    Document& doc = m_state.document();
    CopyPictureToClipboard(doc.Basisbild, doc.Header, *m_passwords, m_messages);
}

void AuthoringCommands::BasisbildLoeschen1Click()
{
    if (DeleteBasePicture(m_state.document(), m_messages, m_state.startPicture(),
                          RunDocumentLayout))
        pageChanged();
}

void AuthoringCommands::BasisbildGroesse1Click()
{
    m_bildErw->Edit();
}

AuthoringCommands* BuildAuthoringMenu(TForm1& form, ProgressReporter& progress)
{
    return new AuthoringCommands(form, progress);
}

} // namespace lw
