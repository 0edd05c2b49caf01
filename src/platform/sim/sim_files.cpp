/*
 * Keeps a whole disk in memory as one tree of nodes per drive and answers the program's file calls
 * from it. Paths are split by `parse`, walked by `find` and built by `make`, with `resolve`
 * following folder links at each step, so links cost a lookup each time and may dangle. Reads hand
 * out copies. `writeFile` and `createFolder` ask `changeAllowed` before each change, which is
 * where a simulated kill takes hold, while the test's own setters change the tree directly.
 * `startAgain` lifts the kill and gives later writes a new process number.
 */
#include "platform/sim/sim_files.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "platform/path_names.h"
#include "platform/utf8.h"

namespace kestrune::platform::sim {

// A file, folder or link in the tree. A parent owns its children and `parent` is a plain pointer
// back, null for a drive's root, whose name is the letter and a colon. Nodes live on the heap, so
// a raw pointer to one stays good while its folder's child list grows, and goes bad once the node
// is erased.
struct SimFiles::Node {
    std::string name;
    FileAttributes attributes;
    std::string bytes;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;   // creation order
    // May name entries that are not there or name one twice; `openSearch` copes with both.
    std::optional<std::vector<std::string>> order;
    // Kept as text and looked up at each use, so the target may be made, removed or replaced after
    // the link.
    std::optional<std::string> linkTarget;          // a folder link's target path
    // Taken from `nextIndex_`. A write gives the file the index of the new copy, since a renamed
    // file brings its own identity along.
    std::uint64_t index = 0;
    // Stops listing alone; paths that lead through the folder still resolve.
    bool unlistable = false;
    // On a folder it refuses writes before they start; on a file it makes them fail after the new
    // copy exists.
    bool unwritable = false;
    bool heldOpen = false;
    bool irreplaceable = false;
    // Overrides the byte count for size checks until a successful write resets it.
    std::optional<std::uint64_t> reportedSize;
    std::uint64_t writeTime = 0;
};

namespace {

constexpr int kMostLinksInARow = 31;
constexpr std::size_t kLongestPath = 32767;

// The names are views into the parsed string, which must outlive this and stay unchanged.
struct ParsedPath {
    char drive = 'C';
    std::vector<std::string_view> names;
    bool trailingSeparator = false;
};

// Compares by folded code points, not bytes, so two spellings may differ in byte length. Both must
// end together, or "ab" would equal "abc".
bool sameName(std::string_view a, std::string_view b) {
    if (a == b) return true;
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size())
        if (foldedCase(nextCodePoint(a, i)) != foldedCase(nextCodePoint(b, j))) return false;
    return i == a.size() && j == b.size();
}

// Splits a path without looking at the disk. "c:/a/./b/../d/" gives drive C, the names "a" and
// "d", and a trailing separator. Null means the text is no path: empty, too long, a bad drive
// letter or a forbidden character in a name.
std::optional<ParsedPath> parse(std::string_view path) {
    if (path.empty() || path.size() > kLongestPath) return std::nullopt;
    ParsedPath out;
    std::size_t i = 0;
    if (path.size() >= 2 && path[1] == ':') {
        char d = path[0];
        if (d >= 'a' && d <= 'z') d = char(d - 'a' + 'A');
        if (d < 'A' || d > 'Z') return std::nullopt;
        out.drive = d;
        i = 2;
    }
    // `i` may equal the size once, giving an empty last part that is skipped; the next value is
    // past the end and stops the loop.
    while (i <= path.size()) {
        const std::size_t cut = std::min(path.find_first_of("\\/", i), path.size());
        const std::string_view part = path.substr(i, cut - i);
        i = cut + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // At the root there is nothing to pop, so ".." stays at the root.
            if (!out.names.empty()) out.names.pop_back();
            continue;
        }
        // The drive's colon has been passed by now, so a colon found here is inside a name.
        if (part.find_first_of("<>:\"|") != std::string_view::npos) return std::nullopt;
        out.names.push_back(part);
    }
    out.trailingSeparator = path.back() == '\\' || path.back() == '/';
    return out;
}

// Returns a link as the link itself; callers that want the folder behind it pass the result to
// `resolve`.
SimFiles::Node* childNamed(const SimFiles::Node& folder, std::string_view name) {
    for (const auto& c : folder.children)
        if (sameName(c->name, name)) return c.get();
    return nullptr;
}

