#include "platform/sim/sim_files.h"

#include <algorithm>
#include <stdexcept>

namespace kestrune::platform::sim {

struct SimFiles::Node {
    std::string name;
    FileAttributes attributes;
    std::string bytes;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;   // creation order
    std::optional<std::vector<std::string>> order;
    bool unlistable = false;
    bool unwritable = false;
    bool heldOpen = false;
    std::optional<std::uint64_t> reportedSize;
};

namespace {

struct ParsedPath {
    char drive = 'C';
    std::vector<std::string> names;
    bool trailingSeparator = false;
};

char fold(char c) {
    auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z') return char(b - 'a' + 'A');
    if (b >= 0xE0) return char(b - 0x20);   // Cyrillic small letters of 1251
    if (b == 0xB8) return char(0xA8);        // small io
    return c;
}

bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return fold(x) == fold(y); });
}

std::optional<ParsedPath> parse(const std::string& path) {
    if (path.empty()) return std::nullopt;
    ParsedPath out;
    std::size_t i = 0;
    if (path.size() >= 2 && path[1] == ':') {
        char d = fold(path[0]);
        if (d < 'A' || d > 'Z') return std::nullopt;
        out.drive = d;
        i = 2;
    }
    std::string part;
    auto flush = [&]() -> bool {
        if (part.empty() || part == ".") {
        } else if (part == "..") {
            if (!out.names.empty()) out.names.pop_back();
        } else {
            if (part.find_first_of("<>:\"|") != std::string::npos) return false;
            out.names.push_back(part);
        }
        part.clear();
        return true;
    };
    for (; i < path.size(); ++i) {
        char c = path[i];
        if (c == '\\' || c == '/') {
            if (!flush()) return std::nullopt;
        } else {
            part += c;
        }
    }
    out.trailingSeparator = !path.empty() && (path.back() == '\\' || path.back() == '/');
    if (!flush()) return std::nullopt;
    return out;
}

SimFiles::Node* childNamed(const SimFiles::Node& folder, const std::string& name) {
    for (const auto& c : folder.children)
        if (sameName(c->name, name)) return c.get();
    return nullptr;
}

bool globMatch(const char* n, const char* p) {
    for (; *p; ++p) {
        if (*p == '*') {
            while (p[1] == '*') ++p;
            if (!p[1]) return true;
            for (const char* s = n; *s; ++s)
                if (globMatch(s, p + 1)) return true;
            return globMatch("", p + 1);
        }
        if (!*n) return false;
        if (*p != '?' && fold(*p) != fold(*n)) return false;
        ++n;
    }
    return !*n;
}

}  // namespace

SimFiles::SimFiles() = default;
SimFiles::~SimFiles() = default;

bool SimFiles::matches(const std::string& name, const std::string& pattern) {
    if (globMatch(name.c_str(), pattern.c_str())) return true;
    // A trailing ".*" also admits names without an extension ("*.*" is every name).
    if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0 &&
        name.find('.') == std::string::npos)
        return globMatch(name.c_str(), pattern.substr(0, pattern.size() - 2).c_str());
    return false;
}

SimFiles::Node* SimFiles::find(const std::string& path, bool* trailingSeparator) const {
    auto parsed = parse(path);
    if (!parsed) return nullptr;
    auto drive = drives_.find(parsed->drive);
    if (drive == drives_.end()) return nullptr;
    Node* n = drive->second.get();
    for (const auto& name : parsed->names) {
        n = childNamed(*n, name);
        if (!n) return nullptr;
    }
    if (trailingSeparator) *trailingSeparator = parsed->trailingSeparator;
    return n;
}

SimFiles::Node* SimFiles::make(const std::string& path, bool folder) {
    auto parsed = parse(path);
    if (!parsed) throw std::invalid_argument("not a path: " + path);
    auto& root = drives_[parsed->drive];
    if (!root) {
        root = std::make_unique<Node>();
        root->name = std::string(1, parsed->drive) + ":";
        root->attributes.directory = true;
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
            next = created.get();
            n->children.push_back(std::move(created));
        }
        n = next;
    }
    return n;
}

std::optional<FileAttributes> SimFiles::attributes(const std::string& path) {
    bool trailing = false;
    Node* n = find(path, &trailing);
    if (!n || (trailing && !n->attributes.directory)) return std::nullopt;
    return n->attributes;
}

