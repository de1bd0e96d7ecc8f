#pragma once

#include <QtGlobal>
#include <optional>

// The key that a physical key (its native scan code, as key events carry it) stands for
// in the US layout: what the original platform's virtual-key codes give a shortcut in
// every layout. None where the window system does not tell.
std::optional<int> UsLayoutKey(quint32 nativeScanCode);