// Matches the whole name, not a part of it. Each '*' tries every remaining start by recursion: for
// "a.wav" and "*.wav" the rest ".wav" fails at offset 0 and matches at offset 1.
bool globMatch(std::string_view n, std::string_view p) {
    for (std::size_t k = 0; k < p.size(); ++k) {
        if (p[k] == '*') {
            while (k + 1 < p.size() && p[k + 1] == '*') ++k;
            const std::string_view rest = p.substr(k + 1);
            if (rest.empty()) return true;
            for (std::size_t s = 0; s <= n.size(); ++s)
                if (globMatch(n.substr(s), rest)) return true;
            return false;
        }
        if (n.empty()) return false;
        std::size_t i = 0, j = 0;
        const std::uint32_t name = nextCodePoint(n, i);
        // '?' takes whatever code point the name has, so it stands for one character even where
        // that is several bytes.
        const std::uint32_t want = p[k] == '?' ? name : nextCodePoint(p.substr(k), j);
        if (foldedCase(name) != foldedCase(want)) return false;
        n.remove_prefix(i);
        // A literal may take several bytes in the pattern. With two, `k` moves on by one here and
        // by one in the loop; without this the second byte would be read as a character.
        if (j > 1) k += j - 1;
    }
    return n.empty();
}

// Climbs to the root and puts its letter in the top byte: 'C' is 0x43, so drive C gives
// 0x43000000. A node reached through a link reports the drive it really lies on.
std::uint32_t volumeSerial(const SimFiles::Node& node) {
    const SimFiles::Node* root = &node;
    while (root->parent) root = root->parent;
    return std::uint32_t(static_cast<unsigned char>(root->name[0])) << 24;   // as Wine numbers them
}

// Walks a list made when the search was opened, so files added or removed meanwhile do not show up
// in it.
class SimFolderSearch final : public FolderSearch {
public:
    explicit SimFolderSearch(std::vector<FolderEntry> entries) : entries_(std::move(entries)) {}
    bool next(FolderEntry& entry) override {
        if (next_ == entries_.size()) return false;
        entry = entries_[next_++];
        return true;
    }

private:
    std::vector<FolderEntry> entries_;
    std::size_t next_ = 0;
};

}  // namespace

// Both are defined here because `Node` is incomplete in the header and the owning pointers need
// the full type to destroy it.
SimFiles::SimFiles() = default;
SimFiles::~SimFiles() = default;

bool SimFiles::matches(const std::string& name, const std::string& pattern) {
    if (globMatch(name, pattern)) return true;
    // A trailing ".*" also admits names without an extension ("*.*" is every name).
    const std::string_view p(pattern);
    // "README" fails "*.*" for want of a dot, then passes against "*", the pattern without its
    // last two characters. A name that has a dot gets no second try.
    if (p.size() >= 2 && p.substr(p.size() - 2) == ".*" && name.find('.') == std::string::npos)
        return globMatch(name, p.substr(0, p.size() - 2));
    return false;
}

// Returns the node itself if it is no link, and null for null, for a target that is missing and
// for too long a chain. Does not change the tree.
SimFiles::Node* SimFiles::resolve(Node* node, int hops) const {
    while (node && node->linkTarget) {
        // The count is handed on to the nested calls, so a link that leads back to itself ends
        // here instead of recursing for ever. The 31st link still passes and the 32nd does not.
        if (++hops > kMostLinksInARow) return nullptr;
        const auto parsed = parse(*node->linkTarget);
        if (!parsed) return nullptr;
        const auto drive = drives_.find(parsed->drive);
        node = drive == drives_.end() ? nullptr : drive->second.get();
        for (const auto name : parsed->names) {
            // Names inside the target may be links too. Once a name is missing, `node` stays null
            // through the rest of the loop.
            node = node ? resolve(childNamed(*node, name), hops) : nullptr;
        }
    }
    return node;
}

