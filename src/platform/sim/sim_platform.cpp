/*
 * Backs the whole simulated platform with one private set of model objects and forwards nearly
 * every call to one of them. The services handed to the program and the calls a test makes reach
 * the same objects, so an injected click, file or answer shows up in what the program sees, and
 * what the program does can be read back. The models are wired to one another: media, dialogs and
 * menus share the clock, and media and dialogs share the files, while menus, drops and hand-overs
 * work on the screen. Beyond forwarding, the code here turns typed keys into key and character
 * events, sends pending hand-overs before the clock moves, and reads the tie order from the
 * environment.
 */
#include "platform/sim/sim_platform.h"

#include <utility>

#include <cstdlib>

#include "platform/sim/sim_application.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_code_pages.h"
#include "platform/sim/sim_dialogs.h"
#include "platform/sim/sim_drops.h"
#include "platform/sim/sim_files.h"
#include "platform/sim/sim_handovers.h"
#include "platform/utf8.h"
#include "platform/sim/sim_media.h"
#include "platform/sim/sim_menus.h"
#include "platform/sim/sim_output_level.h"
#include "platform/sim/sim_resources.h"
#include "platform/sim/sim_screen.h"

namespace kestrune::platform::sim {

struct SimPlatform::State {
    // `platform` arrives while its `state_` is still being made, so nothing built here may call
    // back through it for a service; the reference can only be used once the SimPlatform
    // constructor has finished initialising `state_`.
    State(SimPlatform& platform, ResourceTable resourceTable, std::vector<std::string> arguments)
        : resources(resourceTable),
          screen(resources),
          media(clock, files),
          outputLevel(media),
          dialogs(clock, files),
          menus(screen, clock),
          drops(screen),
          application(platform, std::move(arguments)),
          handovers(screen, codePages) {}

