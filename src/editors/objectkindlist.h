#pragma once

#include "document/documenttypes.h"

#include <array>
#include <QString>

namespace lw {

// One entry of the object editor's type list and of its row of type buttons.
struct ObjektArtEintrag {
    QString listEntry;
    QString buttonCaption;
    QString buttonHint;
    qint32 typ;
};

// In the order of the type list and of the type buttons.
extern const std::array<ObjektArtEintrag, 8> kObjektArten;

// The list position of an object kind; -1 for kinds the editor does not offer.
int ObjektArtIndex(qint32 typ);

// The layer list: "Basisbild", "Layout", "Texte und Bilder", "Infopunkte".
extern const std::array<QString, 4> kEbenenEintraege;
qint32 EbeneOfEintrag(int index);
int EintragOfEbene(qint32 ebene);
// The layer a kind moves to when it is chosen in the type list.
qint32 EbeneOfArt(qint32 typ);

// "Textgröße:" lists "-8" .. "-1", "0 (standard)", "+1" .. "+400".
constexpr int kFsizeMin = -8;
constexpr int kFsizeMax = 400;
QString FsizeEintrag(int index);
int FsizeIndex(qint32 fsize); // clamped to the list
qint32 FsizeOfIndex(int index);

// "Position zum Ankerpunkt:" items, 0..5.
extern const std::array<QString, 6> kKAusrEintraege;
// "Textsatz:" items, 0..2.
extern const std::array<QString, 3> kTAusrEintraege;
// "Hintergrund:" / "Deckkraft des Bildes:": "transparent", "10 %" .. "90 %", "deckend".
QString DeckEintrag(int index);

// Which parts of the window a kind shows.
struct ObjektArtAnsicht {
    bool textPanel = false;      // the memo, for labels and the info point
    bool formatButtons = false;  // bold, italic, underline: info point only
    bool picturePanel = false;   // query and static pictures
    bool pictureLinkPanel = false;
    bool filePanel = false;      // the two links
    bool textSize = false;
    bool textAlignment = false;  // "Textsatz:" and the style checks
    bool colours = false;        // text colour and background
    bool pictureOpacity = false;
    bool pointTitles = false;
    bool password = false;
    bool adjustCard = false;     // "Bildkärtchen anpassen (Übung)"
    bool inExercise = false;     // "Auch in der Übung verfügbar" and the test command
    QString positionCaption;
};
ObjektArtAnsicht AnsichtOf(qint32 typ);

} // namespace lw
