// Keys and the focus: a key reaches the window with the focus, with its modifiers, and one that
// the window's callback takes is kept from the control; a left press gives a list box or a
// push button the focus, and a top-level window gives it back when it is activated again; a
// media key reaches the top-level window once, as the system's application command or, for
// a window that asked and holds them, as its hot key; given back, they reach the focus again.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "driver.h"

namespace kestrune::contract {
namespace {

namespace keys = platform::keys;
using platform::KeyPress;
using platform::MediaKey;
using platform::Point;
using Log = std::vector<std::string>;

class KeysContract : public Contract {
protected:
    std::unique_ptr<platform::Window> main;
    std::unique_ptr<platform::Button> button;    // client 10,10 40x20
    std::unique_ptr<platform::ListBox> list;     // client 0,40 238x150
    Log log;
    bool takeKeys = false;
    bool logCharacters = false;

    static std::string name(const KeyPress& k) {
        return std::to_string(k.virtualKey) + (k.shift ? " shift" : "") + (k.ctrl ? " ctrl" : "") + (k.alt ? " alt" : "");
    }
    platform::WindowEvents logging(const std::string& who) {
        platform::WindowEvents e;
        e.keyDown = [this, who](const KeyPress& k) {
            log.push_back(who + " key " + name(k));
            return takeKeys;
        };
        e.character = [this, who](char32_t c) {
            if (logCharacters) log.push_back(who + " character " + std::to_string(int(c)));
            return false;
        };
        e.mediaKey = [this, who](MediaKey m) { log.push_back(who + " media " + std::to_string(int(m))); };
        return e;
    }
    Log take() { return std::exchange(log, {}); }

