#include "page/richtextline.h"

#include "common/rounding.h"
#include "page/objectpainter.h"
#include "page/richtexttags.h"
#include "page/viewstate.h"

#include <algorithm>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace lw {

namespace {

using namespace Qt::StringLiterals;

constexpr double kLineFactor = 1.25;
constexpr double kGapLineFactor = 1.1;      // gaps need room for the boxes drawn over them
constexpr double kTopOffset = 0.02 / 0.055; // each source line starts a little lower
constexpr int kBreakSlack = 10;
constexpr int kGapDropBelowText = 4;
constexpr int kBoxSizeDefault = 5;
constexpr int kBoxSizeMax = 15;
constexpr double kBoxSizeStep = 0.1;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kBlack = 0x000000;
// A damaged document must not make a gap as wide as a page of "X".
constexpr int kMinLueckeMax = 30;

bool isGapMode(RichTextMode mode)
{
    return mode == RichTextMode::Worksheet || mode == RichTextMode::WorksheetOverlay ||
           mode == RichTextMode::WorksheetSolution || mode == RichTextMode::Page;
}

double fraction(double value, int whole)
{
    return whole > 0 ? value / whole : 0.0;
}

class LineRenderer {
public:
    explicit LineRenderer(const RichTextLineInput& in);
    ~LineRenderer();
    LineRenderer(const LineRenderer&) = delete;
    LineRenderer& operator=(const LineRenderer&) = delete;

    int run();

private:
    bool startsAt(qsizetype i, QStringView what) const
    {
        return QStringView(m_s).sliced(i).startsWith(what);
    }
    qreal width(const QString& text) const { return m_fm.horizontalAdvance(text); }
    qreal runWidth(qsizetype from, qsizetype to) const { return width(m_s.mid(from, to - from)); }
    void setFont();
    void drawText(qreal x, const QString& text, Colour colour);
    void flush(qsizetype from, qsizetype to);
    void newLine();
    qsizetype skipBlanks(qsizetype i);
    qsizetype takeCharacter(qsizetype i);
    bool runFits(qsizetype end);
    bool runFitsMeasured(qsizetype end) const
    {
        return m_x + (end > m_runStart ? runWidth(m_runStart, end) : 0.0) <= m_limit;
    }
    void applyTag(const RichTextTag& tag, qsizetype after);
    qsizetype tailEnd(qsizetype from) const;
    QString gapMinimum() const { return u" "_s + QString(m_minLuecke, u'X'); }
    // Widths every gap asks for, measured once per font.
    qreal gapMinimumWidth() const { return m_gapMinimumWidth; }
    qreal twoXWidth() const { return m_twoXWidth; }
    qsizetype startGap(qsizetype at);
    qsizetype endGap(qsizetype at);
    void placeGapObject(const QString& content, const QString& solution, qreal b);

    const RichTextLineInput& m_in;
    QPainter* m_painter; // null when nothing may be drawn
    bool m_showText;
    bool m_gapMode;
    int m_minLuecke;
    QString m_s;
    QFont m_font;
    QFontMetricsF m_fm;
    int m_t = 0; // height of "0"
    int m_lineHeight = 0;
    qreal m_limit = 0; // the run must end by here
    qreal m_x = 0;
    int m_y = 0;
    qsizetype m_runStart = 0;
    qsizetype m_candidate = -1; // blank to break at; -1 = none
    bool m_inGap = false;
    bool m_stopped = false; // a new line began below stopBelow

