#pragma once

#include "common/backgroundpictures.h"

#include <QColor>

class QWidget;

namespace lw {

// Gives a window the program's common look: a framed background stretched from the
// picture behind all its controls (kept fitted when the window is resized) and the
// button colour with the normal arrow cursor on its command buttons. Calling it again,
// as every activation does, only refreshes the buttons and may switch the picture.
void ApplyDialogLook(QWidget* dialog, BackgroundPicture picture = BackgroundPicture::BackTeileImg4);

// The background widget ApplyDialogLook put behind the controls; null before.
QWidget* DialogBackground(QWidget* dialog);

// A plain panel colour (forms, content panels) that the panel fills itself with.
void SetPanelColour(QWidget* panel, const QColor& colour);

} // namespace lw
