/*
 * Builds the playlist panel as a net of small elements and joins them by links: hubs run their
 * outputs in order, and memories hold a path while a test passes on just its result. Two stores
 * are kept in step, the path list with the full paths and the list view with one display line for
 * each. Dropped, picked, scanned and handed-over paths run through tests and meet at the append
 * hub, which feeds both stores and then tells playback. The constructor sets the fields and makes
 * the inner links; join() adds those to playback, and createListView() makes the window.
 */
#include "playlist/playlist_network.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/cp1251.h"
#include "resources/skin/playlist_menu.h"

namespace kestrune::playlist {

using elements::dataLink;
using elements::eventLink;
using elements::THIDoData;
using elements::THIFilePart;
using elements::THIFormatStr;
using elements::THIHub;
using elements::THIIf_else;
using elements::THIMemory;
using elements::TData;

namespace {

// Red is in the low byte: 139 + 185 * 256 + 235 * 65536 = 15448459.
constexpr std::int32_t kListViewColour = 15448459;   // RGB 139, 185, 235

// The add dialog's filter: it opens on the entry of every track, which the entry of the three
// kinds it always had follows.
constexpr std::string_view kEveryTrack = "Все поддерживаемые файлы|";
constexpr std::string_view kMultimedia = "|Все файлы мультимедиа|*mp3;*.wav;*.wma";
// Built at compile time, innermost copy first, each starting where the one before ended. The view
// over kTrackPatterns stops at its NUL, so its 55 characters (29 letters, nine "*.", eight ';') go
// in without it. The extra element stays zero and ends the whole text, which the constructor reads
// as a C string.
constexpr auto kAddFilter = [] {
    constexpr std::string_view patterns(kTrackPatterns.data());
    std::array<char, kEveryTrack.size() + patterns.size() + kMultimedia.size() + 1> filter{};
    std::ranges::copy(kMultimedia, std::ranges::copy(patterns, std::ranges::copy(kEveryTrack, filter.begin()).out).out);
    return filter;
}();

// The item numbers index the popup's checks and shows, so a menu that outgrows the popup's limit
// stops the build here instead of running past it.
static_assert(std::size_t(playlist_menu::kItemCount) <= ThiPopupMenuEx::kMaxCheckItems);

}  // namespace

// The form is held by reference and by pointer, so it must outlive this object. The drop target
// asks for its window through a function, at the time it needs it, not here. Each hub's number is
// its count of outputs, including those that join() fills later: appendHub_ has 3, of which link()
// sets two.
PlaylistNetwork::PlaylistNetwork(elements::Members& members, platform::Platform& platform, elements::THIWin& form)
    : dropTarget_(members, "dropTarget", platform.drops(), [&form] { return form.window(); }),
      pathList_(members, "pathList", platform.files(), platform.codePages()),
      listView_(members, "listView", platform, &form),
      nameSplitter_(members, "nameSplitter"),
      nameMemory_(members, "nameMemory"),
      nameFormatter_(members, "nameFormatter"),
      appendHub_(members, "appendHub", 3),
      lineHub_(members, "lineHub", 2),
      rebuild_(members, "rebuild"),
      clearHub_(members, "clearHub", 3),
      addDialog_(members, "addDialog", platform.dialogs()),
      dropHub_(members, "dropHub", 2),
      droppedMemory_(members, "droppedMemory"),
      fileTest_(members, "fileTest", platform.files()),
      existingFileSwitch_(members, "existingFileSwitch"),
      droppedReader_(members, "droppedReader"),
      addFanIn_(members, "addFanIn", 1),
      candidateHub_(members, "candidateHub", 2),
      candidateMemory_(members, "candidateMemory"),
      extensionSplitter_(members, "extensionSplitter"),
      extensionTests_(members, "extensionTests"),
      acceptFanIn_(members, "acceptFanIn", 1),
      pathReader_(members, "pathReader"),
      folderFormatter_(members, "folderFormatter"),
      folderSearch_(members, "folderSearch", platform.files()),
      saveDialog_(members, "saveDialog", platform.dialogs()),
      playlistOpenDialog_(members, "playlistOpenDialog", platform.dialogs()),
      loadHub_(members, "loadHub", 5),
      menuTrigger_(members, "menuTrigger", 2),
      popupMenu_(members, "popupMenu", platform),
      itemSwitch_(members, "itemSwitch", std::size_t(playlist_menu::kItemCount)),
      kindSplitter_(members, "kindSplitter"),
      playlistFileTests_(members, "playlistFileTests"),
      playlistPathReader_(members, "playlistPathReader"),
      playlistReader_(members, "playlistReader", platform.files(), platform.codePages()),
      droppedFileReader_(members, "droppedFileReader"),
      outsidePaths_(members, "outsidePaths", platform.handovers()), tidyHub_(members, "tidyHub", 2) {
    // The list view's settings; its window comes with createListView().
    THIListBox& view = *listView_;
    view.left = 0;
    view.top = 0;
    view.width = 238;
    view.height = 292;
    view.align = elements::Align::Client;
    view.color = kListViewColour;
    view.font = elements::TFontRec{};   // "MS Sans Serif", 8, regular, black, charset 1
    view.sunkenEdge = true;
    view.verticalScroll = true;
    view.integralHeight = false;
    view.accessibleName = "Плейлист";

    // The line shows the name without its extension, and the mask "%1" passes it on as it is:
    // D:\Music\song.mp3 becomes "song".
    nameSplitter_->nameWithExtension = false;
    nameFormatter_->mask = "%1";
    nameFormatter_->count = 1;

    addDialog_->filter1251 = platform::win1251(kAddFilter.data());
    addDialog_->title1251 = "Open Dialog";
    addDialog_->startDir = std::string(".");
    addDialog_->fileName = "nul";
    addDialog_->ownerForm = &form;

    // A result equal to 1 from the file test means an existing file. Any other result takes the
    // false side, the folder scan, so a path that names nothing goes there too.
    existingFileSwitch_->comparison = THIIf_else::Comparison::Equal;
    existingFileSwitch_->op2Default = TData(1);

    // The same cut isTrackPath() is bound to, so the road and the one-call test agree on what a
    // track is. It gives "mp3" for D:\A.MP3, which is why the rows below are compared without a
    // dot and in lower case.
    cutTrackExtension(*extensionSplitter_);
    // k indexes both arrays, so there must be no more tests than rows in kTrackExtensions; a row
    // without a test would be refused on this road.
    for (std::size_t k = 0; k < extensionTests_.size(); ++k) {
        extensionTests_[k].comparison = THIIf_else::Comparison::Equal;
        extensionTests_[k].op2Default = TData(kTrackExtensions[k]);
    }

    // Closes the dropped folder's path with a separator before the search: D:\Music becomes
    // D:\Music\.
    folderFormatter_->mask = "%1\\";
    folderFormatter_->count = 1;

    folderSearch_->dir.clear();
    folderSearch_->mask.clear();
    folderSearch_->subDirs = true;
    // What is found goes straight onto the candidate road and is stored as an entry, so it has to
    // be a full path.
    folderSearch_->fullPath = true;
    // A folder named "Live.mp3" would pass the extension tests and be added as a track if folders
    // were reported.
    folderSearch_->reportFolders = false;

    // "Плей лист (*.plsg)|*.plsg|M3U8 ..." and "Плейлисты (*.plsg;...", written in 1251 itself.
    saveDialog_->filter1251 =
        "\xCF\xEB\xE5\xE9 \xEB\xE8\xF1\xF2 (*.plsg)|*.plsg|M3U8 (*.m3u8)|*.m3u8|M3U (*.m3u)|*.m3u|PLS (*.pls)|*.pls";
    saveDialog_->title1251 = platform::win1251("Сохранить плейлист");
    saveDialog_->startDir = ".";
    saveDialog_->fileName = ".plsg";
    // The extension decides the format a list is written in, so a name typed without one is saved
    // as ".plsg".
    saveDialog_->defaultExtension = "plsg";
    saveDialog_->ownerForm = &form;

    // These patterns are written by hand and do not follow kPlaylistFormats; a format added there
    // has to be added here, and in the save filter above, to be offered.
    playlistOpenDialog_->filter1251 =
        "\xCF\xEB\xE5\xE9\xEB\xE8\xF1\xF2\xFB (*.plsg;*.m3u;*.m3u8;*.pls)|*.plsg;*.m3u;*.m3u8;*.pls|(*.plsg)|*.plsg";
    playlistOpenDialog_->title1251 = platform::win1251("Открыть плейлист");
    playlistOpenDialog_->startDir = ".";
    playlistOpenDialog_->fileName = "nul";
    playlistOpenDialog_->ownerForm = &form;

    // One text with an item to a line: the main items, a "-" line, then the mode items. The order
    // has to match the numbers in playlist_menu, by which itemSwitch_, checks and shows are
    // indexed.
    std::string& items = popupMenu_->items1251;
    items = platform.resources().loadStringList(playlist_menu::kStringList);
    items += "\r\n-\r\n";
    items += platform.resources().loadStringList(playlist_menu::kModesStringList);
    popupMenu_->font = elements::TFontRec{};   // "MS Sans Serif", 8, regular, black, charset 1
    popupMenu_->ownerForm = &form;
    popupMenu_->list = listView_.get();

    // Set to match the rows of kPlaylistFormats: D:\List.M3U8 gives "m3u8". The tests are for
    // equality, so it is not taken for "m3u".
    kindSplitter_->extensionWithoutDot = true;
    kindSplitter_->extensionLowerCase = true;
    for (std::size_t k = 0; k < playlistFileTests_.size(); ++k) {
        playlistFileTests_[k].comparison = THIIf_else::Comparison::Equal;
        playlistFileTests_[k].op2Default = TData(kPlaylistFormats[k].extension);
    }

    link();
}

// An event link runs the target's method; a data link is read by the receiver when it needs the
// value. Outputs of a hub run in the order given, and much here depends on it. Output 2 of
// appendHub_ and clearHub_ and output 3 of loadHub_ stay open until join().
void PlaylistNetwork::link() {
    // Append track: the path list first, then the line; then, joined in join(), playback hears
    // of it, as of a cleared or opened list.
    appendHub_->outputs(eventLink<&THIStrList::doAdd>(*pathList_), eventLink<&THIHub::doEvent>(*lineHub_));
    // The splitter has to run first: it puts the name into nameMemory_, from which the formatter
    // then takes its argument. The other way round, each line would show the name of the entry
    // before it.
    lineHub_->outputs(eventLink<&THIFilePart::doPart>(*nameSplitter_), eventLink<&THIFormatStr::doFormat>(*nameFormatter_));
    KESTRUNE_JOIN(nameSplitter_->onName, eventLink<&THIMemory::doValue>(*nameMemory_));
    nameFormatter_->arguments({dataLink<&THIMemory::getValue>(*nameMemory_)});
    KESTRUNE_JOIN(nameFormatter_->onResult, eventLink<&THIListBox::doAdd>(*listView_));

    // The rebuild and the view read the path list's own array, not a copy, so they see each change
    // to it at once.
    KESTRUNE_JOIN(rebuild_->array, &pathList_->array());
    KESTRUNE_JOIN(listView_->paths, &pathList_->array());
    // Enters at lineHub_, past appendHub_: the entries are already in the path list, and going
    // through appendHub_ would add them a second time during the walk.
    KESTRUNE_JOIN(rebuild_->onItem, eventLink<&THIHub::doEvent>(*lineHub_));

    // Both stores are emptied before output 2 tells playback, so it finds no stale entry.
    clearHub_->outputs(eventLink<&THIListBox::doClear>(*listView_), eventLink<&THIStrList::doClear>(*pathList_));

    // Dropped items: a file takes the candidate road, anything else the folder scan.
    KESTRUNE_JOIN(dropTarget_->onDropFile, eventLink<&THIHub::doEvent>(*dropHub_));
    // The path is stored before the test because the test passes on its result, not the path; the
    // readers and the folder formatter fetch it from droppedMemory_ afterwards.
    dropHub_->outputs(eventLink<&THIMemory::doValue>(*droppedMemory_), eventLink<&THIFileTools::doFileExists>(*fileTest_));
    KESTRUNE_JOIN(fileTest_->onResult, eventLink<&THIIf_else::doCompare>(*existingFileSwitch_));
    KESTRUNE_JOIN(existingFileSwitch_->onTrue, eventLink<&THIDoData::doData>(*droppedReader_));
    KESTRUNE_JOIN(existingFileSwitch_->onFalse, eventLink<&THIFormatStr::doFormat>(*folderFormatter_));
    KESTRUNE_JOIN(droppedReader_->data, dataLink<&THIMemory::getValue>(*droppedMemory_));
    KESTRUNE_JOIN(droppedReader_->onData, eventLink<&THIFilePart::doPart>(*kindSplitter_));
    // A dropped playlist file joins its entries to the list; any other file is a candidate.
    KESTRUNE_JOIN(kindSplitter_->onExtension, eventLink<&THIIf_else::doCompare>(playlistFileTests_[0]));
    // A chain of tests that ends at the first that holds. "m3u" fails on "plsg" and "m3u8" and
    // holds on the third; "mp3" fails on all and leaves the last test for the candidate road.
    for (std::size_t k = 0; k < playlistFileTests_.size(); ++k) {
        KESTRUNE_JOIN(playlistFileTests_[k].onTrue, eventLink<&THIDoData::doData>(*playlistPathReader_));
        KESTRUNE_JOIN(playlistFileTests_[k].onFalse,
                      k + 1 < playlistFileTests_.size()
                          ? eventLink<&THIIf_else::doCompare>(playlistFileTests_[k + 1])
                          : eventLink<&THIDoData::doData>(*droppedFileReader_));
    }
    KESTRUNE_JOIN(playlistPathReader_->data, dataLink<&THIMemory::getValue>(*droppedMemory_));
    KESTRUNE_JOIN(playlistPathReader_->onData, eventLink<&THIPlaylistReader::doRead>(*playlistReader_));
    // These entries go straight to appendHub_, past the extension tests, as the ".plsg" format
    // does not test what it lists.
    KESTRUNE_JOIN(playlistReader_->onEntry, appendTrack());
    // Another player's entries: a track's is appended as it stands, any other takes the drop
    // road, so a folder is scanned and a playlist read as if dropped.
    KESTRUNE_JOIN(playlistReader_->onTrack, appendTrack());
    // This enters dropHub_ again and puts the entry in droppedMemory_ over the playlist's own
    // path, so that path must have been fetched before the entries are handed out.
    KESTRUNE_JOIN(playlistReader_->onOther, eventLink<&THIHub::doEvent>(*dropHub_));
    KESTRUNE_JOIN(droppedFileReader_->data, dataLink<&THIMemory::getValue>(*droppedMemory_));
    // Inputs 0, 1 and 2 of addFanIn_ are the dropped file, the add dialog and the folder search;
    // they share one output, so all three meet the same tests.
    KESTRUNE_JOIN(droppedFileReader_->onData, eventLink<&THIHub::doEvent>(*addFanIn_, 0));

    // Paths from outside take the drop road; the first entry they add is selected.
    KESTRUNE_JOIN(outsidePaths_->count, dataLink<&THIStrList::getCount>(*pathList_));
    KESTRUNE_JOIN(outsidePaths_->onPath, eventLink<&THIHub::doEvent>(*dropHub_));
    // The count joined above, taken before the paths go in, is the index of the first one added:
    // with 5 entries, numbered 0 to 4, that is 5.
    KESTRUNE_JOIN(outsidePaths_->onSelect, eventLink<&THIListBox::doSelect>(*listView_));

    KESTRUNE_JOIN(addDialog_->onExecute, eventLink<&THIHub::doEvent>(*addFanIn_, 1));

    folderFormatter_->arguments({dataLink<&THIMemory::getValue>(*droppedMemory_)});
    KESTRUNE_JOIN(folderFormatter_->onResult, eventLink<&THIFileSearch::doSearch>(*folderSearch_));
    KESTRUNE_JOIN(folderSearch_->onSearch, eventLink<&THIHub::doEvent>(*addFanIn_, 2));

    // The candidate road: the extension tests in turn, the first that holds appends the path.
    addFanIn_->outputs(eventLink<&THIHub::doEvent>(*candidateHub_));
    // The path is kept first, since the tests see just the extension and pathReader_ needs the
    // whole path once one of them holds.
    candidateHub_->outputs(eventLink<&THIMemory::doValue>(*candidateMemory_),
                            eventLink<&THIFilePart::doPart>(*extensionSplitter_));
    KESTRUNE_JOIN(extensionSplitter_->onExtension, eventLink<&THIIf_else::doCompare>(extensionTests_[0]));
    for (std::size_t k = 0; k < extensionTests_.size(); ++k) {
        KESTRUNE_JOIN(extensionTests_[k].onTrue, eventLink<&THIHub::doEvent>(*acceptFanIn_, std::uint16_t(k)));
        // The last test has nothing joined to its false side, so a file with an unlisted extension
        // is dropped without a message.
        if (k + 1 < extensionTests_.size())
            KESTRUNE_JOIN(extensionTests_[k].onFalse, eventLink<&THIIf_else::doCompare>(extensionTests_[k + 1]));
    }
    acceptFanIn_->outputs(eventLink<&THIDoData::doData>(*pathReader_));
    KESTRUNE_JOIN(pathReader_->data, dataLink<&THIMemory::getValue>(*candidateMemory_));
    KESTRUNE_JOIN(pathReader_->onData, appendTrack());

    // Playlist files.
    KESTRUNE_JOIN(saveDialog_->onExecute, eventLink<&THIStrList::doSave>(*pathList_));
    // doOpen() leads to onLoad and replaces the list, whereas doRead() on the drop road adds to
    // it.
    KESTRUNE_JOIN(playlistOpenDialog_->onExecute, eventLink<&THIPlaylistReader::doOpen>(*playlistReader_));
    KESTRUNE_JOIN(playlistReader_->onLoad, eventLink<&THIHub::doEvent>(*loadHub_));
    // One load and one rebuild; only a foreign list's entries after its leading tracks follow,
    // one by one, as its read entries do, once playback heard of the new list (output 3, join()).
    loadHub_->outputs(eventLink<&THIListBox::doClear>(*listView_), eventLink<&THIStrList::doLoad>(*pathList_),
                       eventLink<&THIArrayEnum::doStart>(*rebuild_), elements::unjoined,
                       eventLink<&THIStrList::doRest>(*pathList_));
    KESTRUNE_JOIN(pathList_->onRest, eventLink<&THIPlaylistReader::doEntry>(*playlistReader_));

    // The context menu: a right press opens it; the chosen item's command runs once it closed.
    KESTRUNE_JOIN(listView_->onMouseDown, eventLink<&elements::THIIndexToChanel::doEvent>(*menuTrigger_));
    // The button number picks the output: 0 does nothing, 1 opens the menu.
    menuTrigger_->outputs(elements::unjoined, eventLink<&ThiPopupMenuEx::doPopUp>(*popupMenu_));
    KESTRUNE_JOIN(popupMenu_->onItem, eventLink<&elements::THIIndexToChanel::doEvent>(*itemSwitch_));
    itemSwitch_->output(playlist_menu::kAdd, eventLink<&THIODialog::doExecute>(*addDialog_));
    itemSwitch_->output(playlist_menu::kClear, clearPlaylist());
    itemSwitch_->output(playlist_menu::kSave, eventLink<&THISDialog::doExecute>(*saveDialog_));
    itemSwitch_->output(playlist_menu::kOpen, eventLink<&THIODialog::doExecute>(*playlistOpenDialog_));

    // Tidying, moves and undo change the path list, which then has the view show it anew and
    // selects the line that follows the selected entry; "Отменить" shows while it can act.
    itemSwitch_->output(playlist_menu::kRemoveRepeats, eventLink<&THIStrList::doRemoveRepeats>(*pathList_));
    itemSwitch_->output(playlist_menu::kRemoveMissing, eventLink<&THIStrList::doRemoveMissing>(*pathList_));
    itemSwitch_->output(playlist_menu::kUndo, eventLink<&THIStrList::doUndo>(*pathList_));
    KESTRUNE_JOIN(popupMenu_->shows[playlist_menu::kUndo], dataLink<&THIStrList::getUndoable>(*pathList_));
    KESTRUNE_JOIN(pathList_->selectedIndex, dataLink<&THIListBox::getIndex>(*listView_));
    KESTRUNE_JOIN(pathList_->onRebuild, eventLink<&THIHub::doEvent>(*tidyHub_));
    // A move goes to the view by itself, past tidyHub_, so the lines are not cleared and filled
    // again for it.
    KESTRUNE_JOIN(pathList_->onMoved, eventLink<&THIListBox::doMoveSelected>(*listView_));
    // Clears the view alone, unlike clearHub_: the path list already holds the new entries, from
    // which the lines are then made.
    tidyHub_->outputs(eventLink<&THIListBox::doClear>(*listView_), eventLink<&THIArrayEnum::doStart>(*rebuild_));
    KESTRUNE_JOIN(pathList_->onSelect, eventLink<&THIListBox::doSelect>(*listView_));
    KESTRUNE_JOIN(listView_->onDropLine, eventLink<&THIStrList::doMoveTo>(*pathList_));
}

// The links and pointers lead into this object's elements, so they must not be used after it is
// gone. Adding is one link that feeds both stores, but removal is two, removeEntry and removeLine;
// firing one without the other leaves lines and entries out of step. menuItem enters itemSwitch_
// directly, so a command runs as if chosen from the menu.
PlaylistNetwork::Inputs PlaylistNetwork::inputs() {
    return Inputs{
        .append = appendTrack(),
        .selectLine = eventLink<&THIListBox::doSelect>(*listView_),
        .removeEntry = eventLink<&THIStrList::doDelete>(*pathList_),
        .removeLine = eventLink<&THIListBox::doDelete>(*listView_),
        .menuItem = eventLink<&elements::THIIndexToChanel::doEvent>(*itemSwitch_),
        .menuAtSelection = eventLink<&ThiPopupMenuEx::doPopUpAtSelection>(*popupMenu_),
        .count = dataLink<&THIStrList::getCount>(*pathList_),
        .selectedIndex = dataLink<&THIListBox::getIndex>(*listView_),
        .selectedText = dataLink<&THIListBox::getString>(*listView_),
        .entries = &pathList_->array(),
        .renumbering = &pathList_->renumbering(),
        .moveUp = eventLink<&THIStrList::doMove>(*pathList_, 0),
        .moveDown = eventLink<&THIStrList::doMove>(*pathList_, 1),
        .listWindow = listView_.get(),
        .showPlaying = eventLink<&THIListBox::doShowPlaying>(*listView_),
    };
}

// Fills the outputs link() left open. Their numbers place playback after the stores: output 2
// follows the entry and its line, and output 3 of loadHub_ follows the rebuild but comes before
// the remaining foreign entries are added.
void PlaylistNetwork::join(const Needs& needs) {
    KESTRUNE_JOIN(listView_->playing, needs.playing);
    KESTRUNE_JOIN(listView_->playingIndex, needs.playingIndex);
    KESTRUNE_JOIN(listView_->onDblClick, needs.play);
    KESTRUNE_JOIN(outsidePaths_->onPlay, needs.play);
    appendHub_->output(2, needs.entryAdded);
    clearHub_->output(2, needs.listReplaced);
    loadHub_->output(3, needs.listReplaced);
    KESTRUNE_JOIN(pathList_->onReplaced, needs.listReplaced);
    KESTRUNE_JOIN(pathList_->onRenumbered, needs.listRenumbered);

    itemSwitch_->output(playlist_menu::kShuffle, needs.toggleShuffle);
    itemSwitch_->output(playlist_menu::kRepeatTrack, needs.toggleRepeatTrack);
    itemSwitch_->output(playlist_menu::kStopAfterTrack, needs.toggleStopAfterTrack);
    KESTRUNE_JOIN(popupMenu_->checks[playlist_menu::kShuffle], needs.shuffleOn);
    KESTRUNE_JOIN(popupMenu_->checks[playlist_menu::kRepeatTrack], needs.repeatTrackOn);
    KESTRUNE_JOIN(popupMenu_->checks[playlist_menu::kStopAfterTrack], needs.stopAfterTrackOn);
}

void PlaylistNetwork::createListView() { listView_->init(); }

void PlaylistNetwork::openPaths(const std::vector<std::string>& paths) { outsidePaths_->open(paths); }

void PlaylistNetwork::listen(platform::Window& window) { outsidePaths_->listen(window); }

// The rebuild adds lines without clearing the view first, so the view should be empty at this
// point or the old lines stay above the new ones.
void PlaylistNetwork::restore(std::vector<std::string> entries) {
    pathList_->restore(std::move(entries));
    elements::fire(rebuildView());
}

elements::EventLink PlaylistNetwork::appendTrack() { return eventLink<&THIHub::doEvent>(*appendHub_, 0); }
elements::EventLink PlaylistNetwork::clearPlaylist() { return eventLink<&THIHub::doEvent>(*clearHub_, 0); }
// Empties the lines and leaves the path list alone; rebuildView() can make them again from it.
elements::EventLink PlaylistNetwork::clearView() { return eventLink<&THIListBox::doClear>(*listView_); }
elements::EventLink PlaylistNetwork::rebuildView() { return eventLink<&THIArrayEnum::doStart>(*rebuild_); }

}  // namespace kestrune::playlist
