// The list box control: lines keep their order and bytes; adding never changes the selection;
// selecting -1 removes the selection and any other index out of range leaves it as it is (the
// control refuses it); a left press on a line selects it, after the press is reported.
#include <string>
#include <vector>

#include "driver.h"

namespace kestrune::contract {
namespace {

class ListBoxContract : public Contract {
protected:
    std::unique_ptr<platform::Window> form;
    std::unique_ptr<platform::ListBox> list;

    void SetUp() override {
        platform::TopLevelParams params;
        params.outer = {20, 105, 244, 324};
        params.caption1251 = "Contract";
        form = os.windows().createTopLevel(params);
        platform::ListBoxParams box;
        box.bounds = {0, 0, 238, 200};
        box.background = platform::rgb(255, 255, 255);
        list = os.windows().createListBox(*form, box);
    }
    void addLines(int n) {
        for (int i = 0; i < n; ++i) list->addLine("line " + std::to_string(i));
    }
};

TEST_F(ListBoxContract, LinesKeepTheirOrderAndBytes) {
    // UTF-8, the process's code page under the manifest: any script goes through.
    const std::vector<std::string> lines = {"zeta", "Alpha", "", "café Àÿ", "Кириллица 中文歌 😀", "alpha"};
    for (const auto& line : lines) list->addLine(line);
    ASSERT_EQ(list->count(), int(lines.size()));
    for (int i = 0; i < list->count(); ++i) EXPECT_EQ(list->lineText(i), lines[std::size_t(i)]) << i;
    EXPECT_EQ(list->lineText(-1), "");
    EXPECT_EQ(list->lineText(list->count()), "");
    list->clear();
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(list->lineText(0), "");
}

// A line has no limit on its length. Under Wine, reading a line of 570 characters or more
// through the A messages smashed the stack (a fixed buffer in user32's conversion).
TEST_F(ListBoxContract, LongLinesComeBackWhole) {
    const int lengths[] = {259, 260, 1000, 32767, 100000};
    for (int length : lengths) {
        std::string line(std::size_t(length), 'a');
        line.back() = 'z';
        list->addLine(line);
    }
    list->addLine("short");
    ASSERT_EQ(list->count(), 6);
    for (int i = 0; i < 5; ++i) {
        list->selectLine(i);
        ASSERT_EQ(list->selectedIndex(), i);
        const std::string text = list->lineText(i);
        EXPECT_EQ(text.size(), std::size_t(lengths[i]));
        EXPECT_EQ(text.find_first_not_of('a'), std::size_t(lengths[i] - 1)) << lengths[i];
    }
    EXPECT_EQ(list->lineText(5), "short");
}

TEST_F(ListBoxContract, SelectionRules) {
    addLines(5);
    EXPECT_EQ(list->selectedIndex(), -1) << "adding selects nothing";
    struct Step {
        int select;
        int expected;
    };
    // From the previous step's state.
    const Step steps[] = {{4, 4}, {5, 4}, {1, 1}, {-1, -1}, {0, 0}, {-7, 0}, {100, 0}, {2, 2}};
    for (const Step& s : steps) {
        list->selectLine(s.select);
        EXPECT_EQ(list->selectedIndex(), s.expected) << "select " << s.select;
    }
    list->addLine("more");
    EXPECT_EQ(list->selectedIndex(), 2) << "adding keeps the selection";
    list->clear();
    EXPECT_EQ(list->selectedIndex(), -1);
    list->selectLine(0);
    EXPECT_EQ(list->selectedIndex(), -1) << "an empty list has nothing to select";
}

// A line inserted goes where it is asked; the selected line stays the selected one, wherever
// the insert puts it.
TEST_F(ListBoxContract, AnInsertedLineKeepsTheSelectedLineSelected) {
    addLines(4);
    list->selectLine(2);
    struct Step {
        int at;
        const char* text;
        int selected;   // the selected line after it
    };
    const Step steps[] = {{3, "after", 2}, {0, "first", 3}, {3, "before", 4}, {7, "last", 4}, {9, "far", 4}, {-1, "no", 4}};
    for (const Step& s : steps) {
        list->insertLine(s.at, s.text);
        EXPECT_EQ(list->selectedIndex(), s.selected) << s.text;
    }
    const std::vector<std::string> expected = {"first", "line 0", "line 1", "before", "line 2", "after", "line 3", "last"};
    ASSERT_EQ(list->count(), int(expected.size()));
    for (int i = 0; i < list->count(); ++i) EXPECT_EQ(list->lineText(i), expected[std::size_t(i)]) << i;
}

// A left press held and moved takes the selection along to the line under the pointer; held
// below the list box, it goes past the last line shown and the lines scroll; the release lets
// the mouse go, so a later move selects nothing. The element that moves a dragged line relies
// on each of these.
TEST_F(ListBoxContract, AHeldLeftPressTakesTheSelectionAlongAndScrollsPastTheEdge) {
    addLines(60);
    form->setVisible(true);
    driver->pass(300);
    const int h = list->lineArea(0).height;
    ASSERT_GT(h, 0);
    const int client = list->clientSize().height;
    const int shown = client / h;
    const auto at = [&](int line) { return list->clientToScreen({20, list->lineArea(line).top + h / 2}); };
    driver->mouseDown(at(1), platform::MouseButton::Left);
    driver->pass(50);
    EXPECT_EQ(list->selectedIndex(), 1);
    driver->mouseMove(at(3));
    driver->pass(50);
    EXPECT_EQ(list->selectedIndex(), 3) << "the selection follows the held pointer";
    driver->mouseMove(list->clientToScreen({20, client + 8}));
    driver->pass(300);
    const int selected = list->selectedIndex();
    EXPECT_GE(selected, shown) << "past the last line shown";
    EXPECT_LT(list->lineArea(0).top, 0) << "the lines scrolled";
    const platform::Rect area = list->lineArea(selected);
    EXPECT_GE(area.top, 0);
    EXPECT_LT(area.top, client) << "the selected line shows (Wine: the last one, partly)";
    driver->mouseUp(list->clientToScreen({20, client + 8}), platform::MouseButton::Left);
    driver->pass(100);
    const int released = list->selectedIndex();
    driver->mouseMove(at(released - 2));
    driver->pass(100);
    EXPECT_EQ(list->selectedIndex(), released) << "the release let the mouse go";
}

}  // namespace
}  // namespace kestrune::contract
