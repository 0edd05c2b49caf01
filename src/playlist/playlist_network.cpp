#include "playlist/playlist_network.h"

#include "platform/cp1251.h"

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

// The only extensions the player takes, compared byte for byte.
constexpr const char* kAcceptedExtensions[4] = {"mp3", "wav", "wma", "MP3"};

constexpr std::int32_t kListViewColour = 15448459;   // RGB 139, 185, 235

}  // namespace

PlaylistNetwork::PlaylistNetwork(elements::Members& members, platform::Platform& platform, elements::THIWin& form)
    : dropTarget_(members, platform.drops(), [&form] { return form.window(); }),
      pathList_(members, platform.files(), platform.codePages()),
      listView_(members, platform, &form),
      nameSplitter_(members),
      nameMemory_(members),
      nameFormatter_(members),
      appendHub_(members, 2),
      lineHub_(members, 2),
      rebuild_(members),
      clearHub_(members, 2),
      addDialog_(members, platform.dialogs()),
      dropHub_(members, 2),
      droppedMemory_(members),
      fileTest_(members, platform.files()),
      existingFileSwitch_(members),
      droppedReader_(members),
      addFanIn_(members, 1),
      candidateHub_(members, 2),
      candidateMemory_(members),
      extensionSplitter_(members),
      extensionTests_{elements::Member<THIIf_else>(members), elements::Member<THIIf_else>(members),
                      elements::Member<THIIf_else>(members), elements::Member<THIIf_else>(members)},
      acceptFanIn_(members, 1),
      pathReader_(members),
      folderFormatter_(members),
      folderSearch_(members, platform.files()),
      saveDialog_(members, platform.dialogs()),
      playlistOpenDialog_(members, platform.dialogs()),
      loadHub_(members, 3),
      menuTrigger_(members, 2),
      popupMenu_(members, platform),
      itemSwitch_(members, 5),
      kindSplitter_(members),
      playlistFileTest_(members),
      playlistPathReader_(members),
      playlistReader_(members, platform.files(), platform.codePages()),
      droppedFileReader_(members),
      outsidePaths_(members, platform.handovers()) {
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

    nameSplitter_->nameWithExtension = false;
    nameFormatter_->mask = "%1";
    nameFormatter_->count = 1;

    rebuild_->array = &pathList_->array();

    addDialog_->filter1251 = platform::win1251("Все файлы мультимедиа|*mp3;*.wav;*.wma");
    addDialog_->title1251 = "Open Dialog";
    addDialog_->startDir = std::string(".");
    addDialog_->fileName = "nul";
    addDialog_->ownerForm = &form;

    existingFileSwitch_->comparison = THIIf_else::Comparison::Equal;
    existingFileSwitch_->op2Default = TData(1);

    extensionSplitter_->extensionWithoutDot = true;
    for (std::size_t k = 0; k < extensionTests_.size(); ++k) {
        extensionTests_[k]->comparison = THIIf_else::Comparison::Equal;
        extensionTests_[k]->op2Default = TData(kAcceptedExtensions[k]);
    }

    folderFormatter_->mask = "%1\\";
    folderFormatter_->count = 1;

    folderSearch_->dir.clear();
    folderSearch_->mask.clear();
    folderSearch_->subDirs = true;
    folderSearch_->fullPath = true;
    folderSearch_->reportFolders = false;

    saveDialog_->filter1251 = platform::win1251("Плей лист (*.plsg)|*.plsg");
    saveDialog_->title1251 = platform::win1251("Сохранить плейлист");
    saveDialog_->startDir = ".";
    saveDialog_->fileName = ".plsg";
    saveDialog_->ownerForm = &form;

    playlistOpenDialog_->filter1251 = "(*.plsg)|*.plsg";
    playlistOpenDialog_->title1251 = platform::win1251("Открыть плейлист");
    playlistOpenDialog_->startDir = ".";
    playlistOpenDialog_->fileName = "nul";
    playlistOpenDialog_->ownerForm = &form;

    popupMenu_->items1251 = platform.resources().loadStringList("Str1");
    popupMenu_->font = elements::TFontRec{};   // "MS Sans Serif", 8, regular, black, charset 1
    popupMenu_->ownerForm = &form;

    kindSplitter_->extensionWithoutDot = true;
    playlistFileTest_->comparison = THIIf_else::Comparison::Equal;
    playlistFileTest_->op2Default = TData("plsg");

    link();
}

