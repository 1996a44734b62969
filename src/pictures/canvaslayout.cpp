#include "pictures/canvaslayout.h"

#include "common/rounding.h"
#include "document/document.h"

#include <cmath>

namespace lw {

namespace {

// Objects the author placed on the picture; the layouts place their own, and picture
// links and multiple-choice questions keep their fractions.
bool FollowsThePicture(qint32 typ)
{
    return typ == kTypAbfrageBeschriftung || typ == kTypFixeBeschriftung || typ == kTypInfopunkt ||
           typ == kTypLink || typ == kTypDokLink || typ == kTypAbfrageBild || typ == kTypFixesBild;
}

// A position on the old page, as the same spot of the picture on the new one.
double Moved(double x, double oldBefore, double oldAfter, double newBefore, double newAfter)
{
    return (x * (1.0 + oldBefore + oldAfter) - oldBefore + newBefore) /
           (1.0 + newBefore + newAfter);
}

bool Finite(const RandTyp& m)
{
    return std::isfinite(m.Links) && std::isfinite(m.Oben) && std::isfinite(m.Rechts) &&
           std::isfinite(m.Unten);
}

} // namespace

RandTyp CanvasMargins(const Document& doc)
{
    const AnordnungTyp& a = doc.Header.Anordnung;
    const double w = doc.Basisbild.width();
    const double h = doc.Basisbild.height();
    if (w <= 0.0 || h <= 0.0)
        return {};

    // 1. The page the ratio asks for, with the picture fitted in undistorted.
    double cw = w;
    double ch = h;
    if (a.SeitRatioArt == 1 && a.SeitRatioBreite > 0 && a.SeitRatioHoehe > 0) {
        const double r = double(a.SeitRatioBreite) / a.SeitRatioHoehe;
        if (r >= w / h)
            cw = roundHalfEven(h * r);
        else
            ch = roundHalfEven(w / r);
    }
    const double ratioX = (cw / w - 1.0) / 2.0;
    const double ratioY = (ch / h - 1.0) / 2.0;
    // 2. The picture's share of the page.
    const double s =
        (std::isfinite(a.BildGroesse) && a.BildGroesse > 0.0 ? a.BildGroesse : 100.0) / 100.0;
    const double sizeX = (cw / s - cw) / 2.0 / w;
    const double sizeY = (ch / s - ch) / 2.0 / h;
    // 3. and 4. Both shared out by the picture's place.
    const double ex = 2.0 * ratioX + 2.0 * sizeX;
    const double ey = 2.0 * ratioY + 2.0 * sizeY;
    const double posX = std::isfinite(a.BildPosX) ? a.BildPosX : 50.0;
    const double posY = std::isfinite(a.BildPosY) ? a.BildPosY : 50.0;
    RandTyp m;
    m.Links = ex * posX / 100.0;
    m.Rechts = ex - m.Links;
    m.Oben = ey * posY / 100.0;
    m.Unten = ey - m.Oben;
    return Finite(m) ? m : RandTyp{};
}

void LayoutCanvas(Document& doc, bool transform, DocumentLayout layout)
{
    const RandTyp old = doc.Header.RandErw;
    const RandTyp now = CanvasMargins(doc);
    doc.Header.RandErw = now;
    // 5. Moving the objects along needs a sound old page too; one from a damaged file
    // leaves them where they are.
    if (transform && Finite(old) && 1.0 + old.Links + old.Rechts > 0.0 &&
        1.0 + old.Oben + old.Unten > 0.0) {
        for (ObjDataTyp& o : doc.Objektliste) {
            if (!FollowsThePicture(o.Typ))
                continue;
            o.Sx = Moved(o.Sx, old.Links, old.Rechts, now.Links, now.Rechts);
            o.Kx = Moved(o.Kx, old.Links, old.Rechts, now.Links, now.Rechts);
            o.Sy = Moved(o.Sy, old.Oben, old.Unten, now.Oben, now.Unten);
            o.Ky = Moved(o.Ky, old.Oben, old.Unten, now.Oben, now.Unten);
        }
    }
    // 6.
    if (layout)
        layout(doc, true, LayoutTarget{});
    doc.Header.Geaendert = true;
}

} // namespace lw