    // Members are built in the order declared here, whatever the initializer list says, and
    // destroyed in reverse. Each model that is given another must therefore stand below it: the
    // screen below the resources, media below clock and files, the output level below media,
    // hand-overs below screen and code pages.
    SimClock clock;
    SimResources resources;
    SimScreen screen;
    SimFiles files;
    SimMedia media;
    SimOutputLevel outputLevel;
    SimDialogs dialogs;
    SimMenus menus;
    SimDrops drops;
    SimApplication application;
    SimCodePages codePages;
    SimHandovers handovers;
    Chance chance{kDefaultChanceSeed};
};

SimPlatform::SimPlatform(ResourceTable resources, std::vector<std::string> arguments)
    : state_(std::make_unique<State>(*this, resources, std::move(arguments))) {
    // getenv gives null for an unset variable, so the pointer is tested before a string_view is
    // made from it. Only the exact text "reversed" turns the reverse order on; with any other
    // value this call sets the normal order. A later setReversedTies() from a test overrides it.
    const char* ticks = std::getenv("KESTRUNE_SIM_TICKS");
    setReversedTies(ticks && std::string_view(ticks) == "reversed");
}
// Defined here because the header only declares State, and unique_ptr needs the complete type to
// delete it.
SimPlatform::~SimPlatform() = default;

// These accessors give references into `state_`: the same object on every call, valid only while
// this SimPlatform lives.
Application& SimPlatform::application() { return state_->application; }
WindowSystem& SimPlatform::windows() { return state_->screen; }
TimerService& SimPlatform::timers() { return state_->clock; }
Media& SimPlatform::media() { return state_->media; }
OutputLevel& SimPlatform::outputLevel() { return state_->outputLevel; }
FileSystem& SimPlatform::files() { return state_->files; }
Dialogs& SimPlatform::dialogs() { return state_->dialogs; }
Menus& SimPlatform::menus() { return state_->menus; }
DropTargets& SimPlatform::drops() { return state_->drops; }
Handovers& SimPlatform::handovers() { return state_->handovers; }
Resources& SimPlatform::resources() { return state_->resources; }
CodePages& SimPlatform::codePages() { return state_->codePages; }
Chance& SimPlatform::chance() { return state_->chance; }
// Reseeds the one Chance object in place, so code that already holds the reference from chance()
// draws from the new seed too.
void SimPlatform::setChanceSeed(std::uint64_t seed) { state_->chance.seed(seed); }
void SimPlatform::setLegacyCodePage(unsigned page) { state_->codePages.setLegacyCodePage(page); }
void SimPlatform::setManifestHonoured(bool honoured) { state_->codePages.setManifestHonoured(honoured); }

void SimPlatform::advance(int ms) {
    // Hand-overs go first, at the time before the move, so their effects are in place when the
    // first tick of this advance runs. advance(0) makes this call as well.
    state_->handovers.deliverPending();
    state_->clock.advance(ms);
}
std::int64_t SimPlatform::now() const { return state_->clock.now(); }
int SimPlatform::runningTimers() const { return state_->clock.runningTimers(); }
void SimPlatform::setReversedTies(bool reversed) { state_->clock.setReversedTies(reversed); }

void SimPlatform::joinSession(SimPlatform& running) { state_->handovers.joinSession(running.state_->handovers); }
bool SimPlatform::sendHandoverMessage(std::uint32_t tag, const std::string& body) {
    return state_->handovers.receive(tag, body);
}
void SimPlatform::setHandoversAnswered(bool answered) { state_->handovers.setAnswering(answered); }
void SimPlatform::setStartWait(std::function<void()> meanwhile) { state_->handovers.setStartWait(std::move(meanwhile)); }
bool SimPlatform::holdsStart() const { return state_->handovers.holdsStart(); }
bool SimPlatform::startHeld() const { return state_->handovers.startHeld(); }
void SimPlatform::setCurrentFolder(const std::string& folder) { state_->files.setCurrentFolder(folder); }

void SimPlatform::setLoopDriver(std::function<void(SimPlatform&)> driver) {
    state_->application.setLoopDriver(std::move(driver));
}
bool SimPlatform::quitPosted() const { return state_->application.quitPosted(); }
const std::vector<MessageBoxRecord>& SimPlatform::messageBoxes() const {
    return state_->application.messageBoxes();
}

std::vector<NativeHandle> SimPlatform::topLevels() const { return state_->screen.topLevels(); }
// Captions are compared byte for byte as Windows-1251, so a non-ASCII caption written in UTF-8
// does not match. The walk runs from the top of the z-order, so of two windows with the same
// caption the upper one is returned.
std::optional<NativeHandle> SimPlatform::findTopLevel(std::string_view caption1251) const {
    for (NativeHandle h : state_->screen.topLevels())
        if (const WindowNode* n = state_->screen.node(h); n && n->caption == caption1251) return h;
    return std::nullopt;
}
NativeHandle SimPlatform::windowAt(Point screen) const { return state_->screen.windowAt(screen); }
bool SimPlatform::exists(NativeHandle handle) const { return state_->screen.node(handle) != nullptr; }
WindowInfo SimPlatform::info(NativeHandle handle) const { return state_->screen.info(handle); }
ListBoxInfo SimPlatform::listBox(NativeHandle handle) const { return state_->screen.listBoxInfo(handle); }
std::string SimPlatform::listBoxHint(NativeHandle handle, int line) const {
    return state_->screen.listBoxHint(handle, line);
}
NativeHandle SimPlatform::captureWindow() const { return state_->screen.capture(); }
std::optional<Rect> SimPlatform::pointerConfinement() const { return state_->screen.confinement(); }
Point SimPlatform::cursor() const { return state_->screen.cursorPos(); }
bool SimPlatform::moving() const { return state_->screen.moving(); }
// An unknown handle answers false here, where info() throws.
bool SimPlatform::buttonPressed(NativeHandle button) const {
    const WindowNode* n = state_->screen.node(button);
    return n && n->pressed;
}
NativeHandle SimPlatform::foreground() const { return state_->screen.foreground(); }
const std::vector<SystemCommandRecord>& SimPlatform::systemCommands() const {
    return state_->screen.systemCommands();
}

const std::vector<NativeHandle>& SimPlatform::destroyedWindows() const { return state_->screen.destroyedWindows(); }

void SimPlatform::mouseMove(Point screen) { state_->screen.mouseMove(screen); }
void SimPlatform::mouseDown(Point screen, MouseButton button) { state_->screen.mouseDown(screen, button); }
void SimPlatform::mouseUp(Point screen, MouseButton button) { state_->screen.mouseUp(screen, button); }
void SimPlatform::doubleClick(Point screen, MouseButton button) { state_->screen.doubleClick(screen, button); }
void SimPlatform::click(Point screen, MouseButton button) {
    state_->screen.mouseDown(screen, button);
    // The release is an event of its own, sent after the callbacks of the press have run, so a
    // press that moves the capture or changes the windows affects where the release lands.
    state_->screen.mouseUp(screen, button);
}
bool SimPlatform::closeWindow(NativeHandle topLevel) { return state_->screen.closeWindow(topLevel); }
bool SimPlatform::dropFiles(Point screen, const std::vector<std::string>& paths) {
    return state_->drops.drop(screen, paths);
}
void SimPlatform::keyDown(NativeHandle window, int virtualKey, KeyPress modifiers) {
    // The argument replaces any key code already in `modifiers`; only the flags of that struct
    // count. No press of the modifier keys themselves is made here, and whether the window took
    // the key is not reported.
    modifiers.virtualKey = virtualKey;
    state_->screen.keyDown(window, modifiers);
}
void SimPlatform::pressKey(int virtualKey, KeyPress modifiers) {
    // The focus is read once. The modifier presses, the key, its character and its release all go
    // to this window, even if a callback moves the focus in between.
    const NativeHandle target = state_->screen.focus();
    // The modifiers are keys of their own, pressed first: Shift, Ctrl, Alt.
    KeyPress held;
    const std::pair<bool KeyPress::*, int> modifierKeys[] = {
        {&KeyPress::shift, 0x10}, {&KeyPress::ctrl, 0x11}, {&KeyPress::alt, 0x12}};
    for (const auto& [flag, key] : modifierKeys) {
        if (!(modifiers.*flag)) continue;
        // The flag is set before the key is sent, so each modifier's own press already reports
        // itself as held, along with those before it. For Shift+Ctrl+S the window gets 0x10 with
        // shift, 0x11 with shift and ctrl, then S with both.
        held.*flag = true;
        keyDown(target, key, held);
    }
    KeyPress key = held;
    key.virtualKey = virtualKey;
    // Calls the screen rather than keyDown() above, because the answer whether the window took the
    // key decides if a character follows.
    const bool taken = state_->screen.keyDown(target, key);
    // The message loop's translation: a letter, a digit or Space left by the window comes as
    // its character too (with Ctrl or Alt it would be a control or system character, which
    // no window of ours takes).
    const bool printable = (virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z') ||
                           virtualKey == platform::keys::kSpace;
    if (!taken && printable && !held.ctrl && !held.alt) {
        // The key codes of letters equal their capital ASCII codes, so without Shift 0x20 is
        // added: 0x41 'A' becomes 0x61 'a'. With Shift the capital goes through as it is, and
        // digits and Space are never changed.
        const bool small = virtualKey >= 'A' && virtualKey <= 'Z' && !held.shift;
        state_->screen.character(target, char32_t(small ? virtualKey + 0x20 : virtualKey));
    }
    keyUp(target, virtualKey);
}
void SimPlatform::typeText(std::string_view utf8) {
    for (std::size_t at = 0; at < utf8.size();) {
        // nextCodePoint moves `at` past the character it reads; the loop has no other step.
        const char32_t c = nextCodePoint(utf8, at);
        // For "aB" the 'a' (0x61) is pressed as key 0x41 without Shift and pressKey() turns it
        // back into 'a'; the 'B' is pressed with Shift, so the window sees the Shift key first.
        // Each character looks up the focus anew, so a handler that moves it sends the rest of the
        // text elsewhere.
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == ' ')
            pressKey(int(c), KeyPress{0, c >= 'A' && c <= 'Z', false, false});
        else if (c >= 'a' && c <= 'z')
            pressKey(int(c - 0x20));
        else
            state_->screen.character(state_->screen.focus(), c);
    }
}
NativeHandle SimPlatform::focusWindow() const { return state_->screen.focus(); }
void SimPlatform::keyUp(NativeHandle window, int virtualKey) { state_->screen.keyUp(window, virtualKey); }
void SimPlatform::setFontInstalled(const std::string& face, bool installed) {
    state_->screen.setFontInstalled(face, installed);
}

// The captures are not const because taking one first paints the invalid windows, which runs the
// program's paint callbacks.
Bitmap SimPlatform::capture(NativeHandle handle) { return state_->screen.capture(handle); }
Bitmap SimPlatform::captureScreen() { return state_->screen.captureScreen(); }
Bitmap SimPlatform::captureOuter(NativeHandle topLevel) { return state_->screen.captureOuter(topLevel); }

void SimPlatform::addFile(const std::string& path, std::string bytes, FileAttributes attributes) {
    state_->files.addFile(path, std::move(bytes), attributes);
}
std::uint64_t SimPlatform::bytesReadByRanges() const { return state_->files.bytesReadByRanges(); }
void SimPlatform::addFolder(const std::string& path, FileAttributes attributes) {
    state_->files.addFolder(path, attributes);
}
void SimPlatform::addFolderLink(const std::string& path, const std::string& target) {
    state_->files.addFolderLink(path, target);
}
void SimPlatform::remove(const std::string& path) { state_->files.remove(path); }
std::uint64_t SimPlatform::attributeQueries() const { return state_->files.attributeQueries(); }
std::uint64_t SimPlatform::fileOpens() const { return state_->files.opens(); }
std::optional<std::string> SimPlatform::fileBytes(const std::string& path) const {
    return state_->files.fileBytes(path);
}
void SimPlatform::setListingOrder(const std::string& folder, std::vector<std::string> names) {
    state_->files.setListingOrder(folder, std::move(names));
}
void SimPlatform::setUnlistable(const std::string& folder, bool unlistable) {
    state_->files.setUnlistable(folder, unlistable);
}
void SimPlatform::setUnwritable(const std::string& path, bool unwritable) {
    state_->files.setUnwritable(path, unwritable);
}
void SimPlatform::setHeldOpen(const std::string& path, bool heldOpen) { state_->files.setHeldOpen(path, heldOpen); }
void SimPlatform::setIrreplaceable(const std::string& path, bool irreplaceable) {
    state_->files.setIrreplaceable(path, irreplaceable);
}
void SimPlatform::setReportedSize(const std::string& path, std::uint64_t bytes) { state_->files.setReportedSize(path, bytes); }
void SimPlatform::setApplicationDataFolder(std::optional<std::string> path) {
    state_->files.setApplicationDataFolder(std::move(path));
}
std::uint64_t SimPlatform::fileBytesWritten() const { return state_->files.bytesWritten(); }
// This and startAfterKill() act on the file model alone; the windows, timers and clock of this
// platform are not reset by either.
void SimPlatform::killAfterFileChanges(int calls) { state_->files.killAfterChanges(calls); }
void SimPlatform::startAfterKill() { state_->files.startAgain(); }

void SimPlatform::declareMedium(const std::string& path, std::uint32_t lengthMs) {
    state_->media.declare(path, lengthMs);
}
void SimPlatform::setWaveLead(int ms) { state_->media.setWaveLead(ms); }
void SimPlatform::setMediaNoticeDelay(int ms) { state_->media.setNoticeDelay(ms); }
void SimPlatform::setMediaNoticesSent(bool sent) { state_->media.setNoticesSent(sent); }
const std::vector<std::string>& SimPlatform::mediaLog() const { return state_->media.log(); }
void SimPlatform::clearMediaLog() { state_->media.clearLog(); }
const std::vector<std::string>& SimPlatform::mediaStarted() const { return state_->media.started(); }
std::vector<MediaDevice> SimPlatform::openDevices() const { return state_->media.openDevices(); }

// The media devices are not told, so they keep sounding at the level they last had. A get() now
// returns nothing but is logged with word 0, the same as a real level of 0.
void SimPlatform::setOutputLevelUnknown() { state_->outputLevel.setUnknown(); }
std::optional<std::uint32_t> SimPlatform::outputLevelWord() const { return state_->outputLevel.word(); }
// Reaches the media devices as the program's own set() does, but is not logged, so
// outputLevelCalls() holds only calls made through the service.
void SimPlatform::setOutputLevelWord(std::uint32_t word) { state_->outputLevel.setWord(word); }
// This is the live log, not a copy: it grows with each get or set, and a reference to one of its
// elements may dangle after the next call.
const std::vector<OutputLevelCall>& SimPlatform::outputLevelCalls() const { return state_->outputLevel.calls(); }
double SimPlatform::sound() { return state_->media.sound(); }

void SimPlatform::queueFileDialogAnswer(std::optional<std::string> path, int afterMs) {
    state_->dialogs.queueAnswer(std::move(path), afterMs);
}
const std::vector<FileDialogShow>& SimPlatform::fileDialogShows() const { return state_->dialogs.shows(); }
void SimPlatform::queueMenuAnswer(std::optional<int> index, int afterMs) {
    // The index counts separators too: with an item, a separator and an item, the last is 2, and 1
    // answers nothing. The answer must be queued before the program opens the menu, since an empty
    // queue answers nothing.
    state_->menus.queueAnswer(index, afterMs);
}
const std::vector<MenuShow>& SimPlatform::menuShows() const { return state_->menus.shows(); }

}  // namespace kestrune::platform::sim
