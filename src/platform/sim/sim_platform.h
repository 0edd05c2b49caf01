// The simulation backend and its test API: a deterministic model of the operating-system
// services behind Platform, for tests that run natively and fast.
//
// Time. Nothing here reads the real clock or starts a thread. now() is a virtual clock in
// milliseconds that moves only inside advance(ms). advance delivers every timer tick that falls
// due up to now()+ms in due order (ties in the order the timers last ticked or were started),
// setting now() to each tick's due time before it runs; a tick runs to its end; timers started,
// restarted or stopped by a tick are honoured within the same advance. The system promises no
// order for ticks due together: setReversedTies(true) runs them in the reverse order, and the
// environment variable KESTRUNE_SIM_TICKS=reversed sets it for every SimPlatform, so that a
// whole test program runs the other way. A playing media device's
// position follows the same clock, and its completion notifications are messages posted to
// the loop, which advance delivers in their turn (SimClock::post).
//
// Message loop. Application::runMessageLoop() runs the driver set with setLoopDriver() and
// returns when postQuit() has been called, or when the driver returns without a quit (so a test
// never hangs). Without a driver it returns at once. A message box returns at once and is
// recorded.
//
// Screen. Top-level windows are stacked (the last created, shown or raised on top, windows kept
// on top above the others; showing one also makes it the foreground window); children of one
// parent are stacked too: a new child goes to the bottom of its siblings, as the system does,
// and raiseToTop() brings it to the top. A top-level window's outer rectangle holds a frame of
// kFrameWidth pixels on every side and a caption bar of kCaptionHeight pixels under the top
// frame; its client area is what is left.
//
// Input. mouseDown/mouseMove/mouseUp/doubleClick take screen points and reach the window under
// the pointer (the deepest visible, enabled one), or the window that holds the capture; the
// callback gets client coordinates of that window. A window that loses the capture (its own
// release, another window taking it, a modal move starting) is sent captureLost. Moving the
// pointer first moves it to the point (a move is delivered when it changes). While a window confines the pointer, injected
// points are clamped into its screen rectangle. A window that got a move or press is sent
// mouseLeave when the pointer next reaches another window. A press on a caption bar, or a
// sendSystemCommand(h, 61458) while a button is held, starts a modal move: further moves move
// the window and nothing else sees them until the button is released. A control's mouseDown
// runs before the control handles the press itself: then a left press on a list box line
// selects it (other buttons select nothing) and holds the mouse until the left release: while
// held, each move selects the line under the pointer, or above or below the list box the line
// beyond the first or last one shown, scrolling it into view (the system repeats that on a timer
// while the pointer stays there; the model, once a move). A left press on a push button holds it
// (and the mouse) until the release, which clicks it when the pointer is still over it.
//
// Painting. Each window keeps its own picture. Creating, showing, sizing and repaint() mark a
// window invalid; invalid windows are painted (background fill, then the paint callback) when a
// capture is taken, as the real loop paints when it goes idle. A transparent child starts from
// its parent's own picture beneath it instead of the fill. A window nobody invalidated keeps
// its last picture.
//
// Text model: for a font of p points every character is round(6*p/8) pixels wide and a line is
// round(13*p/8) pixels high, whatever the face, weight or character ("W" and "i" alike); the
// empty text measures 0 by 0, and measuring outside a paint gives the same sizes. Text is
// drawn as one filled box per non-blank character in the text colour: the box covers the
// character cell except its last column and its top two and bottom two rows.
#ifndef KESTRUNE_PLATFORM_SIM_SIM_PLATFORM_H
#define KESTRUNE_PLATFORM_SIM_SIM_PLATFORM_H

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/resource_table.h"

