#pragma once

// lwdtool render of a document, compared with its golden picture: writes the document,
// renders it in a 640 x 448 view and lets a few pixels differ, as text antialiasing may
// differ a little between machines.
#include "document/document.h"
#include "document/documentwriter.h"
#include "support/imagecompare.h"
#include "support/recordingmessages.h"
#include "support/runprogram.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace lwtest {

// A line of text that moved by a pixel changes far more pixels than this.
constexpr int kGoldenTolerance = 48;
constexpr int kGoldenStrayPixels = 60;

inline void CompareWithGolden(lw::Document& doc, const QString& name,
                              const QStringList& extraArguments = {})
{
    QTemporaryDir dir;
    const QString file = dir.filePath(name + QStringLiteral(".lwd"));
    const QString out = dir.filePath(name + QStringLiteral(".png"));
    RecordingMessages messages;
    QVERIFY(lw::WriteDocument(doc, file, messages));
    const Run run = runProgram(QStringLiteral(LWDTOOL_PATH),
                               QStringList{QStringLiteral("render"), file, QStringLiteral("--out"),
                                           out, QStringLiteral("--width"), QStringLiteral("640"),
                                           QStringLiteral("--height"), QStringLiteral("448")} +
                                   extraArguments);
    QCOMPARE(run.exitCode, 0);
    const QImage actual(out);
    QVERIFY(!actual.isNull());

    // LERNWERK_WRITE_GOLDEN=folder writes the pictures for a look before they replace
    // the stored ones.
    const QString writeTo = qEnvironmentVariable("LERNWERK_WRITE_GOLDEN");
    if (!writeTo.isEmpty()) {
        QDir().mkpath(writeTo);
        QVERIFY(actual.save(writeTo + u'/' + name + QStringLiteral(".png")));
    }
    const QImage golden(QStringLiteral(LERNWERK_GOLDEN_DIR "/") + name + QStringLiteral(".png"));
    QVERIFY(!golden.isNull());
    QCOMPARE(actual.size(), golden.size());
    const int differing = differingPixels(actual, golden, kGoldenTolerance);
    QVERIFY2(differing <= kGoldenStrayPixels,
             qPrintable(QStringLiteral("%1 pixels differ by more than %2")
                            .arg(differing)
                            .arg(kGoldenTolerance)));
}

} // namespace lwtest
