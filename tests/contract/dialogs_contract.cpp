// The open and save dialogs: the path the user confirms comes back whole; Cancel gives
// nothing; an open dialog that must find the file refuses a name where no file is and stays
// open until the user gives one it takes, or cancels.
#include <string>

#include "driver.h"

namespace kestrune::contract {
namespace {

using platform::FileDialogKind;

class DialogsContract : public Contract {
protected:
    std::string folder = driver->scratchFolder();
    platform::FileDialogParams params = [this] {
        platform::FileDialogParams p;
        p.filter1251 = "Playlist|*.m3u|All|*.*";
        p.title1251 = "Contract";
        p.initialFolder = folder;
        return p;
    }();
    std::optional<std::string> show(FileDialogKind kind) {
        return os.dialogs().createFileDialog(kind)->show(0, params);
    }
};

TEST_F(DialogsContract, TheConfirmedPathComesBackAndCancelGivesNothing) {
    const std::string there = folder + "\\list.m3u";
    driver->putFile(there, "x");
    for (FileDialogKind kind : {FileDialogKind::Open, FileDialogKind::Save}) {
        driver->answerFileDialog(there);
        EXPECT_EQ(show(kind), there);
        driver->answerFileDialog(std::nullopt);
        EXPECT_EQ(show(kind), std::nullopt);
    }
}

TEST_F(DialogsContract, AFileThatMustExistIsLookedFor) {
    const std::string there = folder + "\\there.m3u";
    const std::string missing = folder + "\\missing.m3u";
    driver->putFile(there, "x");

    // Without the option the open dialog takes any name; the save dialog always does.
    driver->answerFileDialog(missing);
    EXPECT_EQ(show(FileDialogKind::Open), missing);

    params.options.fileMustExist = true;
    driver->answerFileDialog(missing);   // refused; the user then cancels
    EXPECT_EQ(show(FileDialogKind::Open), std::nullopt);
    driver->answerFileDialog(missing);   // refused; the user then names one that is there
    driver->answerFileDialog(there);
    EXPECT_EQ(show(FileDialogKind::Open), there);
    driver->answerFileDialog(folder + "\\new.m3u");
    EXPECT_EQ(show(FileDialogKind::Save), folder + "\\new.m3u");
}

}  // namespace
}  // namespace kestrune::contract
