// THIKeyboard: what the keys do, each by the road the mouse already takes, so that a key and
// the click it stands for cannot drift apart.
//
// keyDown(key, onList) gets every key the focused element and its parents left (THIWin), with
// whether the focus is on the list view; it returns whether it took the key:
//   on the list:  Enter     onListEnter (the list view's double click)
//                 Space     onPause (the pause button; a focused button takes Space itself)
//                 Left      onBarPosition with the player's position less 5000, clamped to
//                 Right     0 .. length (plus 5000 for Right), then onBarRelease: the bar's
//                           release road seeks there and plays, also from a pause
//                 Delete    onRemove (the selected entry)
//                 Alt+Up    onMoveUp, Alt+Down onMoveDown: the selected line one place
//   anywhere:     Ctrl+O, Ctrl+S, Insert   onMenuItem with the menu's "Открыть",
//                           "Сохранить", "Добавить", as choosing the item does
//                 Alt+S, Alt+R, Alt+T      onMenuItem with the menu's "Перемешать", "Повтор
//                           трека", "Стоп после трека"
//                 Ctrl+Z    onMenuItem with the menu's "Отменить"
//                 Shift+F10, the menu key  onMenu: the context menu at the selected line
// mediaKey(key): play/pause is onPause while the player is active (playing or paused), onPlay
// otherwise; stop, next and previous are onStop, onNext, onPrevious.
// Nothing is done while event delivery is off.
#ifndef KESTRUNE_APP_KEYBOARD_H
#define KESTRUNE_APP_KEYBOARD_H

#include "elements/links.h"
#include "elements/win.h"
#include "platform/types.h"

namespace kestrune::app {

// How far Left and Right move the position, in milliseconds.
inline constexpr std::int32_t kSeekStep = 5000;

class THIKeyboard : public elements::Element {
public:
    const char* kind() const override { return "THIKeyboard"; }
    elements::EventLink onListEnter;
    elements::EventLink onPlay;
    elements::EventLink onPause;
    elements::EventLink onStop;
    elements::EventLink onNext;
    elements::EventLink onPrevious;
    elements::EventLink onBarPosition;
    elements::EventLink onBarRelease;
    elements::EventLink onRemove;
    elements::EventLink onMenuItem;
    elements::EventLink onMenu;
    elements::EventLink onMoveUp;
    elements::EventLink onMoveDown;

    elements::DataLink playerActive;
    elements::DataLink position;
    elements::DataLink length;

    // The list, which takes the keys marked "on the list"; compared, never called.
    const elements::THIWin* listWindow = nullptr;

    bool keyDown(const platform::KeyPress& key, bool onList);
    void mediaKey(platform::MediaKey key);

private:
    void seekBy(std::int32_t step);
};

}  // namespace kestrune::app

#endif