bool SimFiles::listFolder(const std::string& pattern,
                          const std::function<void(const FolderEntry&)>& entry) {
    auto cut = pattern.find_last_of("\\/");
    std::string folderPath = cut == std::string::npos ? std::string() : pattern.substr(0, cut + 1);
    std::string mask = cut == std::string::npos ? pattern : pattern.substr(cut + 1);
    if (mask.empty()) return false;
    if (folderPath.size() == 3 && folderPath[1] == ':') folderPath = folderPath.substr(0, 2) + "\\";
    if (folderPath.empty()) folderPath = "C:\\";
    Node* folder = find(folderPath);
    if (!folder || !folder->attributes.directory || folder->unlistable) return false;

    std::vector<FolderEntry> found;
    if (folder->parent) {
        if (matches(".", mask)) found.push_back({".", folder->attributes});
        if (matches("..", mask)) found.push_back({"..", folder->parent->attributes});
    }
    std::vector<const Node*> ordered;
    if (folder->order) {
        for (const auto& name : *folder->order)
            if (const Node* c = childNamed(*folder, name);
                c && std::find(ordered.begin(), ordered.end(), c) == ordered.end())
                ordered.push_back(c);
    }
    for (const auto& c : folder->children)
        if (std::find(ordered.begin(), ordered.end(), c.get()) == ordered.end()) ordered.push_back(c.get());
    for (const Node* c : ordered)
        if (matches(c->name, mask)) found.push_back({c->name, c->attributes});
    if (found.empty()) return false;
    for (const auto& e : found) entry(e);
    return true;
}

std::optional<std::string> SimFiles::readFile(const std::string& path, std::uint64_t maxBytes) {
    bool trailing = false;
    Node* n = find(path, &trailing);
    if (!n || trailing || n->attributes.directory) return std::nullopt;
    if (n->reportedSize.value_or(n->bytes.size()) > maxBytes) return std::nullopt;
    return n->bytes;
}

WriteResult SimFiles::writeFile(const std::string& path, const std::string& bytes) {
    auto parsed = parse(path);
    if (!parsed || parsed->names.empty() || parsed->trailingSeparator) return WriteResult::CannotOpen;
    Node* n = find(path);
    if (n) {
        if (n->attributes.directory || n->heldOpen || n->attributes.readOnly) return WriteResult::CannotOpen;
        if (n->parent && n->parent->unwritable) return WriteResult::CannotOpen;
        if (n->unwritable) return WriteResult::Failed;
        n->bytes = bytes;
        n->reportedSize.reset();
        return WriteResult::Written;
    }
    auto folderPath = path.substr(0, path.find_last_of("\\/") + 1);
    Node* folder = find(folderPath.empty() ? "C:\\" : folderPath);
    if (!folder || !folder->attributes.directory || folder->unwritable) return WriteResult::CannotOpen;
    Node* created = make(path, false);
    created->bytes = bytes;
    return WriteResult::Written;
}

void SimFiles::addFile(const std::string& path, std::string bytes, FileAttributes attributes) {
    Node* n = make(path, false);
    attributes.directory = false;
    n->attributes = attributes;
    n->bytes = std::move(bytes);
}

void SimFiles::addFolder(const std::string& path, FileAttributes attributes) {
    Node* n = make(path, true);
    attributes.directory = true;
    n->attributes = attributes;
}

void SimFiles::remove(const std::string& path) {
    Node* n = find(path);
    if (!n) return;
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

std::optional<std::string> SimFiles::fileBytes(const std::string& path) const {
    Node* n = find(path);
    if (!n || n->attributes.directory) return std::nullopt;
    return n->bytes;
}

void SimFiles::setListingOrder(const std::string& folder, std::vector<std::string> names) {
    make(folder, true)->order = std::move(names);
}

void SimFiles::setUnlistable(const std::string& folder, bool on) { make(folder, true)->unlistable = on; }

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

void SimFiles::setHeldOpen(const std::string& path, bool on) {
    Node* n = find(path);
    if (!n) throw std::invalid_argument("nothing at " + path);
    n->heldOpen = on;
}

}  // namespace kestrune::platform::sim