namespace kestrune::platform::sim {

// Frame model of a top-level window with a caption and a dialog frame.
inline constexpr int kFrameWidth = 3;
inline constexpr int kCaptionHeight = 19;

// The screen.
inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;

// System commands.
inline constexpr unsigned kMoveByCaption = 61458;   // SC_MOVE | HTCAPTION

// Media error codes the model gives.
inline constexpr std::uint32_t kMciInternalError = 277;           // MCIERR_INTERNAL
inline constexpr std::uint32_t kMciNonapplicableFunction = 302;   // MCIERR_NONAPPLICABLE_FUNCTION
inline constexpr std::uint32_t kMciInvalidDeviceId = 257;         // MCIERR_INVALID_DEVICE_ID

// Character cell of the text model.
int charWidth(const FontParams& font);
int lineHeight(const FontParams& font);

enum class WindowKind { TopLevel, Child, ListBox, Button };

struct WindowInfo {
    NativeHandle handle = 0;
    NativeHandle parent = 0;          // 0 for a top-level window
    WindowKind kind = WindowKind::Child;
    Rect bounds;                      // outer rectangle in parent client coordinates
    Rect screenOuter;                 // outer rectangle on the screen
    Rect screenClient;                // client area on the screen
    std::string caption;              // Windows-1251 bytes
    bool visible = false;             // its own flag
    bool showing = false;             // it and all its ancestors are visible
    bool enabled = true;
    Rgb background = 0;
    FontParams font;
    bool doubleClicks = false;
    bool transparent = false;
    std::optional<TopLevelParams> style; // top-level: the style facts it was created with
    std::string iconName;              // top-level: the icon group it shows; empty for none
    bool holdsMediaHotKeys = false;    // top-level: holds the media keys as hot keys now
    std::vector<NativeHandle> children;   // top of the z-order first
    bool hasCapture = false;
    bool confinesPointer = false;
    bool dropTarget = false;
    int paintCount = 0;                // paint callbacks run so far
};

struct ListBoxInfo {
    std::vector<std::string> lines;
    int selected = -1;
    int topIndex = 0;                  // first line shown
    int visibleLines = 0;              // whole lines that fit in the client area
    bool scrollBarShown = false;
    int boldLine = -1;                 // the line drawn in bold, as the list asks for it now
};

struct MessageBoxRecord {
    std::string text1251;
    std::string title1251;
};

struct SystemCommandRecord {
    NativeHandle target = 0;
    unsigned command = 0;
};

struct FileDialogShow {
    FileDialogKind kind = FileDialogKind::Open;
    NativeHandle owner = 0;
    FileDialogParams params;
    std::optional<std::string> answer;
    std::vector<std::string> refused;  // answers the dialog refused before it closed
};

struct MenuShow {
    std::vector<MenuItem> items;
    Point at;                          // screen point of the top-left corner
    NativeHandle owner = 0;
    Bitmap picture;                    // the items as the painter drew them, stacked top down
    std::vector<Rect> itemAreas;       // each item's area within the picture
    std::optional<int> answer;
};

struct OutputLevelCall {
    bool set = false;                  // false: a get
    std::uint32_t word = 0;            // the word set, or the word the get returned (0: none)
};

inline constexpr std::uint64_t kDefaultChanceSeed = 35;

class SimPlatform : public Platform {
public:
    // `resources`: what the resources service serves (the table the executable carries, for
    // the code that builds the program's networks); `arguments`: the command line after the
    // program name.
    explicit SimPlatform(ResourceTable resources, std::vector<std::string> arguments = {});
    ~SimPlatform() override;
    SimPlatform(const SimPlatform&) = delete;
    SimPlatform& operator=(const SimPlatform&) = delete;

    Application& application() override;
    WindowSystem& windows() override;
    TimerService& timers() override;
    Media& media() override;
    OutputLevel& outputLevel() override;
    FileSystem& files() override;
    Dialogs& dialogs() override;
    Menus& menus() override;
    DropTargets& drops() override;
    Handovers& handovers() override;
    Resources& resources() override;
    CodePages& codePages() override;
    Chance& chance() override;

    // --- Virtual clock ---
    void advance(int ms);
    std::int64_t now() const;
    int runningTimers() const;
    void setReversedTies(bool reversed);

    // --- Message loop and message boxes ---
    void setLoopDriver(std::function<void(SimPlatform&)> driver);
    bool quitPosted() const;
    const std::vector<MessageBoxRecord>& messageBoxes() const;

