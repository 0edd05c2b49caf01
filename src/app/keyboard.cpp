#include "app/keyboard.h"

#include <algorithm>

#include "resources/skin/playlist_menu.h"

namespace kestrune::app {

using elements::TData;
namespace keys = platform::keys;

namespace {

bool plain(const platform::KeyPress& key) { return !key.ctrl && !key.alt && !key.shift; }
bool withCtrl(const platform::KeyPress& key) { return key.ctrl && !key.alt && !key.shift; }
bool withAlt(const platform::KeyPress& key) { return key.alt && !key.ctrl && !key.shift; }

// The play modes' keys, as Alt and a letter, by menu item.
constexpr struct {
    int letter;
    playlist_menu::Item item;
} kModeKeys[] = {{'S', playlist_menu::kShuffle}, {'R', playlist_menu::kRepeatTrack}, {'T', playlist_menu::kStopAfterTrack}};

}  // namespace

bool THIKeyboard::keyDown(const platform::KeyPress& key, bool onList) {
    if (!elements::deliveryEnabled()) return false;
    if (onList && plain(key)) {
        switch (key.virtualKey) {
        case keys::kReturn: elements::fire(onListEnter); return true;
        case keys::kSpace: elements::fire(onPause); return true;
        case keys::kLeft: seekBy(-kSeekStep); return true;
        case keys::kRight: seekBy(kSeekStep); return true;
        case keys::kDelete: elements::fire(onRemove); return true;
        default: break;
        }
    }
    if (onList && withAlt(key) && (key.virtualKey == keys::kUp || key.virtualKey == keys::kDown)) {
        elements::fire(key.virtualKey == keys::kUp ? onMoveUp : onMoveDown);
        return true;
    }
    if (withCtrl(key) && key.virtualKey == 'Z') {
        elements::fire(onMenuItem, TData(std::int32_t(playlist_menu::kUndo)));
        return true;
    }
    if (withCtrl(key) && (key.virtualKey == 'O' || key.virtualKey == 'S')) {
        elements::fire(onMenuItem, TData(std::int32_t(key.virtualKey == 'O' ? playlist_menu::kOpen : playlist_menu::kSave)));
        return true;
    }
    if (withAlt(key)) {
        for (const auto& mode : kModeKeys) {
            if (key.virtualKey != mode.letter) continue;
            elements::fire(onMenuItem, TData(std::int32_t(mode.item)));
            return true;
        }
    }
    if (plain(key) && key.virtualKey == keys::kInsert) {
        elements::fire(onMenuItem, TData(std::int32_t(playlist_menu::kAdd)));
        return true;
    }
    const bool menuKey = (plain(key) && key.virtualKey == keys::kApps) ||
                         (key.shift && !key.ctrl && !key.alt && key.virtualKey == keys::kF10);
    if (menuKey) {
        elements::fire(onMenu);
        return true;
    }
    return false;
}

void THIKeyboard::mediaKey(platform::MediaKey key) {
    if (!elements::deliveryEnabled()) return;
    switch (key) {
    case platform::MediaKey::PlayPause:
        elements::fire(elements::read(playerActive).toInt() != 0 ? onPause : onPlay);
        break;
    case platform::MediaKey::Stop: elements::fire(onStop); break;
    case platform::MediaKey::Next: elements::fire(onNext); break;
    case platform::MediaKey::Previous: elements::fire(onPrevious); break;
    }
}

void THIKeyboard::seekBy(std::int32_t step) {
    const std::int32_t end = std::max<std::int32_t>(0, elements::read(length).toInt());
    const std::int64_t target = std::int64_t(elements::read(position).toInt()) + step;
    elements::fire(onBarPosition, TData(std::int32_t(std::clamp<std::int64_t>(target, 0, end))));
    elements::fire(onBarRelease, TData(std::int32_t(platform::MouseButton::Left)));
}

}  // namespace kestrune::app
