/*
 * Wires the exchange into the main window. It creates the HTTP client and the session, registers
 * makers for the dialogs so that each is built on first use, inserts the "Tausch&börse" menu and
 * adds two update items to "&Hilfe". The exchange commands set the proxy once and load the
 * categories through the session before they show a dialog. A download opens the chosen file in
 * the main state. An upload first passes the picture-password check and then sends the saved file
 * together with a PNG preview. The update check runs on a worker thread and queues a newer version
 * back to the GUI thread.
 */
#include "exchangecommands.h"

#include "document/picturepassword.h"
#include "document/ui/tbilderpasswortform.h"
#include "editors/ui/authoringmenu.h"
#include "exchange/exchangetexts.h"
#include "exchange/updatecheck.h"
#include "exchangesession.h"
#include "exchangeuitexts.h"
#include "mainwindow/thumbnails.h"
#include "mainwindow/ui/tform1.h"
#include "platform/qthttpclient.h"
#include "ttauschboerseauswahlform.h"
#include "ttauschboerseeditkategform.h"
#include "ttauschboersehochladenform.h"
#include "ttauschboerseneuekategform.h"
#include "ttauschboersezugangform.h"
#include "tupdatevorhandenform.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QThread>

namespace lw {

// m_http is declared before m_session and is therefore built first; the session keeps a reference
// to it.
ExchangeCommands::ExchangeCommands(TForm1& form)
    : QObject(&form)
    , m_form(form)
    , m_http(std::make_unique<QtHttpClient>())
    , m_session(std::make_unique<ExchangeSession>(*m_http, form.messages(), form.shell(),
                                                  form.state().settings()))
{
    // The dialogs are made when first opened.
    m_auswahl.setMaker([this] {
        auto* f = new TTauschboerseAuswahlForm(*m_session, &m_form);
        f->confirmLeave = [this] { return m_form.state().ConfirmLeaveDocument(); };
        f->newCategory = [this] { m_neueKateg->Zeige(); };
        f->editCategory = [this](int node) { m_editKateg->Zeige(node); };
        // Returns false when the edit dialog is cancelled or the server refuses the change. The
        // categories are reloaded only when the document has moved to another category, and the
        // reload goes through the session so the dialogs' load hooks run.
        f->editDocument = [this](const TBDokDetails& d, const QImage& vorschau) {
            const auto angaben = m_hochladen->ZeigeAendern(d, vorschau);
            if (!angaben || !m_session->client().infoUpdate(*angaben))
                return false;
            if (angaben->kategorie != d.kategorie)
                m_session->LadeKategorien();
            return true;
        };
        return f;
    });
    m_hochladen.setMaker([this] {
        auto* f = new TTauschboerseHochladenForm(*m_session, &m_form);
        f->newCategory = [this] { m_neueKateg->Zeige(); };
        return f;
    });
    m_neueKateg.setMaker([this] { return new TTauschboerseNeueKategForm(*m_session, &m_form); });
    m_editKateg.setMaker([this] { return new TTauschboerseEditKategForm(*m_session, &m_form); });
    m_zugang.setMaker([this] { return new TTauschboerseZugangForm(*m_session, &m_form); });
    m_update.setMaker([this] {
        auto* f = new TUpdateVorhandenForm(&m_form);
        f->onMehrInfo = [this] { UpdateInformation1Click(); };
        return f;
    });

    // hilfe is dereferenced below without a check, so the form must contain a menu named
    // "HilfeMenu".
    QMenu* hilfe = form.findChild<QMenu*>(QStringLiteral("HilfeMenu"));
    QMenu* menu = new QMenu(QStringLiteral("Tausch&börse"), &form);
    menu->setObjectName(QStringLiteral("TauschboerseMenu"));
    // Before the authoring menu, which stays the last before "&Hilfe".
    QMenu* authoring = form.findChild<QMenu*>(QStringLiteral("AutorenfunktionMenu"));
    // If the form has no authoring menu, the new menu goes directly before "&Hilfe".
    form.menuBar()->insertMenu(authoring ? authoring->menuAction() : hilfe->menuAction(), menu);
    // Every action gets an object name, so it can be looked up with findChild, just as the form's
    // menus are found above.
    const auto add = [this](QMenu* m, const char* name, const QString& text, void (ExchangeCommands::*slot)()) {
        QAction* a = m->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    // Only the two exchange actions are passed to addLearningViewOnly; the access and terms items
    // are not.
    form.addLearningViewOnly(add(menu, "Tauschboersoeffnen1",
                                 QStringLiteral("Internet-&Tauschbörse öffnen..."),
                                 &ExchangeCommands::Tauschboersoeffnen1Click));
    form.addLearningViewOnly(add(menu, "AktuellesDokumenthochladen1",
                                 QStringLiteral("Aktuelles Dokument &hochladen..."),
                                 &ExchangeCommands::AktuellesDokumenthochladen1Click));
    menu->addSeparator();
    add(menu, "Zugangsdaten1", QStringLiteral("&Zugang einrichten..."),
        &ExchangeCommands::Zugangsdaten1Click);
    QAction* agb = add(menu, "AGBanzeigen1", QStringLiteral("&AGB anzeigen..."),
                       &ExchangeCommands::AGBanzeigen1Click);
    // Visibility is decided each time the menu opens, so a changed terms address takes effect
    // without rebuilding the menu.
    connect(menu, &QMenu::aboutToShow, this, [this, agb] { agb->setVisible(m_session->hatAGB()); });

    hilfe->addSeparator();
    m_updateFlag = add(hilfe, "UpdatePruefung1", QStringLiteral("Bei Programmstart auf Update prüfen"),
                       &ExchangeCommands::UpdatePruefung1Click);
    // The check state mirrors StartUpdatePruefen. UpdatePruefung1Click writes it into the
    // settings, and SyncUpdateFlag reads it back from them.
    m_updateFlag->setCheckable(true);
    add(hilfe, "UpdateInformation1", QStringLiteral("&Update-Informationen"),
        &ExchangeCommands::UpdateInformation1Click);
}

ExchangeCommands::~ExchangeCommands() = default;

// The proxy is read from the settings at the first exchange command only. Later changes to the
// proxy settings do not reach m_http during this run.
void ExchangeCommands::applyProxyOnce()
{
    if (m_proxySet)
        return;
    m_proxySet = true;
    const ProgramSettings& s = m_form.state().settings();
    m_http->setProxy({s.ProxyServer, s.ProxyPort, s.ProxyBenutzer, s.ProxyPasswort});
}

void ExchangeCommands::Tauschboersoeffnen1Click()
{
    applyProxyOnce();
    // The client has already reported a failed load, so the command simply ends.
    if (!m_session->LadeKategorien())
        return;
    if (m_auswahl->Zeige() != QDialog::Accepted)
        return;
    downloadAndOpen();
}

void ExchangeCommands::downloadAndOpen()
{
    const auto chosen = m_auswahl->chosen();
    // chosen() is empty when the dialog holds no selection.
    if (!chosen)
        return;
    ProgramSettings& s = m_form.state().settings();
    // Example: a dateiname of "  " falls back to the title. herunterladen then cleans the name and
    // keeps it from matching a file already in TauschboerseOrdner.
    const QString name = chosen->dateiname.trimmed().isEmpty() ? chosen->titel : chosen->dateiname;
    const auto path = m_session->client().herunterladen(chosen->id, s.TauschboerseOrdner, name);
    if (!path)
        return;
    // OpenDocument is followed by a manual refresh of the title, the mode display and the view.
    m_form.state().OpenDocument(*path);
    m_form.ShowTitle();
    m_form.UpdateModeDisplay();
    m_form.Redraw();
}

void ExchangeCommands::AktuellesDokumenthochladen1Click()
{
    applyProxyOnce();
    MainState& state = m_form.state();
    // The upload sends the file at Header.Dateiname, not what is open in memory, so unsaved
    // changes have to be confirmed first.
    if (state.document().IsPresent() && state.document().Header.Geaendert
        && !state.ConfirmLeaveDocument())
        return;
    const QString pfad = state.document().Header.Dateiname;
    // A document that was never saved has no file name, so there is nothing to send.
    if (!state.document().IsPresent() || pfad.isEmpty()) {
        m_session->messages().information(TBUiTexte::erstSpeichern());
        return;
    }
    // The preview is a picture of the document and leaves with the upload, so a
    // picture password guards it as it guards the clipboard; without it nothing is sent.
    if (!picturesMayLeave())
        return;
    // The categories are requested only after the password check, so a refused password causes no
    // request.
    if (!m_session->LadeKategorien())
        return;
    // The preview is the current view, scaled to kThumbnailDefaultHeight.
    const QImage vorschau = ScaleThumbnail(state.composer().viewImage(), kThumbnailDefaultHeight);
    const auto angaben = m_hochladen->ZeigeNeu(QString(), vorschau);
    if (!angaben)
        return;
    QByteArray png;
    // For a null preview, png stays empty and is passed to hochladen as it is.
    if (!vorschau.isNull()) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        vorschau.save(&buffer, "PNG");
    }
    if (m_session->client().hochladen(*angaben, pfad, png))
        m_session->messages().information(TBTexte::hochgeladen());
}

bool ExchangeCommands::picturesMayLeave()
{
    // Without the authoring menu there is no password dialog: a protected document's
    // pictures then stay in it.
    struct NoEntry final : PasswordEntry {
        std::optional<QString> askPassword(const QString&) override { return std::nullopt; }
    } noEntry;
    AuthoringCommands* authoring = m_form.authoring();
    // The static_cast gives both branches of the conditional the same type, PasswordEntry&.
    PasswordEntry& entry = authoring ? static_cast<PasswordEntry&>(authoring->passwords()) : noEntry;
    return CheckPictureExport(m_form.state().document().Header, entry, m_session->messages());
}

void ExchangeCommands::Zugangsdaten1Click()
{
    applyProxyOnce();
    m_zugang->Zeige();
}

void ExchangeCommands::AGBanzeigen1Click()
{
    m_session->ZeigeAGB();
}

void ExchangeCommands::SyncUpdateFlag()
{
    m_updateFlag->setChecked(m_form.state().settings().StartUpdatePruefen);
}

void ExchangeCommands::UpdatePruefung1Click()
{
    // triggered fires after a checkable action has toggled, so isChecked already holds the new
    // state.
    m_form.state().settings().StartUpdatePruefen = m_updateFlag->isChecked();
}

void ExchangeCommands::UpdateInformation1Click()
{
    // A blank address opens nothing.
    const QString adresse = m_form.state().settings().UpdateInfoAdresse.trimmed();
    if (!adresse.isEmpty())
        m_form.shell().open(adresse);
}

void ExchangeCommands::ShowUpdateDialog()
{
    ProgramSettings& s = m_form.state().settings();
    // Zeige receives the current flag, and the state of the box when it closes replaces the
    // setting; the menu item is then brought into line with it.
    s.StartUpdatePruefen = m_update->Zeige(s.StartUpdatePruefen);
    SyncUpdateFlag();
}

void ExchangeCommands::StartUpdateCheck()
{
    SyncUpdateFlag();
    const ProgramSettings& s = m_form.state().settings();
    // No thread is started when the start-up check is off or no update address is set.
    if (!s.StartUpdatePruefen || s.UpdateAdresse.trimmed().isEmpty())
        return;
    // These copies are captured by value, so the worker thread never reads ProgramSettings while
    // the GUI thread may be changing them.
    const QString adresse = s.UpdateAdresse;
    const QString benutzer = s.TBBenutzer;
    const HttpProxySettings proxy{s.ProxyServer, s.ProxyPort, s.ProxyBenutzer, s.ProxyPasswort};
    // The question runs on a thread of its own with its own client, so a slow or silent
    // network never holds the window; the answer comes back to this thread.
    QPointer<ExchangeCommands> self(this);
    QThread* thread = QThread::create([self, adresse, benutzer, proxy] {
        QtHttpClient http;
        http.setProxy(proxy);
        const auto version = NeuesteVersion(http, adresse, benutzer);
        // Nothing is shown when the service gives no version or when that version is not newer
        // than ExchangeClient::version().
        if (!version || !IstNeuereVersion(*version, ExchangeClient::version()))
            return;
        // The call is queued on the application object, which lives in the GUI thread. If this
        // object has been destroyed by the time it runs, the QPointer is null and the call does
        // nothing.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self] {
                if (self)
                    self->ShowUpdateDialog();
            },
            Qt::QueuedConnection);
    });
    // The thread object deletes itself once the lambda has returned; no other pointer to it is
    // kept.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

} // namespace lw