    // What is known of the pending run's fit, valid while run start, position and font stay:
    // the run fits up to m_fitsTo and no longer from m_failsFrom on.
    struct FitKnowledge {
        qsizetype runStart = -1;
        qreal x = 0;
        int font = -1;
        qsizetype fitsTo = -1;
        qsizetype failsFrom = 0;
    } m_fit;
    int m_fontGeneration = 0;
    qreal m_gapMinimumWidth = 0;
    qreal m_twoXWidth = 0;
};

LineRenderer::LineRenderer(const RichTextLineInput& in)
    : m_in(in)
    , m_painter(in.measureOnly || in.mode == RichTextMode::Measure ? nullptr : in.painter)
    , m_gapMode(isGapMode(in.mode))
    , m_minLuecke(std::clamp(in.minLuecke, 0, kMinLueckeMax))
    , m_s(in.text + u' ')
    , m_font(in.fontFamily)
    , m_fm(m_font)
{
    const bool textMode = in.mode == RichTextMode::Plain || in.mode == RichTextMode::Worksheet ||
                          in.mode == RichTextMode::WorksheetSolution ||
                          in.mode == RichTextMode::Page;
    const bool pageHidden = in.mode == RichTextMode::Page && !in.textLayerShown && !in.exerciseRuns;
    m_showText = m_painter && textMode && !pageHidden;

    if (in.fontHeight != 0)
        m_font.setPixelSize(std::max(1, std::abs(in.fontHeight)));
    else
        m_font.setPointSize(std::max(1, in.fontSize));
    if (m_painter) {
        m_painter->save();
        m_painter->setBackgroundMode(Qt::TransparentMode);
        m_painter->setRenderHint(QPainter::Antialiasing, false);
    }
    setFont();

    m_t = roundHalfEven(m_fm.height());
    m_lineHeight = roundHalfEven(m_t * kLineFactor);
    if (m_gapMode)
        m_lineHeight = roundHalfEven(m_lineHeight * kGapLineFactor);
    m_y = in.y + roundHalfEven(m_t * kLineFactor * kTopOffset);
    m_x = in.x;
    m_limit = in.rightEdge - in.rightMargin - kBreakSlack;
}

LineRenderer::~LineRenderer()
{
    if (m_painter)
        m_painter->restore();
}

void LineRenderer::setFont()
{
    // Widths come from the font of the surface that draws, so that measuring and
    // drawing agree.
    m_fm = QFontMetricsF(m_font, m_in.painter ? m_in.painter->device() : nullptr);
    ++m_fontGeneration;
    if (m_gapMode) {
        m_gapMinimumWidth = width(gapMinimum());
        m_twoXWidth = width(u" XX"_s);
    }
    if (m_painter)
        m_painter->setFont(m_font);
}

void LineRenderer::drawText(qreal x, const QString& text, Colour colour)
{
    m_painter->setPen(ToQColor(colour));
    m_painter->drawText(QPointF(x, m_y + m_fm.ascent()), text);
}

void LineRenderer::flush(qsizetype from, qsizetype to)
{
    if (to <= from)
        return;
    const QString run = m_s.mid(from, to - from);
    if (m_showText)
        drawText(m_x, run, m_in.colour);
    m_x += width(run);
    // Once something is drawn after the blank, breaking there would split what is drawn.
    if (m_candidate != to - 1)
        m_candidate = -1;
}

void LineRenderer::newLine()
{
    m_x = m_in.x;
    m_y += m_lineHeight;
    m_candidate = -1;
    if (m_y > m_in.stopBelow)
        m_stopped = true;
}

qsizetype LineRenderer::skipBlanks(qsizetype i)
{
    while (i < m_s.size() && m_s[i] == u' ')
        ++i;
    m_runStart = i;
    return i;
}

// Whether the pending run up to end fits on the line. Measuring the growing run at every
// character costs the square of the line's length; a run's width only grows with its
// length, so one measurement far ahead settles all the characters before it, and near
// the line's end a bisection finds the last character that fits.
bool LineRenderer::runFits(qsizetype end)
{
    if (m_fit.runStart != m_runStart || m_fit.x != m_x || m_fit.font != m_fontGeneration) {
        m_fit = FitKnowledge{m_runStart, m_x, m_fontGeneration, -1, m_s.size() + 1};
    }
    if (end <= m_fit.fitsTo)
        return true;
    if (end >= m_fit.failsFrom)
        return false;
    if (!runFitsMeasured(end)) {
        m_fit.failsFrom = end;
        return false;
    }
    m_fit.fitsTo = end;
    constexpr qsizetype kLeastLookAhead = 32;
    const qsizetype ahead =
        std::min(m_fit.failsFrom - 1, end + std::max(kLeastLookAhead, end - m_runStart));
    if (ahead <= end)
        return true;
    if (runFitsMeasured(ahead)) {
        m_fit.fitsTo = ahead;
        return true;
    }
    qsizetype fits = end;
    qsizetype fails = ahead;
    while (fails - fits > 1) {
        const qsizetype middle = fits + (fails - fits) / 2;
        (runFitsMeasured(middle) ? fits : fails) = middle;
    }
    m_fit.fitsTo = fits;
    m_fit.failsFrom = fails;
    return true;
}

qsizetype LineRenderer::takeCharacter(qsizetype i)
{
    if (runFits(i)) {
        if (m_s[i] == u' ')
            m_candidate = i;
        return i + 1;
    }
    const qsizetype candidate = m_candidate;
    if (candidate >= m_runStart) {
        flush(m_runStart, candidate);
        newLine();
        return skipBlanks(candidate + 1);
    }
    const bool pastLineStart = m_x > m_in.x;
    if (candidate >= 0 && pastLineStart) {
        // The blank just before the run: the whole run moves to the next line.
        newLine();
        return skipBlanks(m_runStart);
    }
    if (i == m_runStart) {
        if (pastLineStart) {
            newLine();
            return skipBlanks(i);
        }
        // Not even one character fits at the line start; setting it anyway is the
        // only way forward.
        if (m_s[i] == u' ')
            m_candidate = i;
        return i + 1;
    }
    // A word longer than the line: it is cut after the last character that fits.
    const qsizetype end = std::max(m_runStart + 1, i - 1);
    flush(m_runStart, end);
    newLine();
    return skipBlanks(end);
}

void LineRenderer::applyTag(const RichTextTag& tag, qsizetype after)
{
    switch (tag.kind) {
    case RichTextTagKind::BoldOn:
    case RichTextTagKind::BoldOff:
        m_font.setBold(tag.kind == RichTextTagKind::BoldOn);
        setFont();
        break;
    case RichTextTagKind::ItalicOn:
    case RichTextTagKind::ItalicOff:
        m_font.setItalic(tag.kind == RichTextTagKind::ItalicOn);
        setFont();
        break;
    case RichTextTagKind::UnderlineOn:
    case RichTextTagKind::UnderlineOff:
        m_font.setUnderline(tag.kind == RichTextTagKind::UnderlineOn);
        setFont();
        break;
    case RichTextTagKind::Line:
        if (m_showText) {
            const int lineY = m_y + m_lineHeight - 1;
            m_painter->setPen(QPen(ToQColor(m_in.colour), 1));
            m_painter->drawLine(QPointF(m_x, lineY), QPointF(m_in.rightEdge, lineY));
        }
        m_x = m_in.rightEdge;
        break;
    case RichTextTagKind::PosX:
        m_x = roundHalfEven(tag.number / 100.0 * m_in.rightEdge);
        break;
    case RichTextTagKind::RightAlign:
        m_x += tag.number * width(u"0"_s) - width(m_s.mid(after, tag.number));
        break;
    case RichTextTagKind::ColourOn:
    case RichTextTagKind::ColourOff:
    case RichTextTagKind::None:
        break;
    }
}

// End of the letters that stick to a gap's right side.
qsizetype LineRenderer::tailEnd(qsizetype from) const
{
    qsizetype i = from;
    while (i < m_s.size() && m_s[i] != u' ' && !startsAt(i, u"<<") &&
           MatchRichTextTag(m_s, i).kind == RichTextTagKind::None)
        ++i;
    return i;
}

QString firstAlternative(const QString& content)
{
    return content.left(content.indexOf(u'|'));
}

qsizetype LineRenderer::startGap(qsizetype at)
{
    qsizetype wordStart = at;
    while (wordStart > m_runStart && m_s[wordStart - 1] != u' ')
        --wordStart;
    flush(m_runStart, wordStart);

    const qsizetype contentStart = at + 2;
    const qsizetype close = m_s.indexOf(u">>"_s, contentStart);
    const QString content =
        m_s.mid(contentStart, close < 0 ? m_s.size() - contentStart : close - contentStart);
    const QString tail = close < 0 ? QString() : m_s.mid(close + 2, tailEnd(close + 2) - close - 2);
    const qreal estimate =
        std::max(gapMinimumWidth(), width(u" "_s + firstAlternative(content) + tail));
    if (m_x + estimate > m_limit && m_x > m_in.x)
        newLine();
    flush(wordStart, at);

    m_inGap = true;
    m_candidate = -1;
    m_runStart = contentStart;
    return contentStart;
}

qsizetype LineRenderer::endGap(qsizetype at)
{
    const QString content = m_s.mid(m_runStart, at - m_runStart);
    const QString solution = firstAlternative(content);
    qreal b = std::max({twoXWidth(), width(u" "_s + solution), gapMinimumWidth()});

    if (m_in.mode == RichTextMode::Page) {
        placeGapObject(content, solution, b);
    } else {
        const int k = std::clamp(m_in.boxSizeIndex, 0, kBoxSizeMax);
        b += roundHalfEven(b * (k - kBoxSizeDefault) * kBoxSizeStep);
        const bool writeInLine =
            m_in.mode == RichTextMode::Worksheet || m_in.mode == RichTextMode::WorksheetSolution;
        const bool solutionShown = m_in.mode == RichTextMode::WorksheetOverlay ||
                                   m_in.mode == RichTextMode::WorksheetSolution;
        if (m_painter && writeInLine) {
            const int lineY = m_y + m_t;
            m_painter->setPen(QPen(ToQColor(kBlack), 1));
            m_painter->drawLine(QPointF(m_x, lineY), QPointF(m_x + b, lineY));
        }
        if (m_painter && solutionShown)
            drawText(m_x, u" "_s + solution, kRed);
    }
    m_x += b;
    m_inGap = false;
    m_candidate = -1;

    const qsizetype tailStart = at + 2;
    const qsizetype end = tailEnd(tailStart);
    for (qsizetype i = tailStart; i < end; ++i)
        flush(i, i + 1);
    m_runStart = end;
    return end;
}

void LineRenderer::placeGapObject(const QString& content, const QString& solution, qreal b)
{
    if (!m_in.gapObjects)
        return;
    Document& doc = m_in.gapObjects->document;
    const auto& objects = doc.Objektliste;
    int index = -1;
    for (int i = std::max(0, m_in.gapObjects->lastUsed + 1); i < objects.size(); ++i) {
        if (objects[i].Typ == kTypLueckenfeld) {
            index = i;
            break;
        }
    }
    if (index < 0) {
        if (!m_in.createObjects || m_in.measureOnly)
            return;
        index =
            doc.AddObject(kTypLueckenfeld, kEbeneTexteBilder, solution, 0, 0.0, 0.0, 0.0, 0.0, -1);
        ObjDataTyp& created = doc.Objektliste[index];
        created.BildKenn = u"|"_s + content + u"|"_s;
        created.KAusr = kSeiteOben;
        created.TAusr = kTAusrLinks;
        created.Sline = 0;
        created.Zustand = kZustandVerdeckt;
    }
    m_in.gapObjects->lastUsed = index;

    ObjDataTyp& gap = doc.Objektliste[index];
    gap.Kx = fraction(m_x + b / 2, m_in.rightEdge);
    gap.Ky = fraction(m_y + roundHalfEven(m_fm.height()) + kGapDropBelowText, m_in.pageHeight);
    gap.Sx = gap.Kx;
    gap.Sy = gap.Ky;
}

int LineRenderer::run()
{
    const qsizetype n = m_s.size();
    qsizetype i = 0;
    while (i < n && !m_stopped) {
        if (m_inGap) {
            // Inside a gap every character is taken: the word was fitted at "<<".
            i = startsAt(i, u">>") ? endGap(i) : i + 1;
            continue;
        }
        if (m_gapMode && startsAt(i, u"<<")) {
            i = startGap(i);
            continue;
        }
        if (const RichTextTag tag = MatchRichTextTag(m_s, i); tag.kind != RichTextTagKind::None) {
            flush(m_runStart, i);
            i += tag.length;
            applyTag(tag, i);
            m_runStart = i;
            continue;
        }
        i = takeCharacter(i);
    }
    if (m_stopped)
        return m_y;
    // A gap left open is set as text, like everything else still pending.
    flush(m_runStart, n);
    newLine();
    return m_y;
}

} // namespace

int DrawRichTextLine(const RichTextLineInput& input)
{
    LineRenderer renderer(input);
    return renderer.run();
}

} // namespace lw
