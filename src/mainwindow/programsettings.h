#pragma once

#include "document/document.h"

#include <array>
#include <QString>

namespace lw {

class SettingsStore;
struct ProgramFolders;

// Exercise options of documents with objects ("UebOpt-").
struct UebOptTyp {
    int AbfrageModus = 0;
    int ZeitLimit = 0; // 0 no limit with clock, 1 limit, 2 no limit and no clock
    QString ZLimitMin = QStringLiteral("3");
    QString ZLimitSek = QStringLiteral("0");
    int ZuordnungRichtig = 0;
    int ZuordnungFalsch = 0;
    int Zuordnungstexte = 1;
    int Zuordnungsziele = 1;
    bool AnzZeichenVorgeben = false;

    bool operator==(const UebOptTyp&) const = default;
};

// Exercise options of question documents ("UebOptFragen-").
struct UebOptFragenTyp {
    int ZuordnungFalsch = 0;
    int Zuordnungstexte = 1;
    int Zeitlimit = 0;
    QString ZLimitMin = QStringLiteral("3");
    QString ZLimitSek = QStringLiteral("0");
    int Zuordnungsziele = 1;

    bool operator==(const UebOptFragenTyp&) const = default;
};

// Exercise options of cluster exercises ("UebOptKorb-").
struct UebOptKorbTyp {
    int AbfrageModus = 0;
    int Zeitlimit = 0;
    QString ZLimitMin = QStringLiteral("3");
    QString ZLimitSek = QStringLiteral("0");

    bool operator==(const UebOptKorbTyp&) const = default;
};

// Every setting of the program with its built-in default. The folder values and the
// on-screen keyboard depend on the installation and are empty here; DefaultSettings
// fills them.
struct ProgramSettings : DokSeitRatioEinstellungen {
    bool Sound = true;
    bool UebNameEingabe = true;
    bool UebStatusInfo = true;
    bool AutoProtSpeichern = false;
    bool ErgebBestListEintragen = false;
    bool UebErgebAnzeigen = true;

    QString NetzKomOrdner;
    QString NetzKomKanal = QStringLiteral("MASTER-1");
    int NetzKomVerfahren = 1;

    QString ChronikOrdner;
    QString TauschboerseOrdner;
    QString ProtOrdner;
    QString BestListOrdner;
    QString BilderGalerieOrdner;

    std::array<QString, 3> Verknuepfung;
    std::array<QString, 3> VerknuepfungName{QStringLiteral("V1"), QStringLiteral("V2"),
                                            QStringLiteral("V3")};
    std::array<QString, 3> VerknuepfungHint{QStringLiteral("Programmverknüpfung 1"),
                                            QStringLiteral("Programmverknüpfung 2"),
                                            QStringLiteral("Programmverknüpfung 3")};
    QString VerknuepfungT;
    QString VerknuepfungHintT = QStringLiteral("Bildschirmtastatur");

    // The product's web address, named in the body of a mailed document.
    QString Webadresse = QStringLiteral("https://www.lernwerk.de/");

    int WerkzeugPos = 0; // 0 tool bar on the right, anything else on the left
    bool StartUpdatePruefen = false;

    // Minimum shares of the grades 1..5 and of 1..15 points.
    std::array<double, 5> NoteMinQuote{0.85, 0.70, 0.55, 0.40, 0.25};
    std::array<double, 15> PunkteMinQuote{0.25, 0.30, 0.35, 0.40, 0.45, 0.50, 0.55, 0.60,
                                          0.65, 0.70, 0.75, 0.80, 0.85, 0.90, 0.95};
    int BewertSkala = 0;
    QString Schriftart = QStringLiteral("Arial");

    QString UebungsrueckmeldungRichtigTonDatei = QStringLiteral("richtig1.wav");
    QString UebungsrueckmeldungFalschTonDatei = QStringLiteral("falsch1.wav");
    QString UebungsrueckmeldungRichtigText = QStringLiteral("Richtig!");
    QString UebungsrueckmeldungFalschText = QStringLiteral("Falsch!");
    QString UebungsrueckmeldungMCRichtigText = QStringLiteral("Richtig:");
    QString UebungsrueckmeldungMCFalschText = QStringLiteral("Falsch:");
    QString UebungsrueckmeldungMCFehlendText = QStringLiteral("Fehlend:");

    double ArbeitsblattSkalFak = 100.0; // percent

    UebOptTyp UebOpt;
    UebOptFragenTyp UebOptFragen;
    UebOptKorbTyp UebOptKorb;

    QString TBBenutzer; // empty until the exchange gives the installation its id
    QString TBName;
    QString TBEmail = QStringLiteral(" ");
    QString TBZugangscode;
    QString TBKennwort;
    // Where the exchange, its terms of use, the update service and the update page are;
    // a school points these at its own server. Empty: no exchange, no update check.
    QString TBServerAdresse;
    QString TBAGBAdresse;
    QString UpdateAdresse;
    QString UpdateInfoAdresse;

    QString EditorSchriftartFontName = QStringLiteral("Arial");
    int EditorSchriftartFontSize = 10;
    bool EditorSchriftartFontFett = false;

    // One character per stamp, and the font of each stamp.
    QString SymbolstempelZeichen = QStringLiteral("üû«JKL+-rf");
    std::array<QString, 10> SymbolstempelFontname{
        QStringLiteral("Wingdings"), QStringLiteral("Wingdings"), QStringLiteral("Wingdings"),
        QStringLiteral("Wingdings"), QStringLiteral("Wingdings"), QStringLiteral("Wingdings"),
        QStringLiteral("Arial"),     QStringLiteral("Arial"),     QStringLiteral("Arial"),
        QStringLiteral("Arial")};

    // Only the central settings file sets these; they live for this run.
    QString ProxyServer;
    int ProxyPort = 0;
    QString ProxyBenutzer;
    QString ProxyPasswort;
    QString Themenordner; // start folder of the topic menu, empty = program folder
    bool AGBAkzeptiert = false;

    // Screen resolution in dots per inch, taken from the system at start.
    int LogPixels = 96;

    // Set by ReadSettings when an exchange secret was found in the clear in the
    // per-user store; the caller moves it to the protected store.
    bool PlainZugangscodeFound = false;
    bool PlainKennwortFound = false;
    bool PlainSecretsFound = false; // either of the two

    bool operator==(const ProgramSettings&) const = default;
};

// The built-in defaults for an installation: the folder values from folders, the
// on-screen keyboard of this desktop.
ProgramSettings DefaultSettings(const ProgramFolders& folders);

// The program of the on-screen keyboard button when none is set: the system's keyboard
// on Windows, otherwise the first of the desktop keyboards "onboard" and "florence"
// found on the search path, or empty (the button then asks for a program).
QString DefaultOnScreenKeyboard();

// Takes every value present in the store into s; an absent value leaves s as it is.
// The exchange secrets are taken only when found in the clear (see the flags above).
void ReadSettings(const SettingsStore& store, ProgramSettings& s);

// Writes every value of s and makes the store durable; false when it could not be
// stored. The exchange secrets are never written here, and a clear value left under
// their names is removed - so the caller stores them in the protected store first.
bool WriteSettings(SettingsStore& store, const ProgramSettings& s);

} // namespace lw