// Walks from the drive's root and returns null if any name is missing. It does not consult the
// current folder. `trailingSeparator` is left untouched when the path does not parse or the drive
// does not exist, so callers set it to false first.
SimFiles::Node* SimFiles::find(const std::string& path, bool* trailingSeparator, bool followLast) const {
    auto parsed = parse(path);
    if (!parsed) return nullptr;
    auto drive = drives_.find(parsed->drive);
    if (drive == drives_.end()) return nullptr;
    Node* n = drive->second.get();
    for (std::size_t i = 0; i < parsed->names.size() && n; ++i) {
        n = childNamed(*n, parsed->names[i]);
        // Links in the middle of a path are always followed, since the next name has to be looked
        // up behind them. Each name starts a fresh count, so the limit holds for links in a row
        // and not for the path as a whole.
        if (n && (followLast || parsed->trailingSeparator || i + 1 < parsed->names.size())) n = resolve(n, 0);
    }
    if (trailingSeparator) *trailingSeparator = parsed->trailingSeparator;
    return n;
}

// Finds or creates the path, with all missing folders on the way. `folder` decides the kind of a
// newly made last node and leaves an existing one as it is. Links are followed even at the end, so
// the result is never a link.
SimFiles::Node* SimFiles::make(const std::string& path, bool folder) {
    auto parsed = parse(path);
    if (!parsed) throw std::invalid_argument("not a path: " + path);
    auto& root = drives_[parsed->drive];
    if (!root) {
        root = std::make_unique<Node>();
        root->name = std::string(1, parsed->drive) + ":";
        root->attributes.directory = true;
        root->index = nextIndex_++;
    }
    Node* n = root.get();
    for (std::size_t i = 0; i < parsed->names.size(); ++i) {
        Node* next = childNamed(*n, parsed->names[i]);
        const bool last = i + 1 == parsed->names.size();
        if (!next) {
            auto created = std::make_unique<Node>();
            created->name = parsed->names[i];
            created->attributes.directory = !last || folder;
            created->parent = n;
            created->index = nextIndex_++;
            // The pointer is taken before ownership moves into the child list.
            next = created.get();
            n->children.push_back(std::move(created));
        } else if (next->linkTarget) {
            next = resolve(next, 0);
            if (!next) throw std::invalid_argument("a link that leads nowhere in " + path);
        }
        n = next;
    }
    return n;
}

// With the current folder "C:\music", "x" becomes "C:\music\x" and "\a\..\b" becomes "C:\b". Works
// on the text alone, so the path need not exist. What cannot be parsed, the empty path included,
// comes back unchanged.
std::string SimFiles::fullPath(const std::string& path) {
    // What the system makes of it: "\\.\" and the device's name as given.
    if (namesDevice(path)) return "\\\\.\\" + std::string(deviceWord(path));
    const auto separator = [](char c) { return c == '\\' || c == '/'; };
    const bool drive = path.size() >= 2 && path[1] == ':';
    std::string joined = path;
    if (!drive && !path.empty() && separator(path[0])) joined = currentFolder_.substr(0, 2) + path;
    else if (!drive && !path.empty()) joined = currentFolder_ + "\\" + path;
    const auto parsed = parse(joined);
    if (!parsed) return path;
    std::string full = std::string(1, parsed->drive) + ":";
    for (const auto name : parsed->names) full += "\\" + std::string(name);
    // A root keeps its separator, as in "C:\", and a trailing one that was given survives.
    if (parsed->names.empty() || parsed->trailingSeparator) full += "\\";
    return full;
}

std::optional<FileAttributes> SimFiles::attributes(const std::string& path) {
    ++attributeQueries_;
    // A link's own attributes, unless a trailing separator asks for the folder behind it.
    if (namesDevice(path)) return FileAttributes{};
    bool trailing = false;
    Node* n = find(path, &trailing, false);
    // A separator after a file's name asks for a folder, so nothing is there.
    if (!n || (trailing && !n->attributes.directory)) return std::nullopt;
    return n->attributes;
}

