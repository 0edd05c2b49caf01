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
// Roads, each running to its end before the next item or event:
//   drop item p   -> memory p; exists? file: extension exactly "plsg"? its entries appended
//                    as read, untested; otherwise the candidate road; else: scan p + "\"
//   outside paths -> each takes the drop road in turn; then, if the list grew, the first
//                    entry added is selected and played (the main form joins onPlay)
//   add dialog OK -> candidate road
//   scan finds f  -> candidate road
//   candidate p   -> extension after the last '.', equal to exactly "mp3", "wav", "wma" or
//                    "MP3"? append p; otherwise nothing
//   save dialog OK p      -> the path list saves to p
//   playlist open OK p    -> clear the view; the path list loads p; rebuild the view (a file
//                            that cannot be read leaves the entries, and the view comes back)
//   list view press b     -> b = 1 (right): the popup menu opens at the pointer; once it has
//                            closed, item 0 opens the add dialog, 1 clears the playlist, 3 the
//                            save dialog, 4 the playlist open dialog; anything else nothing
#ifndef KESTRUNE_PLAYLIST_PLAYLIST_NETWORK_H
#define KESTRUNE_PLAYLIST_PLAYLIST_NETWORK_H

#include <array>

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
#include "playlist/playlist_reader.h"
#include "playlist/popup_menu.h"
#include "playlist/save_dialog.h"
#include "playlist/str_list.h"

namespace kestrune::playlist {

class PlaylistNetwork {
public:
    // `form` is the main window element: the list view's parent, the drop target's window and
    // the add dialog's owner. The elements join `members`.
    PlaylistNetwork(elements::Members& members, platform::Platform& platform, elements::THIWin& form);

    PlaylistNetwork(const PlaylistNetwork&) = delete;
    PlaylistNetwork& operator=(const PlaylistNetwork&) = delete;

    void createListView();
    // A playlist kept from the last run: the path list takes the entries, then the view is
    // rebuilt from them as after an open. Runs with delivery on, before the user acts.
    void restore(std::vector<std::string> entries);

    // --- What the other networks join to ---
    THIStrList& pathList() { return *pathList_; }           // getCount, array()
    THIListBox& listView() { return *listView_; }           // getIndex, getString, doSelect,
                                                            // doClear, onDblClick, onMouseDown
    THIODialog& addDialog() { return *addDialog_; }         // doExecute
    THIArrayEnum& rebuildEnumerator() { return *rebuild_; } // doStart
    THISDialog& saveDialog() { return *saveDialog_; }       // doExecute
    THIODialog& playlistOpenDialog() { return *playlistOpenDialog_; }   // doExecute
    ThiPopupMenuEx& popupMenu() { return *popupMenu_; }
    THIOutsidePaths& outsidePaths() { return *outsidePaths_; }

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
    std::array<elements::Member<elements::THIIf_else>, 4> extensionTests_;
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
    elements::Member<elements::THIIf_else> playlistFileTest_;
    elements::Member<elements::THIDoData> playlistPathReader_;
    elements::Member<THIPlaylistReader> playlistReader_;
    elements::Member<elements::THIDoData> droppedFileReader_;
    elements::Member<THIOutsidePaths> outsidePaths_;
};

}  // namespace kestrune::playlist

#endif
