/*
 * Builds and mixes the elements of cross-assignment documents. Each table row pairs a left element
 * with a middle or right one, and three-column tables add a second pairing from a hidden twin of
 * the middle cell to a right element. CrossLayout removes the old cross objects, and buildElements
 * derives the geometry from the margins, skips rows with unknown cell kinds and has Builder add
 * the pairs. Paired objects point at each other through Partner and share a pairing key in
 * BildKenn. ShuffleCrossRows later finds the query elements by question number and swaps their Ky
 * values, repeating the rounds until none has Ky equal to Sy or a round limit is reached.
 */
#include "editors/crosslayout.h"

#include "common/rounding.h"
#include "document/document.h"
#include "document/objectkinds.h"
#include "editors/clozepage.h"
#include "page/viewstate.h"
#include "platform/random.h"

#include <algorithm>
#include <QHash>

namespace lw {

namespace {

// A three-column page is 3.3 column units wide and a two-column page 2, as geometryFor divides
// them.
constexpr double kSpaltenDrei = 3.3; // column units of a three-column page
constexpr double kVersatz = 0.25;    // of a column unit, between an element and the middle
// The third column's position, in column units from the left margin.
constexpr double kDritteSpalte = 2.3;
constexpr double kElementHoehe = 0.85; // of the row height
constexpr int kMindestZeichen = 4;
constexpr qint32 kVerbinderDicke = 2;
// Enough rounds to mix any table many times over; a source that never mixes stops here.
constexpr int kMischRundenMax = 10000;


bool isCrossObject(qint32 typ)
{
    return typ >= kTypKreuzStatText && typ <= kTypKreuzBild;
}

bool knownKind(qint32 art)
{
    // Only these cell kinds map by offset onto cross object kinds.
    return art >= kZelleStatText && art <= kZelleFrageBild;
}

// Pixel measures of a page: u is a column unit, e is a quarter of it kept between an element and
// the column boundary, and r is the row height.
struct CrossGeometry {
    double w = 0;
    double h = 0;
    double left = 0; // L × W
    double top = 0;  // T × H
    int u = 0;
    int e = 0;
    int r = 0;
};

CrossGeometry geometryFor(const Document& doc, QSize page, int columns, int rows)
{
    const RandTyp m = LayoutMargins(doc.Header.EinrueckRand);
    CrossGeometry g;
    g.w = page.width();
    g.h = page.height();
    g.left = m.Links * g.w;
    g.top = m.Oben * g.h;
    // Example: width 1000, side margins 0.1 and three columns give u = round(242.4) = 242 and e =
    // round(60.5) = 60, rounded half to even.
    g.u = roundHalfEven((1.0 - m.Rechts - m.Links) * g.w / (columns == 3 ? kSpaltenDrei : 2.0));
    g.e = roundHalfEven(g.u * kVersatz);
    g.r = roundHalfEven((1.0 - m.Oben - m.Unten) * g.h / rows);
    return g;
}

// One element: where it stands, how its box and text sit, and whether it is the second
// of its pairing (which draws the connector).
struct Place {
    double x = 0; // pixels
    qint32 kausr = kSeiteLinks;
    qint32 tausr = kTAusrRechts;
    bool second = false;
    bool hidden = false;
};

class Builder {
public:
    Builder(Document& doc, const CrossGeometry& g)
        : m_doc(doc)
        , m_g(g)
    {}

    int add(const lueckentabellearrtyp& cell, int row, const Place& place, const QString& pairing)
    {
        // The element's x is converted from pixels to a page fraction; y is the middle of its row,
        // also as a page fraction.
        const double x = place.x / m_g.w;
        const double y = ((row + 0.5) * m_g.r + m_g.top) / m_g.h;
        const bool picture = cell.Art == kZelleStatBild || cell.Art == kZelleFrageBild;
        // The kind is kTypKreuzStatText offset by the cell kind; -1 passes no question number,
        // which is set further down.
        const int index = m_doc.AddObject(kTypKreuzStatText + cell.Art, kEbeneTexteBilder,
                                          QString(), 0, x, y, x, y, -1);
        ObjDataTyp& o = m_doc.Objektliste[index];
        o.KAusr = place.kausr;
        o.TAusr = place.tausr;
        o.BildKenn = pairing;
        o.MaxBreite = (m_g.u - m_g.e) / m_g.w;
        o.MaxHoehe = kElementHoehe * m_g.r / m_g.h;
        // Elements placed with kSeiteLinks, namely the left elements and the hidden twins, get
        // Aktiv false; all others get true.
        o.Aktiv = !(place.kausr == kSeiteLinks);
        if (picture) {
            o.Bild = cell.Bild;
            o.Fsize = std::clamp(cell.Groesse, 0, kZellGroesseMax);
        } else {
            // Text is padded with spaces to at least four characters, so "Ja" becomes "Ja  ".
            o.Text = cell.Text.leftJustified(kMindestZeichen, u' ');
        }
        // Only the second element of a pairing carries the connector line, drawn in the table's
        // line colour.
        if (place.second) {
            o.LinieDicke = kVerbinderDicke;
            o.LinieFarbe = m_doc.Header.LueckenTabelleLinieCol;
            o.Sline = kSlineVerbinder;
            o.Sx = o.Kx - 2.0 * m_g.e / m_g.w;
        }
        // All first pairings are added before any second pairing, so in three columns the middle
        // elements get the low numbers and the right elements the high ones, which
        // shuffleThreeColumns splits at q / 2.
        if (kinds::isCrossQueryElement(o.Typ) && place.second && !place.hidden)
            o.FrageNummer = ++m_frageNummer;
        return index;
    }

