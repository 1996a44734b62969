#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QObject;
class QWidget;

namespace lw {

// Where a window's frame goes so that it lies inside area: no larger than the area
// (a window that cannot shrink below minimum stays at its minimum) and moved the least
// distance that brings it inside. The frame is the window with its title bar and
// borders, the margins their widths.
QRect FitFrameInto(const QRect& frame, const QMargins& margins, const QSize& minimum,
                   const QRect& area);

// Moves and, where it must, shrinks a top-level window into the available area of its
// screen (the screen less task bars and panels). The window manager tells the frame's
// size only once the window is on screen; until then a usual title bar is assumed.
void FitToScreen(QWidget* window);

// Puts a top-level window, with its frame, in the middle of the available area of its
// screen and fits it there as FitToScreen does. Before the window manager has framed the
// window, a usual frame is assumed, so a window as tall as the screen keeps its title
// bar on it.
void CentreOnScreen(QWidget* window);

// Moves a window so that its frame, as known now, has its centre in the middle of the
// available area of its screen; its size stays.
void CentreFrameOnScreen(QWidget* window);

// Whether a window of this size, with a usual frame, fits the available area of the
// primary screen.
bool FitsScreen(const QSize& size);

// Every window the program shows from now on is fitted as it appears: dialogs, result
// and protocol windows laid out for a larger screen stay reachable on 1024 × 768 and
// 1280 × 720. Installed once on the application; later calls do nothing.
void KeepWindowsOnScreen();

} // namespace lw
