// Containers, faces, hosts and the init list.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

#include "elements/container.h"
#include "elements/init_list.h"
#include "platform/resources.h"
#include "recorder.h"

namespace kestrune::elements {
namespace {

using testing::Call;
using testing::Recorder;
using testing::Source;

// Checks how a host builds its container through the init list, and the order in which containers
// free their elements. Setting a creator on a host queues a build step; running the list calls the
// creator, which returns the container and hands its face back through a reference. From then on
// the host passes work and variable reads inward through the face's link lists, and the face
// passes events out to the host's joined outputs. The init list is shared state, so tests discard
// leftover steps. This class supplies the point names from a map.
class ListResources : public platform::Resources {
public:
    // The transparent comparator std::less<> lets find take a string_view without first building a
    // std::string.
    std::map<std::string, std::string, std::less<>> lists;
    std::optional<platform::Bitmap> loadBitmap(std::string_view) override { return std::nullopt; }
    bool hasIconGroup(std::string_view) override { return false; }
    std::string loadStringList(std::string_view name) override {
        // An unknown name gives an empty text, which splits into no lines at all, so a missing
        // list means no points.
        auto it = lists.find(name);
        return it == lists.end() ? std::string() : it->second;
    }
};

// A line end closes a line instead of opening another: "a\r\nb\r\n" gives two lines, and a lone
// "\r\n" gives one empty line. The pair counts as one break, while a single "\r" or "\n" also
// breaks.
TEST(StringLists, SplitIntoLines) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\nb\rc", {"a", "b", "c"}},
        {"-\r\nx", {"-", "x"}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitStringList(c.text), c.lines) << c.text;
}

// A nested container as the generated ones are: a face, an inner element per point.
class Inner : public Container {
public:
    // The face is a member of the container, so the pointer handed out through faceOut is good
    // only as long as this object lives.
    Inner(THIMultiElementEx& host, THIEditMultiEx*& faceOut, platform::Resources& resources,
          std::vector<Call>& log)
        : worker(log, "inner work") {
        // The names must be set before the links: the two work names give workTargets its two
        // entries, which makes index 1 valid below. Entry 0 stays unlinked on purpose, for the
        // test of a call without a target.
        face.setNameLists(resources, "Work", "Events", "Vars", "");
        face.workTargets[1] = worker.link();
        face.variableSources[0] = held.link();
        held.value = TData("held");
        faceOut = &face;
        (void)host;
    }
    THIEditMultiEx face;
    Recorder worker;
    Source held;
};

class Hosts : public ::testing::Test {
protected:
    // Both the delivery switch and the init list outlive a single test, so each test starts with
    // delivery on and no queued steps.
    void SetUp() override {
        setDeliveryEnabled(true);
        discardInitList();
        resources.lists["Work"] = "w0\r\nw1";
        resources.lists["Events"] = "e0\r\ne1";
        resources.lists["Vars"] = "v0";
    }
    void TearDown() override { discardInitList(); }

    // The creator runs only when the list does, and it captures the fixture, so the lists and the
    // log must still exist then.
    void install(THIMultiElementEx& host) {
        host.setCreator([this](THIMultiElementEx& h, THIEditMultiEx*& face) {
            auto inner = std::make_unique<Inner>(h, face, resources, log);
            // The fixture keeps a plain pointer for looking inside; ownership goes to the host
            // with the returned unique_ptr, so the pointer must not be used after the host is
            // gone.
            this->inner = inner.get();
            return inner;
        });
    }

    ListResources resources;
    std::vector<Call> log;
    Inner* inner = nullptr;
};

TEST_F(Hosts, FaceReadsItsPointNamesFromTheLists) {
    THIMultiElementEx host;
    install(host);
    runInitList();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->face.workPoints(), (std::vector<std::string>{"w0", "w1"}));
    EXPECT_EQ(inner->face.eventPoints(), (std::vector<std::string>{"e0", "e1"}));
    EXPECT_EQ(inner->face.variablePoints(), (std::vector<std::string>{"v0"}));
    EXPECT_TRUE(inner->face.dataPoints().empty());
    EXPECT_EQ(inner->face.workTargets.size(), 2u);
    EXPECT_EQ(inner->face.variableSources.size(), 1u);
}

TEST_F(Hosts, BeforeTheContainerExistsCallsAreDroppedAndReadsAreEmpty) {
    THIMultiElementEx host;
    install(host);
    EXPECT_FALSE(host.built());

    TData value(5);
    host.doWork(value, 1);
    // Starting from a non-empty value shows that the read clears its output instead of leaving it
    // untouched.
    TData out("stale");
    host.getVar(out, 0);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(inner, nullptr);

    runInitList();
    EXPECT_TRUE(host.built());
    EXPECT_TRUE(log.empty()) << "the early call must not be replayed";
}

// Work 1 goes host, face, worker, while event 1 goes the other way, from the face to the recorder
// joined at host output 1. Output 1 is joined before the build and must still be linked after it.
TEST_F(Hosts, AfterBuildPointsReachTheInside) {
    THIMultiElementEx host;
    Recorder outside(log, "outside");
    host.joinEvent({1}, outside.link());
    install(host);
    runInitList();

    TData work(5);
    host.doWork(work, 1);
    TData unjoined(6);
    host.doWork(unjoined, 0);   // entry 0 has no target
    host.doWork(unjoined, 9);   // past the list
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].who, "inner work");
    EXPECT_EQ(log[0].value, TData(5));

    TData event(2.5);
    fire(eventLink<&THIEditMultiEx::doEvent>(inner->face, 1), event);
    fire(eventLink<&THIEditMultiEx::doEvent>(inner->face, 0), TData(1));   // host output 0 unjoined
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].who, "outside");
    EXPECT_EQ(log[1].value, TData(2.5));

    TData out;
    host.getVar(out, 0);
    EXPECT_EQ(out, TData("held"));
    // The output still holds "held" from the read before, so an index past the single variable
    // must empty it.
    host.getVar(out, 3);
    EXPECT_TRUE(out.isEmpty());
}

