// Windows and input: a top-level window keeps the outer rectangle it was given and its
// caption; presses and releases reach the window under the pointer, in its client
// coordinates, or the window holding the capture; a push button clicks on a release over it;
// a left press on a list box line is reported first and then selects the line.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "driver.h"
#include "platform/cp1251.h"

namespace kestrune::contract {
namespace {

using platform::MouseButton;
using platform::Point;
using Log = std::vector<std::string>;

// Checks windows and input on a fixed layout: one top-level window with a panel, a push button and
// a list box, built afresh for each test. The windows write their presses, releases and clicks as
// text into one shared log, with the window's name and its own client coordinates. A test turns
// client points into screen points, acts through the driver, and compares the log it takes with
// the exact lines expected. Presses close together in time and place would become double clicks,
// so tests let time pass between separate clicks.
class WindowsContract : public Contract {
protected:
    // Declared before its children, so it is destroyed after them.
    std::unique_ptr<platform::Window> main;
    std::unique_ptr<platform::Window> panel;     // client 0,0 238x40
    std::unique_ptr<platform::Button> button;    // client 10,60 40x20
    std::unique_ptr<platform::ListBox> list;     // client 0,100 238x150
    Log log;

    static std::string at(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
    // Presses, releases and clicks; moves and leaves come as the pointer travels and are left
    // out.
    platform::WindowEvents logging(const std::string& name) {
        platform::WindowEvents e;
        // The name is captured by copy because the handler outlives this call. A left press on the
        // panel at 5,6 is logged as "panel down 0 5,6".
        e.mouseDown = [this, name](MouseButton b, Point p) { log.push_back(name + " down " + std::to_string(int(b)) + " " + at(p)); };
        e.mouseUp = [this, name](MouseButton b, Point p) { log.push_back(name + " up " + std::to_string(int(b)) + " " + at(p)); };
        e.click = [this, name] { log.push_back(name + " click"); };
        return e;
    }
    // Hands over the log and leaves it empty, so a second call returns only what came since.
    Log take() { return std::exchange(log, {}); }
    Point on(const platform::Window& w, Point client) const { return w.clientToScreen(client); }

    void SetUp() override {
        platform::TopLevelParams params;
        params.outer = {100, 100, 244, 324};
        params.caption1251 = platform::win1251("Кестрюн");
        params.background = platform::rgb(166, 202, 240);
        main = os.windows().createTopLevel(params);
        panel = os.windows().createChild(*main, {.bounds = {0, 0, 238, 40}, .background = platform::rgb(139, 185, 235)});
        button = os.windows().createButton(*main, {.bounds = {10, 60, 40, 20}});
        platform::ListBoxParams box;
        box.bounds = {0, 100, 238, 150};
        box.background = platform::rgb(255, 255, 255);
        list = os.windows().createListBox(*main, box);
        main->setEvents(logging("main"));
        panel->setEvents(logging("panel"));
        button->setEvents(logging("button"));
        list->setEvents(logging("list"));
        main->setVisible(true);
        // Gives a real window time to appear and settle before any input is aimed at it.
        driver->pass(300);
    }
    // A quick second press at the same place would be a double click.
    void settle() { driver->pass(600); }
};

TEST_F(WindowsContract, ATopLevelWindowKeepsItsOuterRectangleAndCaption) {
    EXPECT_EQ(main->bounds(), (platform::Rect{100, 100, 244, 324}));
    EXPECT_TRUE(main->visible());
    const platform::Size client = main->clientSize();
    EXPECT_LT(client.width, 244);
    EXPECT_LT(client.height, 324 - 10) << "a caption bar above the client area";
    const Point origin = main->clientToScreen({0, 0});
    EXPECT_TRUE((platform::Rect{100, 100, 244, 324}).contains(origin));
    EXPECT_EQ(main->caption(), platform::win1251("Кестрюн"));
    main->setCaption("Kestrune");
    EXPECT_EQ(main->caption(), "Kestrune");

    EXPECT_EQ(panel->bounds(), (platform::Rect{0, 0, 238, 40}));
    // The panel sits at 0,0 of the main window's client area, so both origins are the same screen
    // point.
    EXPECT_EQ(on(*panel, {0, 0}), origin);
    panel->setBounds({5, 2, 100, 30});
    EXPECT_EQ(panel->bounds(), (platform::Rect{5, 2, 100, 30}));
    // A plain child has no frame, so its client area is as large as its bounds.
    EXPECT_EQ(panel->clientSize(), (platform::Size{100, 30}));
    main->setVisible(false);
    EXPECT_FALSE(main->visible());
}

TEST_F(WindowsContract, PressesReachTheWindowUnderThePointerInItsOwnCoordinates) {
    driver->click(on(*panel, {5, 6}));
    settle();
    driver->click(on(*panel, {30, 20}), MouseButton::Right);
    settle();
    const platform::Size client = main->clientSize();
    // Near the bottom edge, because the main window gets the press only where no child covers it;
    // the list box reaches down to y 250.
    driver->click(on(*main, {200, client.height - 5}));
    EXPECT_EQ(take(), (Log{"panel down 0 5,6", "panel up 0 5,6", "panel down 1 30,20", "panel up 1 30,20",
                           "main down 0 200," + std::to_string(client.height - 5),
                           "main up 0 200," + std::to_string(client.height - 5)}));
}

TEST_F(WindowsContract, TheCaptureHolderGetsTheReleaseAnywhere) {
    platform::WindowEvents e = logging("panel");
    // The logging handler is copied out before e.mouseDown is replaced, so the new handler can
    // still call it.
    auto down = e.mouseDown;
    e.mouseDown = [&, down](MouseButton b, Point p) {
        down(b, p);
        panel->captureMouse();
    };
    panel->setEvents(e);
    driver->mouseDown(on(*panel, {10, 10}), MouseButton::Left);
    // The panel is 40 high and the button covers y 60 to 80, so without the capture this release
    // would go to the button. The panel reports it in its own coordinates, outside its bounds.
    driver->mouseUp(on(*panel, {10, 70}), MouseButton::Left);   // over the button, below the panel
    panel->releaseMouse();
    EXPECT_EQ(take(), (Log{"panel down 0 10,10", "panel up 0 10,70"}));
}

TEST_F(WindowsContract, APushButtonClicksOnAReleaseOverIt) {
    driver->click(on(*button, {5, 5}));
    settle();
    driver->mouseDown(on(*button, {5, 5}), MouseButton::Left);
    EXPECT_TRUE(button->pressed());
    driver->mouseUp(on(*panel, {200, 20}), MouseButton::Left);   // released elsewhere: no click
    EXPECT_FALSE(button->pressed());
    Log got = take();
    // Only the clicks are counted: the first press and release give one, and the press released
    // over the panel must add none. Where the click stands among the other lines is left open.
    EXPECT_EQ(std::count(got.begin(), got.end(), "button click"), 1) << ::testing::PrintToString(got);
    EXPECT_EQ(got.front(), "button down 0 5,5");
}

TEST_F(WindowsContract, ALeftPressOnAListBoxLineIsReportedAndThenSelectsIt) {
    for (int i = 0; i < 3; ++i) list->addLine("line " + std::to_string(i));
    std::vector<int> selectedAtDown;
    platform::WindowEvents e = logging("list");
    auto down = e.mouseDown;
    e.mouseDown = [&, down](MouseButton b, Point p) {
        selectedAtDown.push_back(list->selectedIndex());
        down(b, p);
    };
    list->setEvents(e);
    driver->click(on(*list, {10, 4}), MouseButton::Right);
    EXPECT_EQ(list->selectedIndex(), -1) << "a right press selects nothing";
    settle();
    driver->click(on(*list, {10, 4}));
    EXPECT_EQ(list->selectedIndex(), 0);
    // Both presses read -1: the right one because nothing was selected yet, the left one because
    // the handler runs before the line is selected.
    EXPECT_EQ(selectedAtDown, (std::vector<int>{-1, -1}));
    EXPECT_EQ(take(), (Log{"list down 1 10,4", "list up 1 10,4", "list down 0 10,4", "list up 0 10,4"}));
}

TEST_F(WindowsContract, DoubleClicksOnlyForWindowsThatTakeThem) {
    auto taking = os.windows().createChild(*main, {.bounds = {100, 0, 30, 30}, .doubleClicks = true});
    platform::WindowEvents e = logging("taking");
    e.doubleClick = [this](MouseButton b, Point p) { log.push_back("taking double " + std::to_string(int(b)) + " " + at(p)); };
    taking->setEvents(e);
    // The new child overlaps the panel, which covers 0,0 to 238,40, so it is raised to be the one
    // under the pointer.
    taking->raiseToTop();
    driver->pass(100);
    driver->doubleClick(on(*taking, {1, 2}));
    settle();
    driver->doubleClick(on(*panel, {3, 4}));
    // For the window that takes double clicks, the second press is replaced by the double click
    // while both releases still come. The panel gets two ordinary presses instead.
    EXPECT_EQ(take(), (Log{"taking down 0 1,2", "taking up 0 1,2", "taking double 0 1,2", "taking up 0 1,2",
                           "panel down 0 3,4", "panel up 0 3,4", "panel down 0 3,4", "panel up 0 3,4"}));
}

TEST_F(WindowsContract, DropsReachTheRegisteredWindowWholeAndInOrder) {
    std::vector<std::string> items;
    // The first path is 9 + 280 + 4 = 293 characters, over the 260 of MAX_PATH, so a receiver with
    // a fixed buffer of that size would cut it.
    const std::vector<std::string> paths = {"Z:\\Music\\" + std::string(280, 'n') + ".mp3",   // past MAX_PATH
                                            "Z:\\Music\\Folder",
                                            // UTF-8, the process's code page under the manifest
                                            "Z:\\Müsic\\café.wav", "Z:\\Папка\\中文歌 😀.mp3"};
    const Point point = on(*panel, {20, 20});
    // The point is over the panel while the main window is the one registered below, so the drop
    // has to find its way up to the parent.
    EXPECT_FALSE(driver->dropFiles(point, paths)) << "a window that never registered takes no drop";
    auto registration = os.drops().registerWindow(*main, [&](const std::string& p) { items.push_back(p); });
    EXPECT_TRUE(driver->dropFiles(point, paths));
    EXPECT_EQ(items, paths);
    // Letting go of the registration ends it: the next drop is refused and the count of items
    // stays at four.
    registration.reset();
    EXPECT_FALSE(driver->dropFiles(point, {"Z:\\b.mp3"}));
    EXPECT_EQ(items.size(), paths.size());
}

}  // namespace
}  // namespace kestrune::contract
