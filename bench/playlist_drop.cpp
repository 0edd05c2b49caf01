// Dropping a folder tree of 10,000 files on the playlist, in the simulation: the time until
// the last line is listed, against a bare walk of the same tree with the platform's listing
// calls. The ratio is what the network costs on top of the file system.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "elements/init_list.h"
#include "elements/links.h"
#include "elements/win.h"
#include "platform/sim/sim_platform.h"
#include "playlist/playlist_network.h"

namespace {

using namespace kestrune;
using Clock = std::chrono::steady_clock;

constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 100;
const char* const kExtensions[] = {"mp3", "wav", "wma", "MP3", "txt"};   // four in five pass

class BenchForm : public elements::THIWin {
public:
    explicit BenchForm(platform::Platform& p) : THIWin(p, nullptr) {
        left = 20;
        top = 105;
        width = 244;
        height = 324;
    }

protected:
    std::unique_ptr<platform::Window> createWindow(platform::Window*) override {
        platform::TopLevelSpec spec;
        spec.outer = settingsBounds();
        spec.caption1251 = "bench";
        return platform().windows().createTopLevel(spec);
    }
};

int buildTree(platform::sim::SimPlatform& sim) {
    int accepted = 0;
    for (int f = 0; f < kFolders; ++f) {
        const std::string folder = "C:\\Tree\\album " + std::to_string(f) + "\\";
        for (int i = 0; i < kFilesPerFolder; ++i) {
            const char* ext = kExtensions[(f + i) % 5];
            sim.addFile(folder + "track " + std::to_string(i) + "." + ext);
            if (std::string(ext) != "txt") ++accepted;
        }
    }
    return accepted;
}

// The same walk the folder scan makes, with nothing on top: list, skip dot names, descend.
int bareWalk(platform::FileSystem& files, const std::string& folder) {
    int count = 0;
    files.listFolder(folder + "*.*", [&](const platform::FolderEntry& e) {
        if (e.name.empty() || e.name.front() == '.') return;
        if (e.attributes.directory) {
            count += bareWalk(files, folder + e.name + '\\');
        } else {
            ++count;
        }
    });
    return count;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    constexpr int kRounds = 7;
    std::vector<double> dropMs, walkMs;
    int listed = 0, walked = 0, expected = 0;
    for (int round = 0; round < kRounds; ++round) {
        platform::sim::SimPlatform sim;
        expected = buildTree(sim);
        BenchForm form(sim);
        elements::setDeliveryEnabled(false);
        form.init();
        playlist::PlaylistNetwork network(sim, form);
        network.createListView();
        elements::setDeliveryEnabled(true);
        elements::runInitList();
        const auto client = sim.info(form.window()->handle()).screenClient;
        const platform::Point at{client.left + client.width / 2, client.top + client.height / 2};

        auto t0 = Clock::now();
        walked = bareWalk(sim.files(), "C:\\Tree\\");
        auto t1 = Clock::now();
        sim.dropFiles(at, {"C:\\Tree"});
        auto t2 = Clock::now();
        listed = network.listView().listBox()->count();

        walkMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        dropMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    const double walk = median(walkMs), drop = median(dropMs);
    std::printf("playlist_drop (sim): %d files walked, %d of %d accepted lines listed\n", walked, listed, expected);
    std::printf("  bare walk      %9.2f ms (median of %d)\n", walk, kRounds);
    std::printf("  drop to listed %9.2f ms (median of %d)\n", drop, kRounds);
    std::printf("  ratio drop/walk %8.2f\n", walk > 0 ? drop / walk : 0.0);
    return listed == expected ? 0 : 1;
}