    // --- Screen queries ---
    std::vector<NativeHandle> topLevels() const;            // top of the z-order first
    std::optional<NativeHandle> findTopLevel(std::string_view caption1251) const;
    NativeHandle windowAt(Point screen) const;               // 0 where no window shows
    bool exists(NativeHandle handle) const;
    WindowInfo info(NativeHandle handle) const;              // throws for an unknown handle
    ListBoxInfo listBox(NativeHandle handle) const;          // throws unless a list box
    std::string listBoxHint(NativeHandle handle, int line) const;
    NativeHandle captureWindow() const;                      // 0 for none
    std::optional<Rect> pointerConfinement() const;          // screen rectangle
    Point cursor() const;
    bool moving() const;                                     // a modal move is under way
    // Faces the system lacks ("Webdings", "Wingdings" and "Marlett" at first, as in the Wine
    // prefix); text in them falls back to another face.
    void setFontInstalled(const std::string& face, bool installed);
    bool buttonPressed(NativeHandle button) const;
    NativeHandle foreground() const;
    const std::vector<SystemCommandRecord>& systemCommands() const;
    // Every window destroyed so far, in the order they went (a window's children before it).
    const std::vector<NativeHandle>& destroyedWindows() const;

    // --- Input ---
    void mouseMove(Point screen);
    void mouseDown(Point screen, MouseButton button = MouseButton::Left);
    void mouseUp(Point screen, MouseButton button = MouseButton::Left);
    // The whole gesture: press, release, second press, release. The second press reaches the
    // window as doubleClick if it takes double clicks (list boxes always do), as a plain
    // mouseDown otherwise (so a push button without double clicks clicks twice).
    void doubleClick(Point screen, MouseButton button = MouseButton::Left);
    void click(Point screen, MouseButton button = MouseButton::Left);   // down and up
    // As the close box does: closeQuery, then (if it allows) closed. Destroying the window is
    // its owner's job. Returns whether the close was accepted.
    bool closeWindow(NativeHandle topLevel);
    // The shell drops `paths` at a screen point: the registered top-level window under it gets
    // each path in order. Returns false when no registered window is there.
    bool dropFiles(Point screen, const std::vector<std::string>& paths);
    // A key pressed, and released, while `window` has the keyboard focus. The window's keyDown
    // callback sees it first and may take it. Pressing a key in a top-level window (or one of
    // its children) shows the focus cues there from then on. A media key is a hot key of the
    // first top-level window that holds them (holdMediaHotKeys), wherever the focus is;
    // otherwise one the callback leaves goes to the top-level window's mediaKey. Other keys
    // the callback leaves: up, down, left and right, Home and End move a list box's
    // selection; Space holds a push button down and its release clicks it.
    void keyDown(NativeHandle window, int virtualKey, KeyPress modifiers = {});
    void keyUp(NativeHandle window, int virtualKey);
    // A key pressed and released as the user types it: it reaches the window with the focus,
    // with the modifiers held, each of them pressed (and reported as a key) before it; a letter,
    // digit or Space the window did not take, without Ctrl or Alt, then comes as its character.
    void pressKey(int virtualKey, KeyPress modifiers = {});
    // Types UTF-8 text into the focused window: a character with a key of its own (letters A
    // to Z, with Shift for capitals, digits, Space) as pressKey() of that key, any other as the
    // character alone, as a keyboard layout of its script gives it.
    void typeText(std::string_view utf8);
    // The window with the keyboard focus: the foreground window, or the child of it that a
    // left press on a list box or push button, or setFocus(), gave it to; 0 for none. A
    // top-level window that becomes the foreground again gets back the child that had it.
    NativeHandle focusWindow() const;

    // --- Pictures ---
    Bitmap capture(NativeHandle handle);   // the client area, children included
    Bitmap captureScreen();                // every showing window, frames included
    Bitmap captureOuter(NativeHandle topLevel);   // frame and caption included

