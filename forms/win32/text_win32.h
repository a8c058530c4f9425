#pragma once
// The one pair of text conversions between the forms layer's UTF-8 and the
// UTF-16 that every Win32 call of the layer takes and returns.

#include <windows.h>

#include <string>
#include <string_view>

namespace forms::win32 {

std::wstring ToUtf16(std::string_view utf8);
std::string ToUtf8(std::wstring_view utf16);

// The text of a window: its caption, or a control's text.
std::wstring WindowText(HWND window);

}  // namespace forms::win32
