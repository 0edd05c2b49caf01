// The WindowSystem over USER: creates our windows and answers the system-wide questions.
#ifndef KESTRUNE_PLATFORM_WIN32_WINDOW_SYSTEM_WIN32_H
#define KESTRUNE_PLATFORM_WIN32_WINDOW_SYSTEM_WIN32_H

#include "platform/window.h"
#include "platform/win32/backend_context.h"

namespace kestrune::platform::win32 {

// Keeps no record of the windows it creates: they belong to the caller, and the context reference
// is its one member. The same context goes into every window made here, so it has to outlive them
// as well as this object.
class Win32WindowSystem final : public WindowSystem {
public:
    explicit Win32WindowSystem(BackendContext& context) : context_(context) {}

    std::unique_ptr<Window> createTopLevel(const TopLevelParams& params) override;
    std::unique_ptr<Window> createChild(Window& parent, const ChildParams& params) override;
    std::unique_ptr<ListBox> createListBox(Window& parent, const ListBoxParams& params) override;
    std::unique_ptr<Button> createButton(Window& parent, const ChildParams& params) override;

    Rgb systemColour(SystemColour which) const override;
    // Like hasGlyphs, works in a DC of its own and takes the font from the context.
    Size textExtent(std::string_view text1251, const FontParams& font) const override;
    Point cursorPos() const override;
    bool hasGlyphs(const FontParams& font, std::string_view text1251) const override;
    void releaseCapture() override;
    void sendSystemCommand(NativeHandle target, unsigned command) override;
    void bringToForeground(Window& window) override;

private:
    // Passed on to new windows and used as the source of fonts.
    BackendContext& context_;
};

}  // namespace kestrune::platform::win32

#endif