    // With mediaHotKeys the window is made able to hold them, and holds them.
    void open(bool mediaHotKeys) {
        platform::TopLevelParams params;
        params.outer = {100, 100, 244, 324};
        params.caption1251 = "Keys";
        params.mediaHotKeys = mediaHotKeys;
        main = os.windows().createTopLevel(params);
        button = os.windows().createButton(*main, {.bounds = {10, 10, 40, 20}});
        platform::ListBoxParams box;
        box.bounds = {0, 40, 238, 150};
        list = os.windows().createListBox(*main, box);
        for (const char* line : {"one", "two", "three"}) list->addLine(line);
        main->setEvents(logging("main"));
        button->setEvents(logging("button"));
        list->setEvents(logging("list"));
        main->setVisible(true);
        if (mediaHotKeys) main->holdMediaHotKeys(true);
        driver->pass(300);
    }
};

TEST_F(KeysContract, AKeyReachesTheFocusedWindowAndOneItTakesIsKeptFromTheControl) {
    open(false);
    driver->click(list->clientToScreen({20, 5}));
    ASSERT_TRUE(list->hasFocus());
    EXPECT_FALSE(button->hasFocus());
    EXPECT_EQ(list->selectedIndex(), 0);
    take();

    driver->key(keys::kDown);
    EXPECT_EQ(take(), (Log{"list key 40"}));
    EXPECT_EQ(list->selectedIndex(), 1) << "a key left to the list box moves its selection";

    takeKeys = true;
    driver->key(keys::kDown);
    driver->key('O', {0, false, true, false});
    driver->key(keys::kF10, {0, true, false, false});
    EXPECT_EQ(take(), (Log{"list key 40", "list key 17 ctrl", "list key 79 ctrl", "list key 16 shift",
                           "list key 121 shift"}));
    EXPECT_EQ(list->selectedIndex(), 1) << "a key taken is not the list box's";

    button->setFocus();
    driver->pass(50);
    EXPECT_TRUE(button->hasFocus());
    EXPECT_FALSE(list->hasFocus());
    driver->key(keys::kTab);
    EXPECT_EQ(take(), (Log{"button key 9"}));
}

// A letter the key callback leaves comes as its character, which the list box does not use to
// search its lines (the system's would select "two" for a t); a taken key brings none.
TEST_F(KeysContract, ALetterLeftByTheKeyCallbackComesAsACharacterAndTheListBoxSearchesNothing) {
    open(false);
    logCharacters = true;
    driver->click(list->clientToScreen({20, 5}));
    ASSERT_TRUE(list->hasFocus());
    take();
    driver->key('T');
    driver->key('3');
    driver->key('T', {0, true, false, false});
    EXPECT_EQ(take(), (Log{"list key 84", "list character 116", "list key 51", "list character 51", "list key 16 shift",
                           "list key 84 shift", "list character 84"}));
    EXPECT_EQ(list->selectedIndex(), 0);
    takeKeys = true;
    driver->key('T');
    driver->key(keys::kSpace);
    EXPECT_EQ(take(), (Log{"list key 84", "list key 32"}));
    EXPECT_EQ(list->selectedIndex(), 0);
}

TEST_F(KeysContract, ALeftPressOnAButtonGivesItTheFocus) {
    open(false);
    list->setFocus();
    driver->pass(50);
    ASSERT_TRUE(list->hasFocus());
    driver->click(button->clientToScreen({20, 10}));
    EXPECT_TRUE(button->hasFocus());
}

TEST_F(KeysContract, AMediaKeyReachesTheTopLevelWindowOnce) {
    open(false);
    driver->click(list->clientToScreen({20, 5}));
    take();
    driver->key(keys::kMediaNext);
    driver->key(keys::kMediaPlayPause);
    Log seen = take();
    // The focused window may see the key itself first (Windows sends it, Wine with its command).
    std::erase_if(seen, [](const std::string& line) { return line.rfind("list key", 0) == 0; });
    EXPECT_EQ(seen, (Log{"main media 2", "main media 0"}));
}

TEST_F(KeysContract, AWindowWithTheMediaHotKeysGetsThemAndTheFocusDoesNot) {
    open(true);
    driver->click(list->clientToScreen({20, 5}));
    take();
    driver->key(keys::kMediaStop);
    driver->key(keys::kMediaPrevious);
    EXPECT_EQ(take(), (Log{"main media 1", "main media 3"}));
}

TEST_F(KeysContract, MediaHotKeysReachTheWindowWhileAnotherWindowHasTheFocus) {
    open(true);
    platform::TopLevelParams params;
    params.outer = {400, 100, 200, 200};
    params.caption1251 = "Other";
    auto other = os.windows().createTopLevel(params);
    other->setEvents(logging("other"));
    other->setVisible(true);
    driver->pass(300);
    driver->click(other->clientToScreen({50, 50}));
    ASSERT_TRUE(other->hasFocus());
    take();
    driver->key(keys::kMediaNext);
    EXPECT_EQ(take(), (Log{"main media 2"}));

    main->holdMediaHotKeys(false);
    driver->key(keys::kMediaNext);
    Log seen = take();
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), "main media 2") == seen.end()) << "given back, the key is the focus's";
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), "other media 2") != seen.end());
    main->holdMediaHotKeys(true);
    driver->key(keys::kMediaNext);
    EXPECT_EQ(take(), (Log{"main media 2"})) << "held again";
}

TEST_F(KeysContract, TheFocusComesBackToTheChildThatHadItWhenTheWindowIsActivatedAgain) {
    open(false);
    button->setFocus();
    driver->pass(50);
    platform::TopLevelParams params;
    params.outer = {400, 100, 200, 200};
    params.caption1251 = "Other";
    auto other = os.windows().createTopLevel(params);
    other->setVisible(true);
    driver->pass(300);
    driver->click(other->clientToScreen({50, 50}));
    ASSERT_FALSE(button->hasFocus());
    driver->click(main->clientToScreen({200, 20}));   // the bare client area
    EXPECT_TRUE(button->hasFocus());
}

}  // namespace
}  // namespace kestrune::contract