void PlaylistNetwork::link() {
    // Append track: the path list first, then the line.
    appendHub_->onEvent[0] = eventLink<&THIStrList::doAdd>(*pathList_);
    appendHub_->onEvent[1] = eventLink<&THIHub::doEvent>(*lineHub_);
    lineHub_->onEvent[0] = eventLink<&THIFilePart::doPart>(*nameSplitter_);
    lineHub_->onEvent[1] = eventLink<&THIFormatStr::doFormat>(*nameFormatter_);
    nameSplitter_->onName = eventLink<&THIMemory::doValue>(*nameMemory_);
    nameFormatter_->args = {dataLink<&THIMemory::getValue>(*nameMemory_)};
    nameFormatter_->onResult = eventLink<&THIListBox::doAdd>(*listView_);

    rebuild_->onItem = eventLink<&THIHub::doEvent>(*lineHub_);

    clearHub_->onEvent[0] = eventLink<&THIListBox::doClear>(*listView_);
    clearHub_->onEvent[1] = eventLink<&THIStrList::doClear>(*pathList_);

    // Dropped items: remember, test, then a file takes the candidate road and anything else
    // the folder scan.
    dropTarget_->onDropFile = eventLink<&THIHub::doEvent>(*dropHub_);
    dropHub_->onEvent[0] = eventLink<&THIMemory::doValue>(*droppedMemory_);
    dropHub_->onEvent[1] = eventLink<&THIFileTools::doFileExists>(*fileTest_);
    fileTest_->onResult = eventLink<&THIIf_else::doCompare>(*existingFileSwitch_);
    existingFileSwitch_->onTrue = eventLink<&THIDoData::doData>(*droppedReader_);
    existingFileSwitch_->onFalse = eventLink<&THIFormatStr::doFormat>(*folderFormatter_);
    droppedReader_->data = dataLink<&THIMemory::getValue>(*droppedMemory_);
    droppedReader_->onData = eventLink<&THIFilePart::doPart>(*kindSplitter_);
    // A dropped playlist file joins its entries to the list as they were read; any other file
    // takes the candidate road.
    kindSplitter_->onExtension = eventLink<&THIIf_else::doCompare>(*playlistFileTest_);
    playlistFileTest_->onTrue = eventLink<&THIDoData::doData>(*playlistPathReader_);
    playlistFileTest_->onFalse = eventLink<&THIDoData::doData>(*droppedFileReader_);
    playlistPathReader_->data = dataLink<&THIMemory::getValue>(*droppedMemory_);
    playlistPathReader_->onData = eventLink<&THIPlaylistReader::doRead>(*playlistReader_);
    playlistReader_->onEntry = appendTrack();
    droppedFileReader_->data = dataLink<&THIMemory::getValue>(*droppedMemory_);
    droppedFileReader_->onData = eventLink<&THIHub::doEvent>(*addFanIn_, 0);

    // Paths from outside take the drop road; the first entry they add is selected.
    outsidePaths_->count = dataLink<&THIStrList::getCount>(*pathList_);
    outsidePaths_->onPath = eventLink<&THIHub::doEvent>(*dropHub_);
    outsidePaths_->onSelect = eventLink<&THIListBox::doSelect>(*listView_);

    addDialog_->onExecute = eventLink<&THIHub::doEvent>(*addFanIn_, 1);

    folderFormatter_->args = {dataLink<&THIMemory::getValue>(*droppedMemory_)};
    folderFormatter_->onResult = eventLink<&THIFileSearch::doSearch>(*folderSearch_);
    folderSearch_->onSearch = eventLink<&THIHub::doEvent>(*addFanIn_, 2);

    // The candidate road.
    addFanIn_->onEvent[0] = eventLink<&THIHub::doEvent>(*candidateHub_);
    candidateHub_->onEvent[0] = eventLink<&THIMemory::doValue>(*candidateMemory_);
    candidateHub_->onEvent[1] = eventLink<&THIFilePart::doPart>(*extensionSplitter_);
    extensionSplitter_->onExtension = eventLink<&THIIf_else::doCompare>(*extensionTests_[0]);
    for (std::size_t k = 0; k < extensionTests_.size(); ++k) {
        extensionTests_[k]->onTrue = eventLink<&THIHub::doEvent>(*acceptFanIn_, std::uint16_t(k));
        if (k + 1 < extensionTests_.size()) {
            extensionTests_[k]->onFalse = eventLink<&THIIf_else::doCompare>(*extensionTests_[k + 1]);
        }
    }
    acceptFanIn_->onEvent[0] = eventLink<&THIDoData::doData>(*pathReader_);
    pathReader_->data = dataLink<&THIMemory::getValue>(*candidateMemory_);
    pathReader_->onData = appendTrack();

    // Playlist files. Loading empties the view first and rebuilds it from whatever the path
    // list then holds, so a file that could not be read shows the old playlist again.
    saveDialog_->onExecute = eventLink<&THIStrList::doSave>(*pathList_);
    playlistOpenDialog_->onExecute = eventLink<&THIHub::doEvent>(*loadHub_);
    loadHub_->onEvent[0] = eventLink<&THIListBox::doClear>(*listView_);
    loadHub_->onEvent[1] = eventLink<&THIStrList::doLoad>(*pathList_);
    loadHub_->onEvent[2] = eventLink<&THIArrayEnum::doStart>(*rebuild_);

    // The context menu: a right press opens it; the chosen item's command runs once it closed.
    listView_->onMouseDown = eventLink<&elements::THIIndexToChanel::doEvent>(*menuTrigger_);
    menuTrigger_->onEvent[1] = eventLink<&ThiPopupMenuEx::doPopUp>(*popupMenu_);
    popupMenu_->onItem = eventLink<&elements::THIIndexToChanel::doEvent>(*itemSwitch_);
    itemSwitch_->onEvent[0] = eventLink<&THIODialog::doExecute>(*addDialog_);
    itemSwitch_->onEvent[1] = clearPlaylist();
    itemSwitch_->onEvent[3] = eventLink<&THISDialog::doExecute>(*saveDialog_);
    itemSwitch_->onEvent[4] = eventLink<&THIODialog::doExecute>(*playlistOpenDialog_);
}

void PlaylistNetwork::createListView() { listView_->init(); }

void PlaylistNetwork::restore(std::vector<std::string> entries) {
    pathList_->restore(std::move(entries));
    elements::fire(rebuildView());
}

elements::EventLink PlaylistNetwork::appendTrack() { return eventLink<&THIHub::doEvent>(*appendHub_, 0); }
elements::EventLink PlaylistNetwork::clearPlaylist() { return eventLink<&THIHub::doEvent>(*clearHub_, 0); }
elements::EventLink PlaylistNetwork::clearView() { return eventLink<&THIListBox::doClear>(*listView_); }
elements::EventLink PlaylistNetwork::rebuildView() { return eventLink<&THIArrayEnum::doStart>(*rebuild_); }

}  // namespace kestrune::playlist
