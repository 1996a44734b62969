/*
 * Snapshots the object and document fields that drawing reads. The defaulted equality lets a
 * caller tell whether an object, or the document-wide settings, would draw different pixels than
 * before.
 */
#pragma once

#include "document/document.h"

#include <QImage>

namespace lw {

// Everything of an object that its drawing depends on. Two equal looks draw the same
// pixels, so a redraw after a click only repaints the objects whose look changed.
struct ObjectLook {
    double Sx, Sy, Kx, Ky, MaxBreite, MaxHoehe;
    QString Text, PktCap, PktCap2;
    qint32 KAusr, KAusrLetzte, TAusr, Ebene, Typ, Sline, Fsize, Stil;
    Colour Farbe, LinieFarbe, HFarbe;
    qint32 HDeck, LinieDicke, Zustand, Nummer, FrageNummer;
    // The picture is compared by its QImage cacheKey rather than its pixels. The key changes
    // whenever the image is altered, so comparing looks stays cheap.
    qint64 Bild;
    qint32 BildDeck, ZIndex, PunktInUebung;
    bool Aktiv;

    explicit ObjectLook(const ObjDataTyp& o)
        : Sx(o.Sx)
        , Sy(o.Sy)
        , Kx(o.Kx)
        , Ky(o.Ky)
        , MaxBreite(o.MaxBreite)
        , MaxHoehe(o.MaxHoehe)
        , Text(o.Text)
        , PktCap(o.PktCap)
        , PktCap2(o.PktCap2)
        , KAusr(o.KAusr)
        , KAusrLetzte(o.KAusrLetzte)
        , TAusr(o.TAusr)
        , Ebene(o.Ebene)
        , Typ(o.Typ)
        , Sline(o.Sline)
        , Fsize(o.Fsize)
        , Stil(o.Stil)
        , Farbe(o.Farbe)
        , LinieFarbe(o.LinieFarbe)
        , HFarbe(o.HFarbe)
        , HDeck(o.HDeck)
        , LinieDicke(o.LinieDicke)
        , Zustand(o.Zustand)
        , Nummer(o.Nummer)
        , FrageNummer(o.FrageNummer)
        , Bild(o.Bild.cacheKey())
        , BildDeck(o.BildDeck)
        , ZIndex(o.ZIndex)
        , PunktInUebung(o.PunktInUebung)
        , Aktiv(o.Aktiv)
    {}
    // The defaulted equality compares every member. A field that affects drawing but is missing
    // here goes unnoticed when it changes.
    friend bool operator==(const ObjectLook&, const ObjectLook&) = default;
};

// The Document-wide settings objects are drawn with.
struct DocumentLook {
    // These are the Document settings that the drawing code reads: font family, document type,
    // numbering kind, target point size and three colours.
    QString Schriftart;
    qint32 DokTyp, NumArt, Zielpunktgroesse;
    Colour LueckentextCol, FragBtnHtgdCol, FragBtnTextCol;

    explicit DocumentLook(const Document& d)
        : Schriftart(d.Schriftart)
        , DokTyp(d.Header.DokTyp)
        , NumArt(d.Header.NumArt)
        , Zielpunktgroesse(d.Header.Zielpunktgroesse)
        , LueckentextCol(d.Header.LueckentextCol)
        , FragBtnHtgdCol(d.Header.FragBtnHtgdCol)
        , FragBtnTextCol(d.Header.FragBtnTextCol)
    {}
    friend bool operator==(const DocumentLook&, const DocumentLook&) = default;
};

} // namespace lw
