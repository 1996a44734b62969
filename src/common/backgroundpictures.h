#pragma once

#include <QColor>
#include <QImage>

namespace lw {

// The five small framed pictures every window's background is stretched from.
enum class BackgroundPicture {
    BackTeileImg,     // blue frame, white inside
    BackTeileImg2,    // blue frame, light blue inside: the print previews
    BackTeileImg3,    // sunken frame, white inside: non-modal windows, the page frame
    BackTeileImg3Tit, // the title area of the main window
    BackTeileImg4,    // sunken frame, cream inside: modal dialogs and message windows
};

// Drawn once on first use and kept for the program's lifetime.
const QImage& BackgroundImage(BackgroundPicture picture);

// The colours the windows take from the pictures, so that forms and panels always
// match the frames around them.
struct DialogColours {
    QColor margin;      // main window, side panels, most dialog forms
    QColor lightFace;   // the page panel of the main window
    QColor whiteFace;   // the text panel of the info window
    QColor contentFace; // content panels of modal dialogs, the about window
};

// Sampled from the pictures on first use.
const DialogColours& dialogColours();

// Command buttons on every dialog.
inline QColor ButtonColour()
{
    return QColor(205, 208, 226);
}

} // namespace lw
