/*
 * Builds and changes the object records of a Document for the object editor: new records with
 * cascading places, duplicates, nudges, grid alignment, transforms, stacking bounds, and the texts
 * of delete questions and tag wrapping. Positions are page fractions from 0 to 1, while editor
 * inputs come in units of kEinheit and are divided by it first. HighestZIndex and LowestZIndex
 * also write their result into the header, and TransformObjects marks the Document changed.
 */
#include "editors/objectrecords.h"

#include "document/objectkinds.h"
#include "page/viewstate.h"

#include <algorithm>
#include <QPainter>
#include <QPolygon>
#include <cmath>

using namespace Qt::StringLiterals;

namespace lw {

namespace {

constexpr Colour kSchwarz = 0x000000;
constexpr Colour kWeiss = 0xFFFFFF;
// The grid step in editor units: 100 units are 0.01 of the page.
constexpr int kRaster = 100;

bool IsPicture(qint32 typ)
{
    return typ == kTypAbfrageBild || typ == kTypFixesBild || typ == kTypBildLink;
}

bool IsLabel(qint32 typ)
{
    return typ == kTypAbfrageBeschriftung || typ == kTypFixeBeschriftung;
}

double Clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

double RoundToGrid(double fraction)
{
    // Goes through grid steps: 0.1234 is 1234 units, 12.34 steps, rounded to 12, back to 0.12.
    return std::nearbyint(fraction * kEinheit / kRaster) * kRaster / kEinheit;
}

} // namespace

int NextCascade(int n)
{
    // 3 gives 4; 9 and any value above it give kKaskadeErste.
    return n >= 9 ? kKaskadeErste : n + 1;
}

ObjDataTyp NewObjectRecord(const Document& doc, qint32 typ, const NeuesObjektVorgabe& v)
{
    const RandTyp& w = v.sichtbar;
    const double n = v.kaskade;
    ObjDataTyp o;
    o.Kennung = u"EUR"_s;
    // With the whole page visible (0 to 1 both ways), n = 1 gives Sx and Sy of 0.1, and n = 9
    // gives Sx 0.5 and Sy 0.9.
    o.Sx = w.Links + (w.Rechts - w.Links) * 0.05 * (n + 1);
    o.Sy = w.Oben + (w.Unten - w.Oben) * 0.1 * n;
    o.Kx = o.Sx + 0.2;
    o.Ky = o.Sy;
    o.MaxBreite = -1.0;
    o.MaxHoehe = -1.0;
    o.Text = u"NEU"_s;
    o.Ebene = kEbeneTexteBilder;
    o.Typ = typ;
    o.Sline = v.sline;
    o.Fsize = 0;
    // A negative default side is stored as 0, which also clears the remembered last side.
    SetKAusr(o, std::max(0, v.kausr));
    o.TAusr = 0;
    o.Stil = 0;
    o.Farbe = kSchwarz;
    o.LinieFarbe = kSchwarz;
    o.LinieDicke = 1;
    o.HFarbe = kWeiss;
    o.HDeck = 0;
    // Point kinds get white text on their kind's background, fully opaque.
    if (IsPoint(typ)) {
        o.Farbe = kWeiss;
        o.HFarbe = DefaultPointBackground(typ);
        o.HDeck = 100;
    }
    o.BildDeck = 100;
    o.PktCap = DefaultPointCaption(typ);
    o.BildKenn.clear();
    o.BildkarteAnpassen = 1;
    o.PunktInUebung = 0;
    o.FrageNummer = -1;
    if (IsPicture(typ))
        o.Bild = v.platzhalter.copy();
    // Starts at the header's highest stacking value and takes any higher object value, so the new
    // record shares the current top value; the header is not updated here.
    qint32 z = doc.Header.ZIndexMax;
    for (const ObjDataTyp& other : doc.Objektliste)
        z = std::max(z, other.ZIndex);
    o.ZIndex = z;
    // Shown uncovered: the editor shows everything it edits.
    o.Zustand = kZustandAufgedeckt;
    return o;
}

QImage EmptyPicturePlaceholder()
{
    QImage img(120, 90, QImage::Format_ARGB32);
    img.fill(qRgb(0xF4, 0xF4, 0xF4));
    QPainter p(&img);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DashLine));
    p.drawRect(0, 0, img.width() - 1, img.height() - 1);
    // A small mountain and sun: the usual sign for "a picture goes here".
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0xC8, 0xC8));
    p.drawPolygon(QPolygon({QPoint(30, 68), QPoint(52, 38), QPoint(68, 58), QPoint(78, 48),
                            QPoint(94, 68)}));
    p.drawEllipse(QPoint(82, 28), 7, 7);
    p.end();
    return img;
}

