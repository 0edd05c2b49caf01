#include "app/main_form.h"

#include "app/move_window.h"
#include "elements/init_list.h"

namespace kestrune::app {

THIMainForm::THIMainForm(platform::Platform& platform) : THIWin(platform, nullptr) {
    elements::appendInitStep([this] { elements::fire(onStart); });
}

THIMainForm::~THIMainForm() {
    if (window()) platform().application().postQuit();
}

std::unique_ptr<platform::Window> THIMainForm::createWindow(platform::Window*) {
    platform::TopLevelParams params;
    params.outer = settingsBounds();
    params.caption1251 = caption;
    params.iconResource = icon;
    params.background = backgroundRgb();
    params.font = font.params();
    params.systemMenu = systemMenu;
    params.minimizeBox = minimizeBox;
    params.maximizeBox = maximizeBox;
    params.resizable = resizable;
    params.taskbarEntry = taskbarEntry;
    params.topmost = stayOnTop;
    params.toolWindow = toolWindow;
    return platform().windows().createTopLevel(params);
}

platform::WindowEvents THIMainForm::makeEvents() {
    platform::WindowEvents events = THIWin::makeEvents();
    events.closeQuery = [] { return true; };
    events.closed = [this] { accepted(); };
    return events;
}

void THIMainForm::show() {
    if (window()) window()->setVisible(visible);
}

void THIMainForm::accepted() {
    elements::fire(onClose);
    elements::setDeliveryEnabled(false);
    platform().application().postQuit();
}

void THIMainForm::mouseDown(platform::MouseButton button, platform::Point at) {
    THIWin::mouseDown(button, at);
    if (dragByClientArea && button == platform::MouseButton::Left && window()) {
        platform().windows().releaseCapture();
        platform().windows().sendSystemCommand(window()->handle(), kMoveByCaption);
    }
}

}  // namespace kestrune::app
