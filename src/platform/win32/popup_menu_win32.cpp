/*
 * Shows an owner-drawn popup menu and returns the index of the chosen item, or nothing. The native
 * menu is built at the first showing and reused until the destructor. Its entries hold no text,
 * only their index, which measure() and draw() use to call the painter.
 */
#include "platform/win32/popup_menu_win32.h"

#include "platform/win32/gdi_canvas.h"
#include "platform/win32/native_window.h"

namespace kestrune::platform::win32 {
namespace {

class Win32PopupMenu final : public PopupMenu, private MenuMessages {
public:
    Win32PopupMenu(BackendContext& context, std::vector<MenuItem> items, MenuPainter painter)
        : context_(context), items_(std::move(items)), painter_(std::move(painter)) {}

    ~Win32PopupMenu() override {
        if (menu_) DestroyMenu(menu_);
    }

    std::optional<int> showAt(Point screen, NativeHandle owner) override {
        if (!menu_) build();
        HWND window = reinterpret_cast<HWND>(INT_PTR(owner));
        // Only our own windows hand menu items on; any other owner is replaced by ours.
        if (!NativeWindow::fromHandle(window)) window = context_.messageWindow;

        // Without a foreground owner the menu would stay open when the user clicks elsewhere.
        SetForegroundWindow(window);
        MenuMessages* outer = context_.activeMenu;
        // TrackPopupMenu runs its own message loop until the menu closes, so measure and draw
        // requests arrive during the call and this object must be registered before it. The
        // earlier value is put back afterwards, so a menu opened from within another's loop does
        // not unregister the outer one.
        context_.activeMenu = this;
        const UINT_PTR id = UINT_PTR(TrackPopupMenu(
            menu_, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON,
            screen.x, screen.y, 0, window, nullptr));
        context_.activeMenu = outer;
        // Lets the owner's queue see a message, so a menu opened again next time closes
        // properly when the user clicks outside it.
        PostMessageW(window, WM_NULL, 0, 0);

        // TPM_RETURNCMD makes the call return the id, with 0 for a dismissed menu or a failure; id
        // 3 gives index 2.
        if (id == 0 || id > items_.size()) return std::nullopt;
        return int(id - 1);
    }

private:
    void build() {
        menu_ = CreatePopupMenu();
        for (std::size_t i = 0; i < items_.size(); ++i) {
            MENUITEMINFOW info{};
            info.cbSize = sizeof(info);
            info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_DATA;
            info.fType = MFT_OWNERDRAW | (items_[i].separator ? MFT_SEPARATOR : 0);
            // Ids start at 1 because 0 is the answer for no choice.
            info.wID = UINT(i + 1);
            info.dwItemData = ULONG_PTR(i);
            InsertMenuItemW(menu_, UINT(i), TRUE, &info);
        }
    }

    void measure(MEASUREITEMSTRUCT& item) override {
        const auto index = std::size_t(item.itemData);
        if (index >= items_.size() || !painter_.measureItem) return;
        HDC screen = GetDC(nullptr);
        Size size;
        {
            // The inner scope ends the canvas before its DC is released.
            GdiCanvas canvas(screen, {0, 0}, context_.fonts);
            size = painter_.measureItem(int(index), canvas);
        }
        ReleaseDC(nullptr, screen);
        // A negative size becomes 0; converted to UINT it would turn into a huge one.
        item.itemWidth = UINT(size.width > 0 ? size.width : 0);
        item.itemHeight = UINT(size.height > 0 ? size.height : 0);
    }

    void draw(const DRAWITEMSTRUCT& item) override {
        const auto index = std::size_t(item.itemData);
        if (index >= items_.size() || !painter_.drawItem) return;
        const RECT& r = item.rcItem;
        // The item's rectangle is in the coordinates of the menu's DC, so the canvas must reach
        // its right and bottom edges: an item from 40 to 60 needs a height of 60, not 20.
        GdiCanvas canvas(item.hDC, {int(r.right), int(r.bottom)}, context_.fonts);
        painter_.drawItem(int(index), canvas,
                          {int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top)},
                          (item.itemState & ODS_SELECTED) != 0);
    }

    BackendContext& context_;
    std::vector<MenuItem> items_;
    MenuPainter painter_;
    HMENU menu_ = nullptr;
};

}  // namespace

std::unique_ptr<PopupMenu> Win32Menus::createPopupMenu(std::vector<MenuItem> items, MenuPainter painter) {
    return std::make_unique<Win32PopupMenu>(context_, std::move(items), std::move(painter));
}

}  // namespace kestrune::platform::win32
