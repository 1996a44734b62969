#pragma once

#include "common/ui/lazywindow.h"

#include <QObject>

#include <memory>

class QAction;

namespace lw {

class ExchangeSession;
class QtHttpClient;
class TForm1;
class TTauschboerseAuswahlForm;
class TTauschboerseEditKategForm;
class TTauschboerseHochladenForm;
class TTauschboerseNeueKategForm;
class TTauschboerseZugangForm;
class TUpdateVorhandenForm;

// The exchange and the update check in the main window: the menu "Tausch&börse", the two
// update items of "&Hilfe", and every dialog of the exchange, made once.
class ExchangeCommands : public QObject {
    Q_OBJECT
public:
    explicit ExchangeCommands(TForm1& form);
    ~ExchangeCommands() override;

    void Tauschboersoeffnen1Click();
    void AktuellesDokumenthochladen1Click();
    void Zugangsdaten1Click();
    void AGBanzeigen1Click();
    void UpdatePruefung1Click();
    void UpdateInformation1Click();
    // After the first activation: asks the update service in the background when the
    // start-up check is on; start-up does not wait for it, and offline it says nothing.
    void StartUpdateCheck();
    // Shows the update dialog; the flag takes the box's state when it closes.
    void ShowUpdateDialog();
    // Ticks the menu item after the settings were read.
    void SyncUpdateFlag();

    ExchangeSession& session() { return *m_session; }
    TTauschboerseAuswahlForm* auswahl() const { return &m_auswahl.get(); }
    TTauschboerseHochladenForm* hochladen() const { return &m_hochladen.get(); }
    TTauschboerseNeueKategForm* neueKateg() const { return &m_neueKateg.get(); }
    TTauschboerseEditKategForm* editKateg() const { return &m_editKateg.get(); }
    TTauschboerseZugangForm* zugang() const { return &m_zugang.get(); }
    TUpdateVorhandenForm* updateForm() const { return &m_update.get(); }

private:
    void applyProxyOnce();
    // The picture password, asked before the preview of the open document is made.
    bool picturesMayLeave();
    void downloadAndOpen();

    TForm1& m_form;
    std::unique_ptr<QtHttpClient> m_http;
    std::unique_ptr<ExchangeSession> m_session;
    bool m_proxySet = false;
    QAction* m_updateFlag = nullptr;
    LazyWindow<TTauschboerseAuswahlForm> m_auswahl;
    LazyWindow<TTauschboerseHochladenForm> m_hochladen;
    LazyWindow<TTauschboerseNeueKategForm> m_neueKateg;
    LazyWindow<TTauschboerseEditKategForm> m_editKateg;
    LazyWindow<TTauschboerseZugangForm> m_zugang;
    LazyWindow<TUpdateVorhandenForm> m_update;
};

} // namespace lw
