/*
 * Draws the grading scale of the options into an image. Grade or point bands are built, each with
 * an upper and a lower limit as fractions of 1. Every band is filled in the colour of its verbal
 * index across the middle fifth of the width, with its label printed inside. Separator lines and
 * percent labels are then drawn at each limit, and a triangle with the performance value is drawn
 * on the right. A band whose two limits coincide is dropped, but its limit still gets a line and a
 * tick.
 */
#include "scaleimage.h"

#include "exercise/exerciseoptions.h"
#include "exercise/keyfigures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPolygonF>

using namespace Qt::StringLiterals;

namespace lw {
namespace {

constexpr int kMargin = 12;
constexpr int kTick = 3;
const QColor kSeparator(96, 96, 96);

// Entry 0 belongs to verbal index 1; the colours run from green to red.
const std::array<QColor, 6> kBandColours{QColor(0, 255, 0),   QColor(191, 255, 0),
                                         QColor(255, 255, 0), QColor(255, 224, 0),
                                         QColor(255, 160, 0), QColor(255, 0, 0)};

// upper and lower are fractions of 1. verbalIndex picks the colour, and label is the number
// printed in the band.
struct Band {
    double upper;
    double lower;
    int verbalIndex;
    int label;
};

struct Scale {
    QList<Band> bands;
    QList<double> limits;
};

// Scale 0 has six grades and the others have five. With scale 3 the labels count down: i = 1 is
// labelled 5 and i = 5 is labelled 1.
Scale gradeBands(const ExerciseOptions& options, int s)
{
    Scale scale;
    const int n = s == 0 ? 6 : 5;
    for (int i = 1; i <= n; ++i) {
        const double upper = GradeLimit(options, i - 1);
        // Five grades leave no room for a sixth, so the last band runs down to 0 %.
        const double lower = i == n ? 0.0 : GradeLimit(options, i);
        scale.limits.append(upper);
        if (upper != lower)
            scale.bands.append({upper, lower, i, s == 3 ? 6 - i : i});
    }
    // The final 0 closes the scale at the bottom.
    scale.limits.append(0.0);
    return scale;
}

// Bands run from the best points m down to 0, and the limits start at 100 %. Example: with m = 15
// the first band reaches from 1.0 down to PointLimit(15).
Scale pointBands(const ExerciseOptions& options, int s)
{
    Scale scale;
    const int m = BestGrade(s);
    scale.limits.append(1.0);
    for (int p = m; p >= 0; --p) {
        // The best points reach up to 100 % whatever the limits above them say.
        const double upper = p == m ? 1.0 : PointLimit(options, p + 1);
        const double lower = PointLimit(options, p);
        scale.limits.append(lower);
        if (upper != lower)
            scale.bands.append({upper, lower, VerbalIndex(p, s), p});
    }
    return scale;
}

QFont boldArial(int points)
{
    QFont font(u"Arial"_s);
    font.setPointSize(points);
    font.setBold(true);
    return font;
}

} // namespace

QColor BandColour(int verbalIndex)
{
    // Any index outside 1..6 is white.
    return verbalIndex >= 1 && verbalIndex <= 6 ? kBandColours[static_cast<size_t>(verbalIndex - 1)]
                                                : QColor(Qt::white);
}

double ScaleImageY(double value, int imageHeight)
{
    // Example: with a height of 124, a value of 1 maps to y = 12, 0.5 to y = 62 and 0 to y = 112.
    return kMargin + (1.0 - value) * (imageHeight - 2 * kMargin);
}

void DrawScaleImage(QImage& image, double performance, const ExerciseOptions& options,
                    QColor panelColour)
{
    image.fill(panelColour);
    // Nothing can be painted on a null image.
    if (image.isNull())
        return;
    const int s = EffectiveScale(options.BewertSkala);
    const Scale scale = IsPointScale(s) ? pointBands(options, s) : gradeBands(options, s);
    const int h = image.height();
    const double left = 0.4 * image.width();
    const double right = 0.6 * image.width();

    QPainter painter(&image);
    painter.setFont(boldArial(7));
    for (const Band& band : scale.bands) {
        const QRectF rect(QPointF(left, ScaleImageY(band.upper, h)),
                          QPointF(right, ScaleImageY(band.lower, h)));
        // The rectangle is normalised in case a band's lower limit maps above its upper one.
        painter.fillRect(rect.normalized(), BandColour(band.verbalIndex));
        painter.setPen(Qt::black);
        painter.drawText(rect.normalized(), Qt::AlignCenter, QString::number(band.label));
    }

    // Bands of the same colour stay apart by a line at each limit.
    painter.setPen(kSeparator);
    for (const double limit : scale.limits) {
        const double y = ScaleImageY(limit, h);
        painter.drawLine(QPointF(left, y), QPointF(right - 1, y));
    }
    painter.drawRect(
        QRectF(QPointF(left, ScaleImageY(1.0, h)), QPointF(right - 1, ScaleImageY(0.0, h))));

    painter.setPen(Qt::black);
    // Close limits would print over each other; their ticks still show where they lie.
    const int textHeight = painter.fontMetrics().height();
    // Starting one text height above 0 lets the first label always print, because every y is at
    // least 12.
    double lastTextY = -textHeight;
    for (const double limit : scale.limits) {
        const double y = ScaleImageY(limit, h);
        painter.drawLine(QPointF(left - kTick, y), QPointF(left - 1, y));
        // The distance is measured from the last printed label. Example: with a text height of 12,
        // labels at y = 12 and y = 20 print only the first.
        if (std::abs(y - lastTextY) < textHeight)
            continue;
        lastTextY = y;
        const QRectF textRect(0, y - textHeight, left - kTick - 2, 2 * textHeight);
        painter.drawText(textRect, Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(limit * 100.0, 'f', 0) + u'%');
    }

    // The marker is clamped to the scale, but the text shows the raw value, so 1.05 puts the
    // triangle at the top with "105.0%".
    const double markerY = ScaleImageY(std::clamp(performance, 0.0, 1.0), h);
    const QPolygonF marker{QPointF(right + 1, markerY), QPointF(right + 11, markerY - 6),
                           QPointF(right + 11, markerY + 6)};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(0, 255, 255));
    painter.drawPolygon(marker);
    painter.setFont(boldArial(8));
    const int markerTextHeight = painter.fontMetrics().height();
    painter.drawText(QRectF(right + 14, markerY - markerTextHeight, image.width() - right - 14,
                            2 * markerTextHeight),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QString::number(performance * 100.0, 'f', 1) + u'%');
}

} // namespace lw
