// The Windows clipboard as another program sees it, for the tests under Wine.
//   clipboard_tool read           prints the Unicode text's size in bytes (code units and
//                                 the closing NUL) on one line, then the text as UTF-8
//   clipboard_tool hold FILE      opens the clipboard and keeps it open until FILE exists
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

static int Read(void)
{
    if (!OpenClipboard(nullptr)) {
        fprintf(stderr, "cannot open the clipboard\n");
        return 2;
    }
    HANDLE block = GetClipboardData(CF_UNICODETEXT);
    const auto* text = block ? static_cast<const wchar_t*>(GlobalLock(block)) : nullptr;
    int status = 3;
    if (text) {
        const size_t units = wcslen(text) + 1;
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
        auto* utf8 =
            bytes > 0 ? static_cast<char*>(HeapAlloc(GetProcessHeap(), 0, SIZE_T(bytes))) : nullptr;
        if (utf8 && WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, bytes, nullptr, nullptr) > 0) {
            std::printf("%u\n", unsigned(units * sizeof(wchar_t)));
            fwrite(utf8, 1, strlen(utf8), stdout);
            status = 0;
        }
        if (utf8)
            HeapFree(GetProcessHeap(), 0, utf8);
        GlobalUnlock(block);
    } else {
        fprintf(stderr, "the clipboard holds no Unicode text\n");
    }
    CloseClipboard();
    return status;
}

static int Hold(const char* until)
{
    if (!OpenClipboard(nullptr)) {
        fprintf(stderr, "cannot open the clipboard\n");
        return 2;
    }
    printf("holding\n");
    fflush(stdout);
    for (int waited = 0; GetFileAttributesA(until) == INVALID_FILE_ATTRIBUTES; waited += 50) {
        if (waited > 60000)
            break;
        Sleep(50);
    }
    CloseClipboard();
    return 0;
}

int main(int argc, char** argv)
{
    // The text goes out byte for byte: its CR LF stay as they are.
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc == 2 && strcmp(argv[1], "read") == 0)
        return Read();
    if (argc == 3 && strcmp(argv[1], "hold") == 0)
        return Hold(argv[2]);
    fprintf(stderr, "usage: clipboard_tool read | hold FILE\n");
    return 1;
}
