/*
 * Builds the same labelled document on every run from the seeded hash in benchsupport.h.
 * basePicture paints a gradient with 200 coloured ellipses, and labelledPage sets it as the base
 * picture and then adds the labels. Each label's position and anchor end come from unit, so
 * nothing depends on the clock or a random source.
 */
#pragma once

// The page the view and editor benchmarks draw: a 4000 x 3000 base picture and 500
// covered, numbered labels, half of them with an anchor line.
#include "benchsupport.h"
#include "document/document.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kBaseWidth = 4000;
constexpr int kBaseHeight = 3000;
constexpr int kLabelCount = 500;

// Maps a seed to a fraction from 0 to 0.9999 in steps of 1/10000; for example, a hash ending in
// 3457 gives 0.3457.
inline double unit(quint32 seed)
{
    return (mix(seed) % 10000) / 10000.0;
}

inline QImage basePicture()
{
    QImage picture(kBaseWidth, kBaseHeight, QImage::Format_RGB32);
    QPainter p(&picture);
    QLinearGradient sky(0, 0, kBaseWidth, kBaseHeight);
    sky.setColorAt(0.0, QColor(0x9C, 0xC8, 0xF0));
    sky.setColorAt(1.0, QColor(0x3C, 0x80, 0x40));
    p.fillRect(picture.rect(), sky);
    p.setPen(Qt::NoPen);
    // Each ellipse takes three seeds for its centre and radii of 40 to just under 240 pixels;
    // OR-ing in 0xFF000000 makes every colour opaque.
    for (quint32 i = 0; i < 200; ++i) {
        p.setBrush(QColor::fromRgb(mix(i * 7 + 1) | 0xFF000000u));
        p.drawEllipse(QPointF(unit(i * 3) * kBaseWidth, unit(i * 3 + 1) * kBaseHeight),
                      40 + unit(i * 3 + 2) * 200, 40 + unit(i * 5) * 200);
    }
    return picture;
}

inline lw::Document labelledPage()
{
    lw::Document doc;
    doc.SetBasisbild(basePicture());
    for (int i = 0; i < kLabelCount; ++i) {
        const auto n = quint32(i);
        // Keeps each label 5 % away from the edges: unit 0.5 gives 0.05 + 0.45 = 0.5.
        const double x = 0.05 + 0.9 * unit(n * 11 + 3);
        const double y = 0.05 + 0.9 * unit(n * 13 + 5);
        const int index = doc.AddObject(lw::kTypAbfrageBeschriftung, 1,
                                        QStringLiteral("Beschriftung %1").arg(i + 1),
                                        int(mix(n) % 5) - 2, x, y, x, y, -1);
        lw::ObjDataTyp& obj = doc.Objektliste[index];
        // Only even labels get an anchor line, its end within 0.02 of the label in each direction.
        if (i % 2 == 0) {
            obj.Sline = 1;
            obj.Sx = x + 0.04 * (unit(n * 17) - 0.5);
            obj.Sy = y + 0.04 * (unit(n * 19) - 0.5);
        }
        obj.Nummer = i + 1;
        obj.Zustand = lw::kZustandVerdeckt;
    }
    return doc;
}

} // namespace
