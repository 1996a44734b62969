#include "pictures/scaledocument.h"

#include "common/rounding.h"
#include "document/document.h"
#include "editors/multiplechoice.h"
#include "pictures/canvaslayout.h"
#include "pictures/picturefit.h"
#include "platform/messages.h"

#include <algorithm>

namespace lw {

const QString kKeineBilderZumSkalieren =
    QStringLiteral("Das Dokument beinhaltet keine Bilder, die ohne einen deutlichen "
                   "Qualitätsverlust herunterskaliert werden können.");
const QString kBilderNeuSkaliert = QStringLiteral(" Bild(er) wurde(n) neu skaliert.");

namespace {

// The largest base picture a page shows: 1900 × 1200 at full size.
constexpr double kBoxBreite = 1900.0;
constexpr double kBoxHoehe = 1200.0;
// How much larger than the box a base picture may stay.
constexpr double kBoxSpielraum = 1.2;
// How much higher than its shown height any other picture may stay.
constexpr double kHoehenSpielraum = 1.3;

// Shrinks picture to the height its size step shows it at, when it is clearly higher.
int FitToStep(QImage& picture, int sizeStep)
{
    const int t = PictureTargetHeight(sizeStep);
    if (picture.height() > kHoehenSpielraum * t && FitPicture(picture, std::nullopt, t))
        return 1;
    return 0;
}

int ScaleBasePicture(Document& doc)
{
    const double p = doc.Header.Anordnung.BildGroesse / 100.0;
    const int w = roundHalfEven(kBoxBreite * p);
    const int h = roundHalfEven(kBoxHoehe * p);
    QImage& bild = doc.Basisbild;
    if ((bild.width() > kBoxSpielraum * w || bild.height() > kBoxSpielraum * h) &&
        FitPicture(bild, w, h))
        return 1;
    return 0;
}

// The cell kinds that hold a picture in the document's table; none for other types.
bool CellHoldsPicture(const HeaderDataTyp& h, qint32 art)
{
    if (h.DokTyp == kDokTypLueckentext && h.DokUnterTyp == kUnterTypTabellarisch)
        return art == kZelleFixesBild || art == kZelleAbfrageBild || art == kZelleBildLink;
    if (h.DokTyp == kDokTypCluster || h.DokTyp == kDokTypUeberKreuz)
        return art == kZelleStatBild || art == kZelleFrageBild;
    return false;
}

int ScaleCellPictures(HeaderDataTyp& h)
{
    int n = 0;
    // The whole table: cells outside the used rows and columns keep their pictures too.
    for (auto& row : h.Zellen) {
        for (lueckentabellearrtyp& cell : row) {
            if (CellHoldsPicture(h, cell.Art) && !cell.Bild.isNull())
                n += FitToStep(cell.Bild, cell.Groesse);
        }
    }
    return n;
}

// The size step of a multiple-choice question picture: the question's width between its
// margins, as a step.
int QuestionPictureStep(const RandTyp& rand)
{
    return roundHalfEven((1.0 - rand.Links - rand.Rechts) * 120.0 / 0.95);
}

// The size step of the picture answers of a multiple-choice question, from the height of
// one answer row between the top and bottom margins.
int AnswerPictureStep(const ObjDataTyp& obj, const RandTyp& rand)
{
    const int answers = obj.AntwortAnz;
    // Questions without answers (or with a damaged count) get the largest row share.
    const int rows = std::max(1, obj.Typ == kTypMCFrage ? (answers + 1) / 2 : answers);
    const double share = std::min(0.2, (answers * 0.1 / 12.0 + 0.6) / rows);
    const double height = (1.0 - rand.Oben - rand.Unten) * share / 0.915;
    return roundHalfEven(height * 240.0) - 10;
}

int ScaleObjectPictures(Document& doc)
{
    const RandTyp& rand = doc.Header.EinrueckRand;
    int n = 0;
    for (ObjDataTyp& obj : doc.Objektliste) {
        if (obj.Typ == kTypAbfrageBild || obj.Typ == kTypFixesBild || obj.Typ == kTypBildLink)
            n += FitToStep(obj.Bild, obj.Fsize);
        if (obj.Typ == kTypMCFrageMitBild)
            n += FitToStep(obj.Bild, QuestionPictureStep(rand));
        if ((obj.Typ == kTypMCFrage || obj.Typ == kTypMCFrageMitBild) && obj.Untertyp == kAntwortArtBild) {
            const int step = AnswerPictureStep(obj, rand);
            for (QImage& answer : obj.BildAntw)
                n += FitToStep(answer, step);
        }
    }
    return n;
}

} // namespace

int ScaleDocumentPictures(Document& doc, bool report, Messages& messages, DocumentLayout layout)
{
    int n = ScaleBasePicture(doc);
    n += ScaleCellPictures(doc.Header);
    n += ScaleObjectPictures(doc);
    if (n == 0) {
        if (report)
            messages.information(kKeineBilderZumSkalieren);
        return 0;
    }
    LayoutCanvas(doc, false, layout);
    if (report)
        messages.information(QString::number(n) + kBilderNeuSkaliert);
    return n;
}

} // namespace lw