ObjDataTyp DuplicateRecord(const ObjDataTyp& obj)
{
    // QImage::copy gives the duplicate its own pixel data rather than sharing the original's.
    ObjDataTyp copy = obj;
    copy.Bild = obj.Bild.copy();
    if (IsLabel(obj.Typ))
        copy.Text = u"KOPIE von "_s + obj.Text;
    // One step of 0.05 lower, capped at 1.0: Sy 0.98 becomes 1.0.
    copy.Sy = std::min(1.0, obj.Sy + 0.05);
    copy.Ky = std::min(1.0, obj.Ky + 0.05);
    // -1 on every side forgets the original's last drawn box, the same marking TransformObjects
    // uses.
    copy.Rahmen = {-1.0, -1.0, -1.0, -1.0};
    return copy;
}

QString DeleteQuestion(const ObjDataTyp& obj, int index)
{
    QString what;
    switch (obj.Typ) {
    case kTypAbfrageBild:
    case kTypFixesBild:
        what = u"das Bild"_s;
        break;
    case kTypLink:
    case kTypDokLink:
    case kTypBildLink:
        what = u"die Dateiverknüpfung \""_s + obj.Text + u'"';
        break;
    case kTypInfopunkt:
        what = u"der Infopunkt \""_s + obj.Text + u'"';
        break;
    case kTypAbfrageBeschriftung:
    case kTypFixeBeschriftung:
        what = u"die Beschriftung \""_s + obj.Text + u'"';
        break;
    default:
        what = u"das Objekt"_s;
    }
    // A picture at index 3 gives "Soll das Bild (ID 3) wirklich gelöscht werden?"; links, info
    // points and labels have their text quoted.
    return u"Soll "_s + what + u" (ID "_s + QString::number(index) + u") wirklich gelöscht werden?"_s;
}

void NudgeRecord(ObjDataTyp& obj, int dxUnits, int dyUnits)
{
    // Integer units divided by a double give a fraction: 25 units move by 0.0025.
    obj.Kx += dxUnits / kEinheit;
    obj.Ky += dyUnits / kEinheit;
}

void AlignRecordToGrid(ObjDataTyp& obj)
{
    obj.Kx = RoundToGrid(obj.Kx);
    obj.Ky = RoundToGrid(obj.Ky);
}

void AlignAllToGrid(Document& doc)
{
    for (ObjDataTyp& obj : doc.Objektliste) {
        if (obj.Typ != kTypLueckenfeld)
            AlignRecordToGrid(obj);
    }
}

qint32 HighestZIndex(Document& doc)
{
    // Folds every object's value into the header, so the stored bound only grows, and an empty
    // list returns it unchanged.
    for (const ObjDataTyp& o : doc.Objektliste)
        doc.Header.ZIndexMax = std::max(doc.Header.ZIndexMax, o.ZIndex);
    return doc.Header.ZIndexMax;
}

qint32 LowestZIndex(Document& doc)
{
    // Likewise the stored lower bound only shrinks.
    for (const ObjDataTyp& o : doc.Objektliste)
        doc.Header.ZIndexMin = std::min(doc.Header.ZIndexMin, o.ZIndex);
    return doc.Header.ZIndexMin;
}

void SetKAusr(ObjDataTyp& obj, qint32 kausr)
{
    obj.KAusr = kausr;
    obj.KAusrLetzte = kausr > 0 ? kausr : 0;
}

QString WrapInTag(const QString& selection, const QString& tag)
{
    // Trace: " fett. " with tag b keeps one blank each side and moves the full stop out, giving "
    // <b>fett</b>. ". Only one closing mark moves.
    const QString lead = !selection.isEmpty() && selection.front().isSpace() ? u" "_s : QString();
    QString trail = !selection.isEmpty() && selection.back().isSpace() ? u" "_s : QString();
    QString core = selection.trimmed();
    static const QString kSatzzeichen = u"!,.:;?"_s;
    if (!core.isEmpty() && kSatzzeichen.contains(core.back())) {
        trail.prepend(core.back());
        core.chop(1);
    }
    return lead + u'<' + tag + u'>' + core + u"</"_s + tag + u'>' + trail;
}

void TransformObjects(Document& doc, const ObjTransform& t)
{
    const double ox = t.offsetX / kEinheit;
    const double oy = t.offsetY / kEinheit;
    for (ObjDataTyp& o : doc.Objektliste) {
        if (o.Typ >= kTypErsterGenerierter || o.Typ == kTypLueckenfeld)
            continue;
        // Scaled, shifted, then clamped: fakX 0.5 and offsetX 1000 take Sx 0.8 to 0.4 + 0.1 = 0.5.
        o.Sx = Clamp01(t.fakX * o.Sx + ox);
        o.Kx = Clamp01(t.fakX * o.Kx + ox);
        o.Sy = Clamp01(t.fakY * o.Sy + oy);
        o.Ky = Clamp01(t.fakY * o.Ky + oy);
        o.Rahmen = {-1.0, -1.0, -1.0, -1.0};
    }
    // Set even when every object was skipped.
    doc.Header.Geaendert = true;
}

} // namespace lw
