// The playlist's part of the main window's network: the path list and the list view held in
// step, the candidate road with its extension test, the drop road and the folder scan.
//
// Order. The constructor creates the elements in the order of the members below, the drop
// target first (its start step goes into the init list right behind the main window's),
// enrolling them with the members it is given, which free them in that order; it sets them
// and joins their links. It must run while event delivery is off, before any host's creator
// is set. createListView() creates the list view's window; the main form calls it after the
// hosts' creators are set, so the list view docks into what the panels leave free.
//
// Invariant: the list view has as many lines as the path list has entries, and line i shows
// the display name of entry i (name part after the last ':' or '\', last extension dropped).
// Appending fills the path list first, then the line; clearing empties the view first.
//
// Ports: Inputs are what the other networks fire and read, Needs what this one fires outward;
// src/app/ joins them. The wiring itself is in tests/roads.txt.
//
// Why the roads are as they are: a dropped ".plsg" joins its entries as they were read,
// untested, as older copies of the program wrote them, while another player's playlist names
// files as that player saw them, so each of its entries is tested as a dropped item is; a
// ".plsg" opened from the dialog empties the view first and rebuilds it from whatever the path
// list then holds, so a file that cannot be read shows the old playlist again, and another
// format, once read, empties the list and appends its entries, one line each; the menu's
// command runs once the menu has closed, so a dialog it opens is not under the menu.
#ifndef KESTRUNE_PLAYLIST_PLAYLIST_NETWORK_H
#define KESTRUNE_PLAYLIST_PLAYLIST_NETWORK_H

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "elements/container.h"
#include "elements/do_data.h"
#include "elements/file_part.h"
#include "elements/format_str.h"
#include "elements/hub.h"
#include "elements/if_else.h"
#include "elements/index_to_channel.h"
#include "elements/memory.h"
#include "elements/win.h"
#include "platform/platform.h"
#include "playlist/array_enum.h"
#include "playlist/drop_file.h"
#include "playlist/file_search.h"
#include "playlist/file_tools.h"
#include "playlist/list_box.h"
#include "playlist/open_dialog.h"
#include "playlist/outside_paths.h"
#include "playlist/playlist_file.h"
#include "playlist/playlist_reader.h"
#include "playlist/popup_menu.h"
#include "playlist/save_dialog.h"
#include "playlist/str_list.h"

namespace kestrune::playlist {

class PlaylistNetwork {
public:
    struct Inputs {
        elements::EventLink append;             // a full path: the path list, then its line
        elements::EventLink selectLine;         // a line's index; outside the list, none
        elements::EventLink removeEntry;        // entry i of the path list
        elements::EventLink removeLine;         // line i of the view
        elements::EventLink menuItem;           // a playlist_menu::Item, as choosing it does
        elements::EventLink menuAtSelection;    // the menu, at the selected line
        elements::DataLink count;               // the number of entries
        elements::DataLink selectedIndex;       // -1 when no line is selected
        elements::DataLink selectedText;        // the selected line's text
        const elements::ArrayAccess* entries;   // the full paths, by index
        // For each entry before the last tidying change, move or undo, its index after it.
        const elements::ArrayAccess* renumbering;
        elements::EventLink moveUp;             // the selected line, one place up
        elements::EventLink moveDown;
        const elements::THIWin* listWindow;     // the list, as the keys tell it from the rest
        elements::EventLink showPlaying;        // a track started or stopped: its line marked
    };
    struct Needs {
        elements::EventLink play;   // a line was chosen to play (a double click; paths from outside)
        elements::EventLink entryAdded;     // after an entry joined the end of the path list
        elements::EventLink listReplaced;   // after the list was cleared or opened
        elements::EventLink listRenumbered; // after entries moved or left (Inputs::renumbering)
        // The menu's check items: what choosing one does, and whether it shows its mark.
        elements::EventLink toggleShuffle;
        elements::EventLink toggleRepeatTrack;
        elements::EventLink toggleStopAfterTrack;
        elements::DataLink shuffleOn;
        elements::DataLink repeatTrackOn;
        elements::DataLink stopAfterTrackOn;
        // The track that plays, for its line's mark: 1 while one plays or is paused; its index.
        elements::DataLink playing;
        elements::DataLink playingIndex;
    };

