/*
 * Helpers that put a small assignment document on disk and offer it through a NetworkInitiator for
 * the network tests. WriteLabelDocument builds a document with a white 40×30 base picture and one
 * query label per text. Offer writes that document, reads its bytes back, and passes them to
 * Initiate with a column map. OfferedExercise ties both to a temporary folder that is set to
 * message files only.
 */
#include "netfixture.h"

#include "document/document.h"
#include "document/documenttypes.h"
#include "document/documentwriter.h"
#include "network/networkinitiator.h"
#include "support/recordingmessages.h"

#include <QFile>
#include <QImage>

namespace netfixture {

bool WriteLabelDocument(const QString& path, const QString& title, const QStringList& labels)
{
    lw::Document doc;
    doc.Header.DokTyp = lw::kDokTypFreieZuordnung;
    doc.Header.Titel = title;
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    doc.SetBasisbild(picture);
    for (int i = 0; i < labels.size(); ++i) {
        lw::ObjDataTyp label;
        label.Typ = lw::kTypAbfrageBeschriftung;
        label.Text = labels[i];
        // Labels spread along x while y stays at 0.5, and both coordinate pairs get the same
        // value: three labels sit at x 0.1, 0.3 and 0.5.
        label.Sx = label.Kx = 0.1 + 0.2 * i;
        label.Sy = label.Ky = 0.5;
        doc.Objektliste.append(label);
    }
    // Write messages go to a local recorder and are dropped, so only the boolean result reaches
    // the caller.
    lwtest::RecordingMessages messages;
    return lw::WriteDocument(doc, path, messages);
}

bool Offer(lw::NetworkInitiator& initiator, const lw::NetzKomSettings& settings,
           const QString& sourcePath, const QStringList& labels, const QString& initiatorComputer)
{
    // The blank-padded title lets tst_netexercise check that the offered title comes back trimmed
    // as "Haus".
    if (!WriteLabelDocument(sourcePath, QStringLiteral("  Haus  "), labels))
        return false;
    QFile file(sourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    lw::NetzUebungSettings exercise;
    exercise.initiatorComputer = initiatorComputer;
    exercise.header = lw::NetSettingsHeader({});
    // Label i goes to column i + 1, so three labels give 0→1, 1→2 and 2→3.
    QHash<int, int> columns;
    for (int i = 0; i < labels.size(); ++i)
        columns.insert(i, i + 1);
    return initiator.Initiate(settings, file.readAll(), exercise, columns);
}

OfferedExercise::OfferedExercise(const QString& channel)
{
    settings.folder = dir.path() + u'/';
    settings.channel = channel;
    settings.method = lw::NetzKomSettings::FilesOnly;
}

bool OfferedExercise::offer(const QStringList& labels)
{
    return Offer(initiator, settings, dir.filePath(QStringLiteral("quelle.lwd")), labels);
}

} // namespace netfixture
