// An EMF export of a worksheet-like page whose picture fills the width: a 2000 x 1500
// photograph-like picture below a title and a few lines of text, drawn in sheet units
// 1000 x 1625 and written as an enhanced metafile. Must stay under 300 ms.

#include "benchsupport.h"
#include "worksheet/metafile/metafilewriter.h"

#include <QPainter>
#include <QPicture>

namespace {

QPicture fullWidthPage(const QImage& photo)
{
    QPicture page;
    QPainter painter(&page);
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(40);
    painter.setFont(title);
    painter.drawRect(QRectF(40, 40, 920, 100));
    painter.drawText(QPointF(60, 110), QStringLiteral("Größenvergleich: Übungsblatt"));
    painter.drawImage(QRectF(0, 200, 1000, 750), photo);
    title.setPixelSize(24);
    painter.setFont(title);
    for (int line = 0; line < 10; ++line) {
        painter.drawLine(QLineF(60, 1020 + line * 50, 940, 1020 + line * 50));
        painter.drawText(QPointF(60, 1010 + line * 50), QStringLiteral("%1. Frage zum Bild").arg(line + 1));
    }
    painter.drawText(QPointF(60, 1590), QStringLiteral("Erstellt mit Lernwerk."));
    painter.end();
    return page;
}

void BM_EmfFullWidthPicture(benchmark::State& state)
{
    const QImage photo = photoLike(2000, 1500, 7, false);
    const QPicture page = fullWidthPage(photo);
    const lw::MetafilePage metafile{&page, QSizeF(1000, 1625), QSize(1001, 1625)};
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray emf = lw::EncodeEmf(metafile);
        bytes = emf.size();
        benchmark::DoNotOptimize(emf.constData());
    }
    state.counters["MB"] = double(bytes) / 1e6;
}

} // namespace

BENCHMARK(BM_EmfFullWidthPicture)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
