#pragma once

#include "document/documenttypes.h"

#include <array>
#include <QImage>
#include <QList>
#include <QString>

namespace lw {

class Messages;
class DocumentHost;

// Windows colour value 0x00BBGGRR: red in the low byte.
using Colour = qint32;

constexpr int kZellenZeilen = 16;
constexpr int kZellenSpalten = 12;
constexpr int kSpaltenHtgdAnzahl = 12;
constexpr int kGitterGroesse = 30;
constexpr int kBildAntwAnzahl = 12;
constexpr int kMCInfoLinkDataAnzahl = 6;

// Left, top, right, bottom; used for margins (fractions) and for drawn boxes.
struct RandTyp {
    double Links = 0.0;
    double Oben = 0.0;
    double Rechts = 0.0;
    double Unten = 0.0;
    friend bool operator==(const RandTyp&, const RandTyp&) = default;
};

// One cell of the 16 x 12 table of tabular cloze, cluster and cross-assignment documents.
// Largest picture size of a table cell (Groesse), in the layouts' steps.
constexpr int kZellGroesseMax = 200;

struct lueckentabellearrtyp {
    QString Text;
    QImage Bild;
    qint32 Art = 0; // 0 text, 1 static picture, 2 query picture, 3 picture link, 4 query text
    QString BildKenn;
    QString Datei;
    qint32 Groesse = 20;
    qint32 BildkarteAnpassen = 0;
    qint32 InUebung = 0;
};

struct SpaltenHtgdTyp {
    Colour Farbe = 0;
    qint32 Deckkraft = 50;
};

struct AnordnungTyp {
    qint32 GeordnetArt = 0;  // 0 top to bottom, 1 alphabetical
    qint32 SeitRatioArt = 1; // 0 keep the base picture's ratio, 1 fixed ratio
    qint32 SeitRatioBreite = 10;
    qint32 SeitRatioHoehe = 7;
    double BildGroesse = 100.0;
    double BildPosX = 50.0;
    double BildPosY = 50.0;
};

using ZellenTabelle = std::array<std::array<lueckentabellearrtyp, kZellenSpalten>, kZellenZeilen>;
using GitterTabelle = std::array<std::array<QString, kGitterGroesse>, kGitterGroesse>;
using Beschreibungen = std::array<QString, kGitterGroesse>;

inline const QString kStandardABAufgabe = QStringLiteral("Aufgabe: Fülle die freien Felder aus!");

struct HeaderDataTyp {
    HeaderDataTyp();

    QString Dateiname; // never stored
    QString DokVersion = QStringLiteral("1.00");
    QString Titel;
    QString Autor;
    QString Bemerkung;
    QString Lueckentext;
    QString Fragentext;
    std::array<SpaltenHtgdTyp, kSpaltenHtgdAnzahl> SpaltenHtgd;
    ZellenTabelle Zellen;
    qint32 LueckenTabelleZeilen = 5;
    qint32 LueckenTabelleSpalten = 2;
    qint32 LueckenTabelleLinie = 0;
    Colour LueckenTabelleLinieCol = 0xC0C0C0;
    qint32 AnzFrageNummern = 0;
    qint32 DokTyp = kDokTypFreieZuordnung;
    qint32 DokUnterTyp = kUnterTypLueckentext;
    bool Geaendert = false; // never stored
    RandTyp RandErw;
    qint32 NumArt = 0;
    AnordnungTyp Anordnung;
    RandTyp EinrueckRand;
    Colour TextCol = 0;
    Colour HtgdCol = 0xFFFFFF;
    Colour FragBtnHtgdCol = 0xFF0000;
    Colour FragBtnTextCol = 0xFFFFFF;
    Colour LueckentextCol = 0xFF0000;
    qint32 MinLuecke = 3;
    qint32 ZIndexMin = 0; // never stored
    qint32 ZIndexMax = 0; // never stored
    QString BilderPasswort;
    bool PasswortGeprueft = false; // never stored
    qint32 TextHoehe = 0;          // never stored
    QString Arbeitsblatt;
    QString ABAufgabe = kStandardABAufgabe;
    QImage LogoBild;
    double LogoGroesse = 0.2;
    qint32 LogoAusricht = 2;
    QString Fusszeile;
    qint32 FusszeileAusricht = 0;
    qint32 BasisbildDeck = 100;
    qint32 Zielpunktgroesse = 100;
    GitterTabelle Gitter;
    Beschreibungen BeschreibungW;
    Beschreibungen BeschreibungS;
    Colour FeldHtgdCol = 0xF0F0F0;
    Colour FeldRandCol = 0x606060;
    Colour WortAnkerCol = 0;
    Colour FeldschriftCol = 0xFF0000;
    Colour BeschreibungCol = 0x606060;
    Colour BeschreibungTitelCol = 0xC0;
};

// Cover state in the learning view; the exercise engine adds its own values.
constexpr qint32 kZustandVerdeckt = -1;
constexpr qint32 kZustandAufgedeckt = 0;

// Sides of the box around the text position (KAusr, KAusrLetzte).
enum Seite : int {
    kSeiteAutomatisch = 0,
    kSeiteRechts = 1,
    kSeiteOben = 2,
    kSeiteLinks = 3,
    kSeiteUnten = 4,
    kSeiteMittig = 5,
};

// How the lines of an object's text are set (TAusr).
enum Textsatz : int {
    kTAusrLinks = 0,
    kTAusrMitte = 1,
    kTAusrRechts = 2,
};

struct ObjDataTyp {
    QString Kennung; // at most 8 characters; not stored
    double Sx = 0.0;
    double Sy = 0.0;
    double Kx = 0.0;
    double Ky = 0.0;
    double MaxBreite = -1.0; // box width limit (part of the page width); -1 = none; not stored
    double MaxHoehe = -1.0;  // box height limit (part of the page height); -1 = none; not stored
    QString Text;
    QString PktCap;
    QString PktCap2;
    QString BildKenn;
    qint32 KAusr = 0;
    qint32 TAusr = 0;
    qint32 Ebene = 0;
    qint32 Typ = 0;
    qint32 Untertyp = 0;
    qint32 Sline = 0;
    qint32 Fsize = 0;
    qint32 Stil = 0;
    Colour Farbe = 0;
    Colour LinieFarbe = 0;
    Colour HFarbe = 0xFFFFFF;
    qint32 HDeck = 0;
    qint32 LinieDicke = 1;
    qint32 Zustand = kZustandVerdeckt; // not stored
    qint32 Nummer = -1;                // not stored
    qint32 FrageNummer = -1;
    qint32 AntwortAnz = 0;
    qint32 ZielFehler = 0;                  // wrong attempts with this object as target; not stored
    qint32 KartenFehler = 0;                // wrong attempts with this object as card; not stored
    RandTyp Rahmen{-1.0, -1.0, -1.0, -1.0}; // box last drawn; not stored
    qint32 KAusrLetzte = 0;
    std::array<qint32, 4> UebungDaten{0, 0, 0, 0}; // exercise engine working state; not stored
    std::array<qint32, 2> UebungPaar{-1, -1};      // exercise engine working state; not stored
    QImage Bild;
    qint32 BildDeck = 100;
    std::array<QImage, kBildAntwAnzahl> BildAntw;
    std::array<qint32, kMCInfoLinkDataAnzahl> MCInfoLinkData{0xFFFFFF, 0xFFFFFF, 0xFD5F00,
                                                             0x2F35A4, 100,      100};
    qint32 ZIndex = 0;
    qint32 BildkarteAnpassen = 0;
    qint32 PunktInUebung = 0;
    qint32 Partner = 0;          // not stored
    qint32 ZustandGesichert = 0; // not stored
    qint32 KorbZeile = 0;        // not stored
    qint32 KorbSpalte = 0;       // not stored
    bool Aktiv = true;           // not stored