    // A pairing: the first element's partner is the second, and the other way round.
    void pair(const lueckentabellearrtyp& first, const lueckentabellearrtyp& second, int row,
              const Place& a, const Place& b, const QString& pairing)
    {
        const int i = add(first, row, a, pairing);
        const int j = add(second, row, b, pairing);
        // Each side stores the other's list index, so the pair stays linked only while Objektliste
        // keeps its order.
        m_doc.Objektliste[i].Partner = j;
        m_doc.Objektliste[j].Partner = i;
    }

private:
    Document& m_doc;
    const CrossGeometry& m_g;
    int m_frageNummer = 0;
};

void buildElements(Document& doc, QSize page)
{
    const int columns = CrossColumns(doc.Header.LueckenTabelleSpalten);
    const int rows = std::clamp(doc.Header.LueckenTabelleZeilen, 1, kZellenZeilen);
    const CrossGeometry g = geometryFor(doc, page, columns, rows);
    const auto& cells = doc.Header.Zellen;
    // A row with a cell of a kind the table does not know would pair the wrong
    // elements; it is left out as a whole.
    QList<int> used;
    for (int row = 0; row < rows; ++row) {
        // Only the first `columns` cells are checked, so an unknown kind in an unused third cell
        // does not drop the row.
        const bool known = std::all_of(cells[row].begin(), cells[row].begin() + columns,
                                       [](const lueckentabellearrtyp& c) { return knownKind(c.Art); });
        if (known)
            used.append(row);
    }

    const Place left{g.left + g.u - g.e, kSeiteLinks, kTAusrRechts};
    Place right{g.left + g.u + g.e, kSeiteRechts, kTAusrLinks, true};
    // In three columns the middle element is centred, half of (u - e) further right; with u = 242
    // and e = 60 it moves to left + 393, against left + 182 for the left element.
    if (columns == 3)
        right = {g.left + g.u + g.e + roundHalfEven((g.u - g.e) / 2.0), kSeiteMittig, kTAusrMitte,
                 true};
    Builder builder(doc, g);
    for (const int row : std::as_const(used))
        builder.pair(cells[row][0], cells[row][1], row, left, right,
                     kPaarKennung + QString::number(row + 1));
    if (columns != 3)
        return;
    // With u = 242 the third column sits at left + round(556.6) = left + 557; the twin stands one
    // gap to its left and the right element one gap to its right.
    const double third = g.left + roundHalfEven(g.u * kDritteSpalte);
    Place twin{third - g.e, kSeiteLinks, kTAusrRechts};
    // The twin repeats the middle cell and is hidden, so its pairing's number goes to the right
    // element only.
    twin.hidden = true;
    const Place outer{third + g.e, kSeiteRechts, kTAusrLinks, true};
    for (const int row : std::as_const(used))
        builder.pair(cells[row][1], cells[row][2], row, twin, outer,
                     kPaar2Kennung + QString::number(row + 1));
}

// The query elements by their question number.
QHash<int, int> elementsByNumber(const Document& doc)
{
    QHash<int, int> elements;
    for (int i = 0; i < doc.Objektliste.size(); ++i) {
        const ObjDataTyp& o = doc.Objektliste[i];
        // When two objects share a number, the one earlier in the list is kept.
        if (kinds::isCrossQueryElement(o.Typ) && o.FrageNummer > 0 && !elements.contains(o.FrageNummer))
            elements.insert(o.FrageNummer, i);
    }
    return elements;
}

bool inOwnRow(const ObjDataTyp& o)
{
    return o.Ky == o.Sy;
}

class Mixer {
public:
    Mixer(Document& doc, Random& random)
        : m_objects(doc.Objektliste)
        , m_random(random)
        , m_elements(elementsByNumber(doc))
    {}

    // A number without an element gives -1, object() then returns null, and swapKy does nothing.
    int element(int number) const { return m_elements.value(number, -1); }
    ObjDataTyp* object(int index) { return index >= 0 && index < m_objects.size() ? &m_objects[index] : nullptr; }

