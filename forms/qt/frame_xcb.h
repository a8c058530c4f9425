#pragma once
// The frame that the X11 window manager will put round a top-level window,
// learned before the window is first mapped, so that the window can open
// centred as a whole, title bar included, with no correction after it
// appears. Qt reports a window's frame only once it is on the screen.

#include <QMargins>

class QWidget;

namespace forms::qt {

// Asks the window manager for the frame it will give the window, which must
// not have been shown yet, and waits briefly for the answer. No margins on
// other platforms than X11, without a window manager, or with one that
// cannot tell in advance.
QMargins ExpectedFrameMargins(QWidget& window);

}  // namespace forms::qt
