#pragma once

#include "common/ui/richtextwindow.h"
#include "common/ui/tbitbtn2.h"

namespace lw {

class MailHandOff;

// The protocol window: the rendered protocol of the last run, to read, comment, copy,
// print, save and hand to the mail program. It keeps its protocol until it gets the
// next one.
class TUebProtokollForm : public RichTextWindow {
    Q_OBJECT
public:
    // documentFile names the topic document in the mail; series says the protocol is
    // the overall protocol of an exercise series.
    TUebProtokollForm(Messages& messages, MailHandOff& mail, QString protocolFolder,
                      QString documentFile, bool series, QWidget* parent = nullptr);

    // What the next protocol belongs to; the window may outlive a run.
    void setProtocolFolder(const QString& folder) { m_protocolFolder = folder; }
    void setDocumentFile(const QString& file) { m_documentFile = file; }
    void setSeries(bool series) { m_series = series; }

    // A blank comment adds nothing.
    void AddComment(const QString& comment);

    void KommentarClick();
    void EMailClick();

    TBitBtn2* closeButton() const { return m_close; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    MailHandOff& m_mail;
    QString m_protocolFolder;
    QString m_documentFile;
    bool m_series = false;
    TBitBtn2* m_close = nullptr;
};

} // namespace lw
