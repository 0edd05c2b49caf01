/*
 * Turns key presses into the events that mouse actions fire. keyDown tries the list's own keys,
 * then the table of menu items, then the context-menu keys, and stops at the first match. Left and
 * Right read the player's position and length through data links and replay what the bar sends.
 * Both entry points do nothing while delivery is off.
 */
#include "app/keyboard.h"

#include <algorithm>

#include "resources/skin/playlist_menu.h"

namespace kestrune::app {

using elements::TData;
namespace keys = platform::keys;

namespace {

bool plain(const platform::KeyPress& key) { return !key.ctrl && !key.alt && !key.shift; }

// The keys that choose a playlist menu item, as choosing the item does: the key, the
// modifiers held (no others), the item.
enum : std::uint8_t { kCtrl = 1, kAlt = 2, kShift = 4 };
struct MenuKey {
    std::uint8_t key, modifiers, item;
};
constexpr MenuKey kMenuKeys[] = {
    {'O', kCtrl, playlist_menu::kOpen},         {'S', kCtrl, playlist_menu::kSave},
    {keys::kInsert, 0, playlist_menu::kAdd},    {'S', kAlt, playlist_menu::kShuffle},
    {'R', kAlt, playlist_menu::kRepeatTrack},   {'T', kAlt, playlist_menu::kStopAfterTrack},
    {'Z', kCtrl, playlist_menu::kUndo},
};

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
    // Packed into one number, so one comparison also rules out extra modifiers: Ctrl+Shift+O gives
    // 5, not 1, and matches no menu row.
    const int modifiers = (key.ctrl ? kCtrl : 0) | (key.alt ? kAlt : 0) | (key.shift ? kShift : 0);
    if (onList && modifiers == kAlt && (key.virtualKey == keys::kUp || key.virtualKey == keys::kDown)) {
        elements::fire(key.virtualKey == keys::kUp ? onMoveUp : onMoveDown);
        return true;
    }
    for (const MenuKey& menu : kMenuKeys) {
        if (menu.key != key.virtualKey || menu.modifiers != modifiers) continue;
        elements::fire(onMenuItem, TData(std::int32_t(menu.item)));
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
    // A negative length counts as 0, because clamp needs its upper bound to be no less than its
    // lower.
    const std::int32_t end = std::max<std::int32_t>(0, elements::read(length).toInt());
    // Added in 64 bits, so a position near the 32-bit limit cannot overflow. With a length of
    // 200000, Left at 3000 aims at -2000 and sends 0; Right at 198000 aims at 203000 and sends
    // 200000.
    const std::int64_t target = std::int64_t(elements::read(position).toInt()) + step;
    elements::fire(onBarPosition, TData(std::int32_t(std::clamp<std::int64_t>(target, 0, end))));
    // The release comes second, since it acts on the position just sent.
    elements::fire(onBarRelease, TData(std::int32_t(platform::MouseButton::Left)));
}

}  // namespace kestrune::app
