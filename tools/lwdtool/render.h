#pragma once

#include <QImage>
#include <QSize>

namespace lw {
class Document;
}

namespace lwdtool {

struct RenderRequest {
    QSize view{1280, 800};
    bool uncover = false;
    int mode = 0; // print mode: 0 screen, 1 worksheet, 2 overlay, 3 solution
};

// The page as the learning view shows it at 100 %: every query field covered (as
// after reading) or uncovered, or in a print mode. Returns the view image.
QImage RenderView(lw::Document& doc, const RenderRequest& request);

} // namespace lwdtool
