/*
 * Converts between UTF-8 and UTF-16 with the Win32 code-page calls, and reads a window's text.
 * Each conversion calls the API twice: first with no buffer to learn the length, then into a
 * string of exactly that size. Empty input returns early, because a zero-length call fails and
 * would trip the check.
 */
#include "forms/win32/text_win32.h"

#include "forms/win32/runtime_win32.h"

namespace forms::win32 {

std::wstring ToUtf16(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  // With MB_ERR_INVALID_CHARS, invalid UTF-8 makes the call return 0 instead of substituting
  // characters, so the check below catches it.
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
  CheckCall(length > 0, "MultiByteToWideChar");
  std::wstring utf16(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, utf16.data(), length);
  return utf16;
}

std::string ToUtf8(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  CheckCall(length > 0, "WideCharToMultiByte");
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

std::wstring WindowText(HWND window) {
  // The extra unit leaves room for the terminator that GetWindowTextW writes; the resize to its
  // returned count drops it again.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace forms::win32
