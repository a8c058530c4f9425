#pragma once
// What a learner does with the windows, as operations of the forms layer.
// Each one delivers the platform's own input to the real control, so that a
// test acting through them exercises exactly what a learner's mouse does.

#include <string>
#include <string_view>

namespace forms {
class Form;
}

namespace forms::learner {

// A click on the circle of an option button.
void PickOption(Form& form, std::string_view optionName);
// A click in the middle of a command button.
void ClickCommand(Form& form, std::string_view commandName);
// The Tab key (Shift+Tab when backwards) on the window, which moves the
// focus to the next (previous) control that takes it, by tab index.
void PressTab(Form& form, bool backwards = false);
// The close button of the window's title bar.
void CloseFromTitleBar(Form& form);
// Arranges for the learner to read the next message box the runtime shows
// into *text and press its OK button.
void AcknowledgeNextMessage(std::string* text);
// Drags the window's title bar so that its client area starts at (x, y).
void MoveWindow(Form& form, int x, int y);
// Drags the window's border to give its client area this size in pixels.
void ResizeWindow(Form& form, int width, int height);

}  // namespace forms::learner
