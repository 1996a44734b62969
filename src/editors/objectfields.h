#pragma once

#include "document/document.h"

namespace lw {

// The values of the object editor's controls, as the window holds them: positions in
// units of 1/10000 of the page, list positions for the lists.
struct ObjektFelder {
    int typIndex = -1;   // in kObjektArten; -1 when the kind is not offered
    int ebeneIndex = -1; // in kEbenenEintraege
    int sx = 0, sy = 0, kx = 0, ky = 0;
    bool sline = false;
    int kausr = 0;
    int tausr = 0;
    int fsizeIndex = 8;
    bool fett = false, kursiv = false, unterstrichen = false;
    Colour farbe = 0, linieFarbe = 0, hFarbe = 0xFFFFFF;
    int linieDicke = 1;
    int deckIndex = 10;
    QString text;   // the memo, or the linked file of the links
    QString pktCap, pktCap2;
    QString kennung; // "Passwort:" or "Bildkennung ...", both BildKenn
    bool bildkarteAnpassen = false;
    bool punktInUebung = false;

    friend bool operator==(const ObjektFelder&, const ObjektFelder&) = default;
};

ObjektFelder ReadFields(const ObjDataTyp& obj);
// Writes every control into the record. A kind the type list does not offer stays as it
// is, so that editing a generated object can never turn it into something else.
void WriteFields(ObjDataTyp& obj, const ObjektFelder& f);

} // namespace lw
