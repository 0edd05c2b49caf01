// THIMainForm: the program's top-level window, a window element over THIWin.
//
// Construction appends the form's start step to the init list (the main form container makes
// this element first, so the step is the list's first entry); the step raises onStart with no
// value. init() creates the window hidden, with every setting applied; show() makes it visible
// according to the visible setting. The window's bounds are its outer rectangle in screen
// pixels, frame and caption included.
//
// Close: a close is always allowed. When the window has accepted it, the form raises onClose,
// switches event delivery off and posts the quit message, so the message loop ends with
// nothing more reaching the network.
//
// Keys: shown, the form gives the focus to the first focusable element (the list view). Tab
// and Shift+Tab move it to the next and previous focusable element in screen order (top to
// bottom, then left to right), round the end; every other key that reaches the form, and each
// media key, goes to `keyboard`. With mediaHotKeys the window takes the media keys also while
// another program has the focus, where the system lets it, from a doHoldMediaKeys of a value
// other than 0 to one of 0: while a track plays or is paused, so that an idle player leaves
// them to other programs.
//
// The form's window is the program's: when the form goes, taking its window with it, it posts
// the quit message too, so the loop never runs on without a main window.
#ifndef KESTRUNE_APP_MAIN_FORM_H
#define KESTRUNE_APP_MAIN_FORM_H

#include <string>

#include "app/keyboard.h"
#include "elements/win.h"

namespace kestrune::app {

class THIMainForm : public elements::THIWin {
public:
    const char* kind() const override { return "THIMainForm"; }
    explicit THIMainForm(platform::Platform& platform);
    ~THIMainForm() override;

    std::string caption;        // Windows-1251 bytes; also the taskbar entry's text
    std::string icon;           // icon group resource; empty or missing gives no icon
    bool systemMenu = true;
    bool minimizeBox = true;
    bool maximizeBox = true;
    bool resizable = true;
    bool taskbarEntry = true;
    bool stayOnTop = false;
    bool toolWindow = false;
    bool dragByClientArea = false;
    bool mediaHotKeys = false;
    THIKeyboard* keyboard = nullptr;

    elements::EventLink onStart;
    elements::EventLink onClose;

    void show();
    void doHoldMediaKeys(elements::TData& value, std::uint16_t index);
    bool keyDown(const platform::KeyPress& key, elements::THIWin& origin) override;

protected:
    std::unique_ptr<platform::Window> createWindow(platform::Window* parentWindow) override;
    platform::WindowEvents makeEvents() override;
    void mouseDown(platform::MouseButton button, platform::Point at) override;

private:
    void accepted();
    void moveFocus(elements::THIWin& from, bool backwards);
};

}  // namespace kestrune::app

#endif
