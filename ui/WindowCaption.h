#pragma once
// A window is never narrower than its caption needs, so that the window
// manager does not cut its title: the caption in the title font plus room for
// the frame's icon and buttons.

class QString;
class QWidget;

// The width the title bar needs for caption.
int CaptionWidth(const QString& caption);
// Widens the window (its fixed or least width too) to its caption's width,
// but not past a greatest width that is not also its least.
void FitCaption(QWidget& window);
// From now on every window of the program with a caption is fitted to it
// when it is shown and whenever its caption changes.
void KeepCaptionsFitted();
