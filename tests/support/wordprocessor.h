#pragma once

#include <QString>

namespace lwtest {

// Whether LibreOffice (package libreoffice-writer-nogui) is there to read files back.
bool HaveWordProcessor();

// Lets LibreOffice convert a file, without a window and with a profile of its own in
// workDir, into format ("txt:Text (encoded):UTF8", "fodt", ...). The path of the
// converted file, or an empty string with the reason in error.
// inFilter names LibreOffice's import filter where its own guess is wrong (an HTML file
// that should open in Writer: "HTML (StarWriter)").
QString ConvertWithWordProcessor(const QString& path, const QString& format, const QString& workDir,
                                 QString* error, const QString& inFilter = {});

// The text LibreOffice reads from an RTF file: UTF-8, "\n" line ends, no byte-order mark.
// Empty with the reason in error when the conversion failed.
QString RtfAsPlainText(const QString& rtfPath, const QString& workDir, QString* error);

// What the word processor reads from a protocol saved as RTF: headings lose their mark
// and are followed by the small gap, an empty paragraph; "\n" line ends.
QString ProtocolAsWordProcessorText(const QString& markup);

} // namespace lwtest
