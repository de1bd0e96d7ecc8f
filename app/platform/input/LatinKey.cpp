/*
 * Maps a native key code to the Qt key that its physical key names in a US layout, using an
 * xkbcommon keymap built once; without xkbcommon the answer is always none.
 */
#include "platform/input/LatinKey.h"

#include <Qt>

#ifdef LESSON_HAVE_XKBCOMMON
#include <xkbcommon/xkbcommon.h>

namespace
{

// A US keymap, made once; null where the system has no keyboard descriptions.
xkb_state* UsLayout()
{
    // A failure is kept as null and never retried.
    static xkb_state* const state = []() -> xkb_state* {
        xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        if (!context)
            return nullptr;
        const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
        xkb_keymap* keymap =
            xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
        // The keymap holds the context and the state holds the keymap, so both are released here.
        xkb_context_unref(context);
        if (!keymap)
            return nullptr;
        xkb_state* made = xkb_state_new(keymap);
        xkb_keymap_unref(keymap);
        return made;
    }();
    return state;
}

} // namespace

std::optional<int> UsLayoutKey(quint32 nativeScanCode)
{
    xkb_state* layout = nativeScanCode ? UsLayout() : nullptr;
    if (!layout)
        return std::nullopt;
    const xkb_keysym_t symbol = xkb_state_key_get_one_sym(layout, nativeScanCode);
    // Only letters, digits and F-keys map; XKB_KEY_c gives Qt::Key_A + 2, which is Qt::Key_C.
    if (symbol >= XKB_KEY_a && symbol <= XKB_KEY_z)
        return Qt::Key_A + int(symbol - XKB_KEY_a);
    if (symbol >= XKB_KEY_0 && symbol <= XKB_KEY_9)
        return Qt::Key_0 + int(symbol - XKB_KEY_0);
    if (symbol >= XKB_KEY_F1 && symbol <= XKB_KEY_F35)
        return Qt::Key_F1 + int(symbol - XKB_KEY_F1);
    return std::nullopt;
}

#else

// Windows gives shortcuts the virtual-key code of the layout already.
std::optional<int> UsLayoutKey(quint32)
{
    return std::nullopt;
}

#endif