    // `form` is the main window element: the list view's parent, the drop target's window and
    // the dialogs' owner. The elements join `members`.
    PlaylistNetwork(elements::Members& members, platform::Platform& platform, elements::THIWin& form);

    PlaylistNetwork(const PlaylistNetwork&) = delete;
    PlaylistNetwork& operator=(const PlaylistNetwork&) = delete;

    Inputs inputs();
    void join(const Needs& needs);

    void createListView();
    // Paths from outside (the command line's): each takes the drop road, then the first entry
    // they added is selected and played. listen() takes a later launch's the same way.
    void openPaths(const std::vector<std::string>& paths);
    void listen(platform::Window& window);
    // A playlist kept from the last run: the path list takes the entries, then the view is
    // rebuilt from them as after an open. Runs with delivery on, before the user acts.
    void restore(std::vector<std::string> entries);
    const std::vector<std::string>& entries() const { return pathList_->entries(); }
    // Counts every change of the entries (THIStrList::generation).
    std::uint64_t generation() const { return pathList_->generation(); }

    // The elements, for tests.
    THIStrList& pathList() { return *pathList_; }
    THIListBox& listView() { return *listView_; }
    THIODialog& addDialog() { return *addDialog_; }
    THISDialog& saveDialog() { return *saveDialog_; }
    THIODialog& playlistOpenDialog() { return *playlistOpenDialog_; }
    ThiPopupMenuEx& popupMenu() { return *popupMenu_; }
    elements::EventLink appendTrack();     // a full path
    elements::EventLink clearPlaylist();   // list view, then path list
    elements::EventLink clearView();
    elements::EventLink rebuildView();

private:
    void link();

    elements::Member<THIDropFile> dropTarget_;
    // The store and the view.
    elements::Member<THIStrList> pathList_;
    elements::Member<THIListBox> listView_;
    elements::Member<elements::THIFilePart> nameSplitter_;
    elements::Member<elements::THIMemory> nameMemory_;
    elements::Member<elements::THIFormatStr> nameFormatter_;
    elements::Member<elements::THIHub> appendHub_;
    elements::Member<elements::THIHub> lineHub_;
    elements::Member<THIArrayEnum> rebuild_;
    elements::Member<elements::THIHub> clearHub_;
    // Adding tracks.
    elements::Member<THIODialog> addDialog_;
    elements::Member<elements::THIHub> dropHub_;
    elements::Member<elements::THIMemory> droppedMemory_;
    elements::Member<THIFileTools> fileTest_;
    elements::Member<elements::THIIf_else> existingFileSwitch_;
    elements::Member<elements::THIDoData> droppedReader_;
    elements::Member<elements::THIHub> addFanIn_;
    elements::Member<elements::THIHub> candidateHub_;
    elements::Member<elements::THIMemory> candidateMemory_;
    elements::Member<elements::THIFilePart> extensionSplitter_;
    elements::MemberArray<elements::THIIf_else, std::size(kTrackExtensions)> extensionTests_;
    elements::Member<elements::THIHub> acceptFanIn_;
    elements::Member<elements::THIDoData> pathReader_;
    // Adding a folder.
    elements::Member<elements::THIFormatStr> folderFormatter_;
    elements::Member<THIFileSearch> folderSearch_;
    // Playlist files.
    elements::Member<THISDialog> saveDialog_;
    elements::Member<THIODialog> playlistOpenDialog_;
    elements::Member<elements::THIHub> loadHub_;
    // The context menu.
    elements::Member<elements::THIIndexToChanel> menuTrigger_;
    elements::Member<ThiPopupMenuEx> popupMenu_;
    elements::Member<elements::THIIndexToChanel> itemSwitch_;
    // Playlist files dropped or opened from outside, and the paths from outside.
    elements::Member<elements::THIFilePart> kindSplitter_;
    elements::MemberArray<elements::THIIf_else, std::size(kPlaylistFormats)> playlistFileTests_;
    elements::Member<elements::THIDoData> playlistPathReader_;
    elements::Member<THIPlaylistReader> playlistReader_;
    elements::Member<elements::THIDoData> droppedFileReader_;
    elements::Member<THIOutsidePaths> outsidePaths_;
    // Tidying and undo: the view shows the entries anew, the replaced list's road follows.
    elements::Member<elements::THIHub> tidyHub_;
};

}  // namespace kestrune::playlist

#endif