std::unique_ptr<FolderSearch> SimFiles::openSearch(const std::string& pattern) {
    ++opens_;
    auto cut = pattern.find_last_of("\\/");
    // The separator stays on the folder's path.
    std::string folderPath = cut == std::string::npos ? std::string() : pattern.substr(0, cut + 1);
    std::string mask = cut == std::string::npos ? pattern : pattern.substr(cut + 1);
    if (mask.empty()) return nullptr;
    if (folderPath.empty()) folderPath = "C:\\";
    Node* folder = find(folderPath);
    if (!folder || !folder->attributes.directory || folder->unlistable) return nullptr;

    std::vector<FolderEntry> found;
    // A root has no parent and so lists no dot entries. An empty folder elsewhere therefore still
    // matches "*", while an empty root yields no search at all.
    if (folder->parent) {
        if (matches(".", mask)) found.push_back({".", folder->attributes, folder->writeTime});
        if (matches("..", mask)) found.push_back({"..", folder->parent->attributes, folder->parent->writeTime});
    }
    std::vector<const Node*> ordered;
    // The test's order comes first, with unknown and repeated names passed over; the children it
    // leaves out follow in creation order, so none is lost.
    if (folder->order) {
        for (const auto& name : *folder->order)
            if (const Node* c = childNamed(*folder, name);
                c && std::find(ordered.begin(), ordered.end(), c) == ordered.end())
                ordered.push_back(c);
    }
    for (const auto& c : folder->children)
        if (std::find(ordered.begin(), ordered.end(), c.get()) == ordered.end()) ordered.push_back(c.get());
    // Children are not resolved, so a link is listed with its own attributes.
    for (const Node* c : ordered)
        if (matches(c->name, mask)) found.push_back({c->name, c->attributes, c->writeTime});
    if (found.empty()) return nullptr;
    return std::make_unique<SimFolderSearch>(std::move(found));
}

std::optional<FileIdentity> SimFiles::identity(const std::string& path) {
    ++opens_;
    const Node* n = find(path);
    if (!n) return std::nullopt;
    return FileIdentity{volumeSerial(*n), n->index};
}

std::optional<std::string> SimFiles::readFile(const std::string& path, std::uint64_t maxBytes) {
    ++opens_;
    if (namesDevice(path)) return std::nullopt;
    bool trailing = false;
    Node* n = find(path, &trailing);
    if (!n || trailing || n->attributes.directory) return std::nullopt;
    // The limit is held against the reported size: a file of 10 bytes that reports 5,000 is
    // refused at a limit of 1,000.
    if (n->reportedSize.value_or(n->bytes.size()) > maxBytes) return std::nullopt;
    return n->bytes;
}

namespace {

// Holds its own copy of the bytes, so a later write does not alter what it reads. The counter
// belongs to the `SimFiles` that made it, which must outlive the reader.
class SimFileReader final : public FileReader {
public:
    SimFileReader(std::string bytes, std::uint64_t size, std::uint64_t& counter)
        : bytes_(std::move(bytes)), size_(size), counter_(counter) {}
    std::uint64_t size() const override { return size_; }
    std::string read(std::uint64_t offset, std::size_t length) override {
        // The reported size may exceed the bytes held, so reads beyond them give nothing. The test
        // also keeps `substr` from throwing.
        if (offset >= bytes_.size()) return {};
        std::string part = bytes_.substr(std::size_t(offset), length);
        // Counts what was handed out, not what was asked for: 5 bytes asked at offset 8 of 10 add
        // 2.
        counter_ += part.size();
        return part;
    }

private:
    std::string bytes_;
    std::uint64_t size_;
    std::uint64_t& counter_;
};

}  // namespace

std::unique_ptr<FileReader> SimFiles::openReader(const std::string& path) {
    if (namesDevice(path)) return nullptr;
    bool trailing = false;
    Node* n = find(path, &trailing);
    if (!n || trailing || n->attributes.directory) return nullptr;
    return std::make_unique<SimFileReader>(n->bytes, n->reportedSize.value_or(n->bytes.size()), bytesReadByRanges_);
}