// Calling build by hand after the list has run must not call the creator a second time, since that
// would replace a container others may already point into. A creator may also leave the face null.
TEST_F(Hosts, BuildsOneInstanceOnly) {
    THIMultiElementEx host;
    int builds = 0;
    host.setCreator([&](THIMultiElementEx&, THIEditMultiEx*& face) {
        ++builds;
        face = nullptr;
        return std::make_unique<Container>();
    });
    runInitList();
    host.build();
    EXPECT_EQ(builds, 1);
}

// The outer container's constructor sets the creator of its own nested host, which the init
// list then builds in the same run, right after the outer one.
class Outer : public Container {
public:
    Outer(std::vector<std::string>& order) {
        order.push_back("outer");
        // Setting the creator here, while the outer build step is running, appends the nested
        // build to the end of the same list.
        nested.setCreator([&order](THIMultiElementEx&, THIEditMultiEx*& face) {
            order.push_back("nested");
            face = nullptr;
            return std::make_unique<Container>();
        });
    }
    THIMultiElementEx nested;
};

TEST_F(Hosts, NestedHostsBuildRightAfterTheirContainer) {
    std::vector<std::string> order;
    THIMultiElementEx first, second;
    first.setCreator([&](THIMultiElementEx&, THIEditMultiEx*& face) {
        face = nullptr;
        return std::make_unique<Outer>(order);
    });
    second.setCreator([&](THIMultiElementEx&, THIEditMultiEx*& face) {
        order.push_back("second");
        face = nullptr;
        return std::make_unique<Container>();
    });
    runInitList();
    // The list starts as first, second. Building first appends the nested step behind second, so
    // second is built before nested.
    EXPECT_EQ(order, (std::vector<std::string>{"outer", "second", "nested"}));
}

// The queued step outlives its host, so it must notice that the host is gone and not call the
// creator; inner staying null shows this.
TEST_F(Hosts, HostFreedBeforeTheListRunsIsSkipped) {
    {
        THIMultiElementEx host;
        install(host);
    }
    runInitList();
    EXPECT_EQ(inner, nullptr);
}

// Notes its name in a shared list when it is freed.
class Noted : public Element {
public:
    // Only a reference to the list is kept, so the list must be declared before, and outlive,
    // whatever owns these elements.
    Noted(std::vector<std::string>& freed, std::string name) : freed_(freed), name_(std::move(name)) {}
    ~Noted() override { freed_.push_back(name_); }

private:
    std::vector<std::string>& freed_;
    std::string name_;
};

// Made in declaration order; the window, made first, freed last.
class Ordered : public Container {
public:
    // The freedLast tag takes the window out of the normal order. The arguments after the member's
    // name go on to the Noted constructor.
    explicit Ordered(std::vector<std::string>& freed)
        : window(freedLast, members, "window", freed, "window"), face(members, "face", freed, "face"), first(members, "first", freed, "first"),
          second(members, "second", freed, "second") {}
    Member<Noted> window, face, first, second;
};

// Plain members would be destroyed in reverse, as second, first, face, window; here the three
// untagged ones go in creation order and the window follows.
TEST(Members, FreeTheElementsInCreationOrderAndTheOneFreedLastAfterThem) {
    std::vector<std::string> freed;
    { Ordered container(freed); }
    EXPECT_EQ(freed, (std::vector<std::string>{"face", "first", "second", "window"}));

    freed.clear();
    {
        // C++ destroys b, then a, then members, yet "a" is noted first, so the order comes from
        // the Members registry and not from the scope.
        Members members;
        Member<Noted> a(members, "a", freed, "a");
        Member<Noted> b(members, "b", freed, "b");
    }
    EXPECT_EQ(freed, (std::vector<std::string>{"a", "b"})) << "not the reverse, as plain members would go";
}

TEST(Members, APartBuiltOnItsOwnFreesItsElementsWhenItGoes) {
    // A part has no registry of its own and takes one as its first constructor argument;
    // Standalone supplies it and passes the remaining arguments along.
    struct Part {
        Part(Members& members, std::vector<std::string>& freed) : one(members, "one", freed, "one"), two(members, "two", freed, "two") {}
        Member<Noted> one, two;
    };
    std::vector<std::string> freed;
    { Standalone<Part> part(freed); }
    EXPECT_EQ(freed, (std::vector<std::string>{"one", "two"}));
}

// Appending always goes to the end: step 1 queues 3 behind the waiting 2, and 3 then queues 4,
// giving 1, 2, 3, 4 in one run. The runner must therefore cope with the list growing under it.
TEST(InitList, RunsInOrderIncludingStepsAppendedWhileRunning) {
    discardInitList();
    std::vector<int> order;
    appendInitStep([&] {
        order.push_back(1);
        appendInitStep([&] {
            order.push_back(3);
            appendInitStep([&] { order.push_back(4); });
        });
    });
    appendInitStep([&] { order.push_back(2); });
    runInitList();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));

    runInitList();   // the list was discarded after its run
    EXPECT_EQ(order.size(), 4u);
}

// The step captures a local by reference, so one left queued past the end of the test would write
// to a dead variable; discarding must really remove it.
TEST(InitList, DiscardDropsStepsUnrun) {
    bool ran = false;
    appendInitStep([&] { ran = true; });
    discardInitList();
    runInitList();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace kestrune::elements
