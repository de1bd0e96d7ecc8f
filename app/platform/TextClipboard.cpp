#include "platform/TextClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

ClipboardError::ClipboardError(const QString& message) : std::runtime_error(message.toStdString())
{
}

ClipboardError ClipboardError::CannotOpen(const QString& systemDescription)
{
    QString cause = systemDescription;
    while (!cause.isEmpty() && (cause.back().isSpace() || cause.back() == u'.'))
        cause.chop(1);
    return ClipboardError(QStringLiteral("Cannot open clipboard: %1").arg(cause));
}

ClipboardError ClipboardError::OutOfResources()
{
    return ClipboardError(QStringLiteral("Out of system resources"));
}

namespace
{

#ifdef Q_OS_WIN

QString LastErrorText()
{
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, GetLastError(), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    const QString text = QString::fromWCharArray(buffer, int(length));
    LocalFree(buffer);
    return text;
}

// The clipboard's owner: a message-only window of the program's own, made once. With no
// owner, EmptyClipboard leaves the clipboard without one and SetClipboardData fails.
HWND ClipboardOwner()
{
    static const HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                              nullptr, GetModuleHandleW(nullptr), nullptr);
    return owner;
}

// The system calls themselves, since Qt only logs a warning when the clipboard is busy.
class SystemTextClipboard final : public TextClipboard
{
public:
    void SetAsText(const QString& text) override
    {
        if (!OpenClipboard(ClipboardOwner()))
            throw ClipboardError::CannotOpen(LastErrorText());
        EmptyClipboard();
        const SIZE_T bytes = SIZE_T(text.size() + 1) * sizeof(wchar_t);
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
        bool stored = false;
        if (auto* target = block ? static_cast<wchar_t*>(GlobalLock(block)) : nullptr) {
            text.toWCharArray(target);
            target[text.size()] = L'\0';
            GlobalUnlock(block);
            stored = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
        }
        if (block && !stored)
            GlobalFree(block);
        CloseClipboard();
        if (!stored)
            throw ClipboardError::OutOfResources();
    }
};

#else

// Qt reports no failure here; the text read back tells whether the clipboard took it.
class SystemTextClipboard final : public TextClipboard
{
public:
    void SetAsText(const QString& text) override
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(text);
        if (clipboard->text() != text)
            throw ClipboardError::OutOfResources();
    }
};

#endif

} // namespace

TextClipboard& SystemClipboard()
{
    static SystemTextClipboard clipboard;
    return clipboard;
}
