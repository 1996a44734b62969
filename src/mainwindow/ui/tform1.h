#pragma once

#include "document/document.h"
#include "document/documenthost.h"
#include "platform/ui/qtmessages.h"

#include <QMainWindow>

namespace lw {

// The main window: holds the one Document and shows it.
class TForm1 : public QMainWindow, private DocumentHost {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    bool OpenDocument(const QString& path);
    const Document& document() const { return m_document; }

private:
    void UpdateCaption();
    void takeFolder(const QString& filePath) override;

    Document m_document;
    QtMessages m_messages;
    QString m_folder;
};

} // namespace lw