    void swapKy(int a, int b, bool alsoSy = false)
    {
        ObjDataTyp* x = object(a);
        ObjDataTyp* y = object(b);
        if (!x || !y)
            return;
        std::swap(x->Ky, y->Ky);
        if (alsoSy)
            std::swap(x->Sy, y->Sy);
    }
    // Question numbers start at 1, so the draw is shifted up by one.
    int draw(int n) { return 1 + m_random.bounded(n); }

    // The elements numbered first..last that stand in their own row.
    int ownRows(int first, int last)
    {
        int count = 0;
        for (int n = first; n <= last; ++n) {
            const ObjDataTyp* o = object(element(n));
            if (o && inOwnRow(*o))
                ++count;
        }
        return count;
    }

private:
    QList<ObjDataTyp>& m_objects;
    Random& m_random;
    QHash<int, int> m_elements;
};

// The hidden twin and the right element of a middle element's row.
struct SecondPairing {
    int twin = -1;
    int right = -1;
};

SecondPairing secondPairingOf(const Document& doc, int middle)
{
    const ObjDataTyp& m = doc.Objektliste[middle];
    // Only a middle element with a first-pairing key has a second pairing. Its row suffix, joined
    // to kPaar2Kennung, finds the hidden twin, whose Partner is the right element.
    if (!m.BildKenn.startsWith(kPaarKennung))
        return {};
    const QString key = kPaar2Kennung + m.BildKenn.mid(kPaarKennung.size());
    for (int i = 0; i < doc.Objektliste.size(); ++i) {
        const ObjDataTyp& o = doc.Objektliste[i];
        if (IsHiddenCrossTwin(o) && o.BildKenn == key)
            return {i, o.Partner};
    }
    return {};
}

void shuffleTwoColumns(Document& doc, int q, Random& random)
{
    Mixer mix(doc, random);
    for (int round = 0; round < kMischRundenMax; ++round) {
        // Each round swaps every element's Ky with that of a randomly drawn element, which may be
        // the element itself.
        for (int j = 1; j <= q; ++j)
            mix.swapKy(mix.element(j), mix.element(mix.draw(q)));
        // A single question cannot leave its own row, so q = 1 stops after one round; otherwise
        // the rounds repeat until no element has Ky equal to Sy, at most kMischRundenMax times.
        if (q <= 1 || mix.ownRows(1, q) == 0)
            return;
    }
}

void shuffleThreeColumns(Document& doc, int q, Random& random)
{
    Mixer mix(doc, random);
    // Numbers 1..p are middle elements and p+1..q right elements; for example q = 6 gives middles
    // 1..3 and rights 4..6.
    const int p = q / 2;
    QHash<int, SecondPairing> second;
    // Second pairings are looked up once by key before any swap, so that rows already moved do not
    // affect the lookup.
    for (int j = 1; j <= p; ++j)
        if (mix.element(j) >= 0)
            second.insert(j, secondPairingOf(doc, mix.element(j)));
    for (int round = 0; round < kMischRundenMax; ++round) {
        for (int j = 1; j <= p; ++j) {
            const int k = mix.draw(p);
            mix.swapKy(mix.element(j), mix.element(k));
            const SecondPairing a = second.value(j);
            const SecondPairing b = second.value(k);
            // A middle element takes its twin and right element along, so the three elements of a
            // table row stay together.
            mix.swapKy(a.twin, b.twin);
            mix.swapKy(a.right, b.right, true);
        }
        if (p <= 1 || mix.ownRows(1, p) == 0)
            break;
    }
    for (int round = 0; round < kMischRundenMax; ++round) {
        for (int j = p + 1; j <= q; ++j)
            mix.swapKy(mix.element(j), mix.element(p + mix.draw(p)));
        if (p <= 1 || mix.ownRows(p + 1, q) == 0)
            return;
    }
}

} // namespace

int CrossColumns(qint32 stored)
{
    return stored == 3 ? 3 : 2;
}

void CrossLayout(Document& doc, bool createObjects, const LayoutTarget& target)
{
    if (doc.Header.DokTyp != kDokTypUeberKreuz || !createObjects)
        return;
    doc.Objektliste.removeIf([](const ObjDataTyp& o) { return isCrossObject(o.Typ); });
    const ClozePage page = ClozePageFor(doc, target);
    if (page.width < 1 || page.height < 1)
        return;
    buildElements(doc, QSize(page.width, page.height));
}

void ShuffleCrossRows(Document& doc, int q, Random& random)
{
    // A q of zero or less mixes nothing.
    if (q < 1)
        return;
    if (CrossColumns(doc.Header.LueckenTabelleSpalten) == 3)
        shuffleThreeColumns(doc, q, random);
    else
        shuffleTwoColumns(doc, q, random);
}

} // namespace lw