// Spends one change on the new file, one per piece, one on the attributes, one on the rename and
// one per leftover. Two pieces thus need five before the cleanup. After `killAfterChanges(3)` the
// folder holds a hidden copy with both pieces, and the target is untouched.
WriteResult SimFiles::writeFile(const std::string& path, std::span<const std::string_view> parts) {
    ++opens_;
    auto parsed = parse(path);
    if (!parsed || parsed->names.empty() || parsed->trailingSeparator || namesDevice(path))
        return WriteResult::CannotOpen;
    Node* target = find(path);
    const std::string folderPath = path.substr(0, path.find_last_of("\\/") + 1);
    Node* folder = find(folderPath.empty() ? "C:\\" : folderPath);
    if (!folder || !folder->attributes.directory || folder->unwritable) return WriteResult::CannotOpen;
    // Checked before the first change, so these refusals leave no copy and use up none of a kill's
    // count.
    if (target && (target->attributes.directory || target->heldOpen || target->attributes.readOnly))
        return WriteResult::CannotOpen;

    // The writer's steps, each a change a kill can stop before: the hidden new file, each
    // piece of its content, its final attributes, the rename, each leftover removed.
    if (!changeAllowed()) return WriteResult::CannotOpen;
    auto made = std::make_unique<Node>();
    // `nextIndex_` only grows, so two writes never pick the same name.
    made->name = "~kestrune-" + std::to_string(process_) + "-" + std::to_string(nextIndex_) + "-0.tmp";
    made->attributes.hidden = true;
    made->parent = folder;
    made->index = nextIndex_++;
    made->writeTime = ++writeClock_;
    Node* copy = made.get();
    folder->children.push_back(std::move(made));
    // Finds the copy by address, not by name. `copy` dangles afterwards, so anything needed from
    // it must be taken first. The removal is not counted as a change.
    const auto removeCopy = [folder, copy] {
        std::erase_if(folder->children, [copy](const std::unique_ptr<Node>& c) { return c.get() == copy; });
    };
    for (const std::string_view part : parts) {
        // A kill returns without removing the copy, as a dead program could not clean up; a write
        // by a later process does that.
        if (!changeAllowed()) return WriteResult::CannotOpen;
        if (target && target->unwritable) {
            removeCopy();
            return WriteResult::Failed;
        }
        copy->bytes += part;
        bytesWritten_ += part.size();
        copy->writeTime = ++writeClock_;
    }
    if (!changeAllowed()) return WriteResult::CannotOpen;
    // A new file gets plain attributes, which also takes off the copy's hidden mark.
    copy->attributes = target ? target->attributes : FileAttributes{};
    if (!changeAllowed()) return WriteResult::CannotOpen;
    // Fails at the last step, when all pieces have been written and counted in `bytesWritten_`.
    if (target && target->irreplaceable) {
        removeCopy();
        return WriteResult::Failed;
    }
    // The target's node is kept and filled from the copy, so it holds its place in the listing,
    // its spelling and its fault settings, but gets the copy's index and write time.
    if (target) {
        // The renamed file is the target now, under the name the folder knew it by.
        target->bytes = std::move(copy->bytes);
        target->attributes = copy->attributes;
        target->index = copy->index;
        target->writeTime = copy->writeTime;
        target->reportedSize.reset();
        removeCopy();
    } else {
        // The copy itself becomes the file, named as the caller spelled it.
        copy->name = std::string(parsed->names.back());
    }
    // The closing dash matters: without it process 1 would take the files of process 11 for its
    // own and leave them.
    const std::string prefix = "~kestrune-" + std::to_string(process_) + "-";
    // Gathered first, because erasing while walking the child list would upset the walk.
    std::vector<Node*> leftovers;
    for (const auto& c : folder->children)
        if (!c->attributes.directory && matches(c->name, kWriteCopies) && !c->name.starts_with(prefix))
            leftovers.push_back(c.get());
    for (Node* leftover : leftovers) {
        // The rename is done by now, so a kill during the cleanup still reports success.
        if (!changeAllowed()) return WriteResult::Written;
        std::erase_if(folder->children, [leftover](const std::unique_ptr<Node>& c) { return c.get() == leftover; });
    }
    return WriteResult::Written;
}

// Makes the folder when first asked for, and again if it was removed. This bypasses
// `changeAllowed`, so it works after a kill and uses up no change.
std::optional<std::string> SimFiles::applicationDataFolder() {
    if (applicationData_ && !find(*applicationData_)) make(*applicationData_, true);
    return applicationData_;
}

// Makes one level: the parent must exist, though `make` could build the whole path. A folder
// already there counts as success and costs no change; a file there is a failure.
bool SimFiles::createFolder(const std::string& path) {
    if (const Node* n = find(path)) return n->attributes.directory;
    if (!changeAllowed()) return false;
    const auto parsed = parse(path);
    if (!parsed || parsed->names.empty()) return false;
    // Skips trailing separators before looking for the one that ends the parent: "C:\a\b\" gives
    // "C:\a\". A path without a separator is refused.
    const auto cut = path.find_last_of("\\/", path.find_last_not_of("\\/"));
    const Node* parent = cut == std::string::npos ? nullptr : find(path.substr(0, cut + 1));
    if (!parent || !parent->attributes.directory || parent->unwritable) return false;
    make(path, true);
    return true;
}

void SimFiles::setApplicationDataFolder(std::optional<std::string> path) { applicationData_ = std::move(path); }

