#pragma once

#include <QString>
#include <stdexcept>

// Raised when the clipboard cannot take the text; it travels to the event loop's error box.
class ClipboardError : public std::runtime_error
{
public:
    // `systemDescription` is the system's own wording of the cause.
    static ClipboardError CannotOpen(const QString& systemDescription);
    static ClipboardError OutOfResources();

private:
    explicit ClipboardError(const QString& message);
};

// Where the copied listing goes: the system clipboard, or a stand-in in tests.
class TextClipboard
{
public:
    virtual ~TextClipboard() = default;
    // Replaces whatever the clipboard holds, in every format, with `text` as Unicode
    // plain text; throws ClipboardError where the clipboard refuses.
    virtual void SetAsText(const QString& text) = 0;
};

TextClipboard& SystemClipboard();