    // Puts every working field back to its state after reading or creation.
    void resetWorkingState(bool objectEditorOpen);
};

// Values a new document takes from the settings of the page aspect ratio.
struct SeitRatioVorgabe {
    qint32 SeitRatioArt = 1;
    qint32 SeitRatioBreite = 10;
    qint32 SeitRatioHoehe = 7;
};

// The program's settings of the page aspect ratio: what a new document takes, and whether
// a new sheet gets the whole page.
struct DokSeitRatioEinstellungen {
    int DokSeitRatioArt = 1; // 0 keep the base picture's ratio, 1 fixed ratio
    int DokSeitRatioBreite = 10;
    int DokSeitRatioHoehe = 7;
    bool DokSeitRatioNeuesBlattVollflaeche = true;

    bool operator==(const DokSeitRatioEinstellungen&) const = default;
};

class Document {
public:
    Document();

    HeaderDataTyp Header;
    QList<ObjDataTyp> Objektliste;
    QImage Basisbild;
    QString Schriftart = QStringLiteral("Arial");
    // Whether the last file read carried a font of its own; not stored.
    bool SchriftartAusDatei = false;
    // The first string of the file the document was read from ("LWD-2.21", ...).
    QByteArray FormatKennung;

    // Resets the header to the defaults of a new document. The font and the objects
    // stay; callers clear the objects where they begin anew.
    void NewDocument(const SeitRatioVorgabe& vorgabe = {});
    void ClearObjects();
    int AddObject(qint32 typ, qint32 ebene, const QString& text, qint32 fsize, double sx, double sy,
                  double kx, double ky, qint32 frageNummer);
    void DeleteObject(int index);
    // Asks first; returns true when objects were deleted.
    bool DeleteAuthoredObjects(Messages& messages, DocumentHost& host);
    void SetBasisbild(const QImage& bild);
    // Asks first; the base picture becomes the start picture's size filled with HtgdCol.
    bool ClearBasisbild(Messages& messages, const QImage& startbild);

    // A document counts as present once it has a path, is changed, or has content.
    bool IsPresent() const;
};

QString TypeName(qint32 dokTyp, qint32 dokUnterTyp);
RandTyp DefaultMargins(qint32 dokTyp);
bool IsPoint(qint32 typ);
// The caption and colours a point takes when its file carries none.
QString DefaultPointCaption(qint32 typ);
Colour DefaultPointBackground(qint32 typ);
// Whether a document of this type keeps the 16 x 12 cell table.
bool HasCellTable(qint32 dokTyp, qint32 dokUnterTyp);

} // namespace lw