void SimFiles::killAfterChanges(int calls) { changesLeft_ = calls; }

// The new number is what lets the next write see the killed program's copies as leftovers, since
// it spares those with its own prefix.
void SimFiles::startAgain() {
    changesLeft_.reset();
    ++process_;
}

// Spends one change when it says yes, so call it once, directly before each change. With no kill
// set there is no limit; at zero it refuses until `startAgain` or a new `killAfterChanges`.
bool SimFiles::changeAllowed() {
    if (!changesLeft_) return true;
    if (*changesLeft_ <= 0) return false;
    --*changesLeft_;
    return true;
}

// Over an existing file this replaces bytes and attributes but keeps the identity, the fault
// settings and any reported size, unlike a write by the program. It does not count towards
// `bytesWritten_`.
void SimFiles::addFile(const std::string& path, std::string bytes, FileAttributes attributes) {
    Node* n = make(path, false);
    attributes.directory = false;
    n->attributes = attributes;
    n->bytes = std::move(bytes);
    n->writeTime = ++writeClock_;
}

// On the path of an existing link the attributes go to the folder behind it.
void SimFiles::addFolder(const std::string& path, FileAttributes attributes) {
    Node* n = make(path, true);
    attributes.directory = true;
    n->attributes = attributes;
}

void SimFiles::addFolderLink(const std::string& path, const std::string& target) {
    const auto cut = path.find_last_of("\\/");
    if (cut == std::string::npos || cut + 1 == path.size()) throw std::invalid_argument("not a link path: " + path);
    Node* folder = make(path.substr(0, cut + 1), true);
    // A second entry of the same name could never be reached, as `childNamed` returns the first.
    if (childNamed(*folder, path.substr(cut + 1))) throw std::invalid_argument("something is at " + path);
    auto link = std::make_unique<Node>();
    link->name = path.substr(cut + 1);
    link->attributes = {.directory = true, .link = true};
    link->parent = folder;
    link->linkTarget = target;
    link->index = nextIndex_++;
    folder->children.push_back(std::move(link));
}

// Takes a whole subtree with it, as parents own their children. A link is removed without its
// target unless the path ends in a separator. Links that pointed here now lead nowhere.
void SimFiles::remove(const std::string& path) {
    Node* n = find(path, nullptr, false);
    if (!n) return;
    // A root has no sibling list; it is owned by the drive map, and erasing it there makes the
    // drive cease to exist.
    if (!n->parent) {
        for (auto it = drives_.begin(); it != drives_.end(); ++it)
            if (it->second.get() == n) {
                drives_.erase(it);
                return;
            }
        return;
    }
    auto& siblings = n->parent->children;
    siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                  [n](const std::unique_ptr<Node>& c) { return c.get() == n; }),
                   siblings.end());
}

// Lets a test look at a file without raising any of the counters.
std::optional<std::string> SimFiles::fileBytes(const std::string& path) const {
    Node* n = find(path);
    if (!n || n->attributes.directory) return std::nullopt;
    return n->bytes;
}

// Creates the folder if need be and replaces any earlier order.
void SimFiles::setListingOrder(const std::string& folder, std::vector<std::string> names) {
    make(folder, true)->order = std::move(names);
}

void SimFiles::setUnlistable(const std::string& folder, bool on) { make(folder, true)->unlistable = on; }

// Unlike the two setters above, this one wants something to be there already, since the flag means
// different things for a file and a folder.
void SimFiles::setUnwritable(const std::string& path, bool on) {
    Node* n = find(path);
    if (!n) throw std::invalid_argument("nothing at " + path);
    n->unwritable = on;
}

void SimFiles::setReportedSize(const std::string& path, std::uint64_t bytes) {
    Node* n = find(path);
    if (!n || n->attributes.directory) throw std::invalid_argument("no file at " + path);
    n->reportedSize = bytes;
}

void SimFiles::setIrreplaceable(const std::string& path, bool on) {
    Node* n = find(path);
    if (!n || n->attributes.directory) throw std::invalid_argument("no file at " + path);
    n->irreplaceable = on;
}

void SimFiles::setHeldOpen(const std::string& path, bool on) {
    Node* n = find(path);
    if (!n) throw std::invalid_argument("nothing at " + path);
    n->heldOpen = on;
}

}  // namespace kestrune::platform::sim
