/*
 * Implements DocumentHost for tests. Each void hook appends its name, with any argument, to calls,
 * so a test can compare the exact order of host calls. The queries answer from the editorOpen and
 * font fields, which a test sets beforehand.
 */
#pragma once

#include "document/document.h"
#include "document/documenthost.h"

#include <QStringList>

// Records the calls that reading and deleting make into the rest of the program.
class TestHost : public lw::DocumentHost {
public:
    QStringList calls;
    bool editorOpen = false;
    QString font = QStringLiteral("Arial");

    void resetDrawingTool() override { calls << QStringLiteral("resetDrawingTool"); }
    bool objectEditorOpen() const override { return editorOpen; }
    void dropEditorSelection() override { calls << QStringLiteral("dropEditorSelection"); }
    void rememberPreviousDocument(const QString& path) override
    {
        calls << QStringLiteral("remember:") + path;
    }
    QString currentFontName() const override { return font; }
    void clearTopicMark() override { calls << QStringLiteral("clearTopicMark"); }
    void resetZoom() override { calls << QStringLiteral("resetZoom"); }
    void renumber(lw::Document&) override { calls << QStringLiteral("renumber"); }
    void runLayout(lw::Document& doc, bool create) override
    {
        // An entry reads e.g. "layout:3:1" for document type 3 with create true, since the bool is
        // formatted as 0 or 1.
        calls << QStringLiteral("layout:%1:%2").arg(doc.Header.DokTyp).arg(create);
    }
    void takeFolder(const QString& path) override { calls << QStringLiteral("folder:") + path; }
    void redraw() override { calls << QStringLiteral("redraw"); }
    QImage startPicture() const override
    {
        // Each call returns a new 8 by 6 image filled with gray.
        QImage img(8, 6, QImage::Format_RGB32);
        img.fill(Qt::gray);
        return img;
    }
};
