/*
 * Fits a caption into an area by trying, in order, smaller point sizes, extra breaks after
 * hyphens, dropping whole words and dropping characters, as far as the rules allow. Every try goes
 * through Fitter, which asks the caller's measure function for the text's size at a given point
 * size. FontMeasure builds that function from a QFont and text flags.
 */
#include "captionfit.h"

#include <optional>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRect>

using namespace Qt::StringLiterals;

namespace lw {
namespace {

const QString kEllipsis = u"..."_s;
const QString kWordEllipsis = u" ..."_s;

// The text before the last blank, without the blanks around the cut; empty when the
// text is a single word.
QString WithoutLastWord(const QString& text)
{
    const QString trimmed = text.trimmed();
    for (qsizetype i = trimmed.size() - 1; i >= 0; --i) {
        if (trimmed.at(i).isSpace())
            return trimmed.left(i).trimmed();
    }
    return {};
}

class Fitter {
public:
    Fitter(QSize area, const CaptionFitRules& rules, const CaptionMeasure& measure)
        : m_area(area)
        , m_rules(rules)
        , m_measure(measure)
    {}

    // Height is checked only under fitHeight; ButtonFitRules leaves it off.
    bool fits(const QString& text, int pointSize) const
    {
        const QSize size = m_measure(text, pointSize);
        return size.width() <= m_area.width() &&
               (!m_rules.fitHeight || size.height() <= m_area.height());
    }

    int shrunk(const QString& text, int pointSize) const
    {
        // Stops at minPointSize even when the text still does not fit, and leaves a size that is
        // already below the minimum as it is.
        while (!fits(text, pointSize) && pointSize > m_rules.minPointSize)
            --pointSize;
        return pointSize;
    }

    // Whole words off the end until the rest with " ..." fits; the last try is "..."
    // alone. Empty when the caption needs cutting inside its first word.
    std::optional<QString> cutWords(const QString& text, int pointSize) const
    {
        QString rest = text;
        for (;;) {
            rest = WithoutLastWord(rest);
            if (rest.isEmpty()) {
                // No word is left. With character cutting allowed, the caller cuts inside the
                // first word; otherwise "..." is returned without being measured.
                if (m_rules.cutCharacters)
                    return std::nullopt;
                return kEllipsis;
            }
            const QString candidate = rest + kWordEllipsis;
            if (fits(candidate, pointSize))
                return candidate;
        }
    }

    QString cutCharacters(const QString& text, int pointSize) const
    {
        QString rest = text.trimmed();
        while (!rest.isEmpty()) {
            // Cuts one character at a time from the end and trims blanks after each cut, so "Abc
            // def" tries "Abc de ...", then "Abc d ...", then "Abc ...".
            rest.chop(1);
            rest = rest.trimmed();
            if (rest.isEmpty())
                break;
            const QString candidate = rest + kWordEllipsis;
            if (fits(candidate, pointSize))
                return candidate;
        }
        // Nothing fits, even with one character left.
        return {};
    }

private:
    QSize m_area;
    const CaptionFitRules& m_rules;
    const CaptionMeasure& m_measure;
};

} // namespace

CaptionFitRules PanelFitRules(int minFontSize)
{
    return {.minPointSize = minFontSize,
            .fitHeight = true,
            .hyphenBreaks = true,
            .cutWords = true,
            .cutCharacters = true};
}

CaptionFitRules LabelFitRules()
{
    return {.minPointSize = 7,
            .fitHeight = true,
            .hyphenBreaks = false,
            .cutWords = true,
            .cutCharacters = false};
}

CaptionFitRules ButtonFitRules()
{
    return {.minPointSize = 1,
            .fitHeight = false,
            .hyphenBreaks = false,
            .cutWords = false,
            .cutCharacters = false};
}

FittedCaption FitCaption(const QString& caption, int pointSize, QSize area,
                         const CaptionFitRules& rules, const CaptionMeasure& measure)
{
    const Fitter fitter(area, rules, measure);
    QString text = caption;
    int size = fitter.shrunk(text, pointSize);
    if (fitter.fits(text, size))
        return {text, size};

    if (rules.hyphenBreaks && text.contains(u'-')) {
        // A blank after each hyphen lets word wrapping break there, so "Kunden-Nummer" becomes
        // "Kunden- Nummer". Shrinking then starts again from the requested size.
        text.replace(u"-"_s, u"- "_s);
        size = fitter.shrunk(text, pointSize);
        if (fitter.fits(text, size))
            return {text, size};
    }

    // Without word cutting, the caption comes back at the size shrinking reached, even if it
    // overflows.
    if (!rules.cutWords)
        return {text, size};
    if (const std::optional<QString> cut = fitter.cutWords(text, size))
        return {*cut, size};

    // Character cuts are measured at the smallest allowed size.
    size = rules.minPointSize;
    return {fitter.cutCharacters(text, size), size};
}

CaptionMeasure FontMeasure(const QFont& font, int flags, int wrapWidth)
{
    return [font, flags, wrapWidth](const QString& text, int pointSize) {
        QFont sized = font;
        sized.setPointSize(pointSize);
        const QFontMetrics metrics(sized);
        // Wrapped text breaks at the area's width; a word wider than that still
        // measures wider, so it never counts as fitting.
        const QRect within(0, 0, (flags & Qt::TextWordWrap) ? wrapWidth : 0, 0);
        return metrics.boundingRect(within, flags, text).size();
    };
}

int PointSizeOf(const QFont& font)
{
    // pointSize() is -1 for a font sized in pixels; QFontInfo then gives the point size the font
    // resolves to.
    if (font.pointSize() > 0)
        return font.pointSize();
    return QFontInfo(font).pointSize();
}

} // namespace lw