    // --- File system ---
    void addFile(const std::string& path, std::string bytes = {}, FileAttributes attributes = {});
    void addFolder(const std::string& path, FileAttributes attributes = {});   // parents too
    std::uint64_t bytesReadByRanges() const;   // by every reader openReader gave, together
    // A symbolic link or junction at `path` to the folder at `target` (see sim_files.h).
    void addFolderLink(const std::string& path, const std::string& target);
    void remove(const std::string& path);                                      // and its contents
    std::optional<std::string> fileBytes(const std::string& path) const;
    std::uint64_t fileBytesWritten() const;   // by every write so far, into any file
    // The order a folder lists its entries in, by name; entries left out follow in creation order.
    void setListingOrder(const std::string& folder, std::vector<std::string> names);
    void setUnlistable(const std::string& folder, bool unlistable = true);
    void setUnwritable(const std::string& path, bool unwritable = true);
    void setHeldOpen(const std::string& path, bool heldOpen = true);
    void setIrreplaceable(const std::string& path, bool irreplaceable = true);
    // The size the system reports for a file, as for one far larger than memory.
    void setReportedSize(const std::string& path, std::uint64_t bytes);
    // The folder the system names for application data (SimFiles::kApplicationData at first).
    void setApplicationDataFolder(std::optional<std::string> path);
    // Attribute queries and opens of paths so far (see sim_files.h).
    std::uint64_t attributeQueries() const;
    std::uint64_t fileOpens() const;
    // The program is killed: `calls` more changes reach the disk, none after (see sim_files.h).
    void killAfterFileChanges(int calls);
    // The killed program's disk as the next start finds it: changes reach it again, from a
    // process of another id (see sim_files.h).
    void startAfterKill();

    // The folder relative paths are made whole against ("C:\" at first).
    void setCurrentFolder(const std::string& folder);

    // --- Launches (see sim_handovers.h) ---
    // This launch runs beside `running`: its hand-overs go to the window that listens there.
    void joinSession(SimPlatform& running);
    // A message of handover_message.h sent to the window of this launch that listens, as any
    // program may send one; its answer.
    bool sendHandoverMessage(std::uint32_t tag, const std::string& body);
    // Off: the listening window of this launch answers no hand-over, as a window that hangs.
    void setHandoversAnswered(bool answered);
    // What the other launches do while this one waits for the start another holds: run once
    // for each look at it (see sim_handovers.h).
    void setStartWait(std::function<void()> meanwhile);
    // Whether this launch holds the start now; whether any launch of its session does.
    bool holdsStart() const;
    bool startHeld() const;

    // --- Code pages (see sim_code_pages.h): legacy 1252 and the manifest honoured at first ---
    void setLegacyCodePage(unsigned page);   // 1252 or 1251
    void setManifestHonoured(bool honoured);

    // --- Chance: seeded with kDefaultChanceSeed, so every run makes the same choices ---
    void setChanceSeed(std::uint64_t seed);

    // --- Media (the device model is described in sim_media.h) ---
    // Also puts an empty file at the path unless something is there already.
    void declareMedium(const std::string& path, std::uint32_t lengthMs);
    // How far a playing wave device's position runs ahead of its sound (500 ms by default).
    void setWaveLead(int ms);
    // Faults of the completion notifications: the loop takes each one `ms` late; or none is sent.
    void setMediaNoticeDelay(int ms);
    void setMediaNoticesSent(bool sent);
    const std::vector<std::string>& mediaLog() const;
    void clearMediaLog();
    const std::vector<std::string>& mediaStarted() const;   // SimMedia::started
    std::vector<MediaDevice> openDevices() const;

    // --- The output level (see sim_output_level.h) ---
    // Unknown until the first set, as under Wine, instead of full, as Windows reports it.
    void setOutputLevelUnknown();
    std::optional<std::uint32_t> outputLevelWord() const;
    void setOutputLevelWord(std::uint32_t word);
    const std::vector<OutputLevelCall>& outputLevelCalls() const;
    // What the program sounds at this moment (see SimMedia::sound).
    double sound();

    // --- Dialogs and menus (see sim_dialogs.h and sim_menus.h) ---
    // Answers are taken in order, each after `afterMs` of the clock with the dialog or menu
    // open; an empty queue answers cancel.
    void queueFileDialogAnswer(std::optional<std::string> path, int afterMs = 0);
    const std::vector<FileDialogShow>& fileDialogShows() const;
    void queueMenuAnswer(std::optional<int> index, int afterMs = 0);
    const std::vector<MenuShow>& menuShows() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace kestrune::platform::sim

#endif
