#pragma once
// The error a failed call leaves behind on its thread: number (the HRESULT), source and
// description. The callee sets it before it returns the failure; the caller takes it.

#include "platform/com/com.h"

#include <string>
#include <string_view>

namespace com {

struct ErrorInfo {
    HRESULT number = S_OK;
    std::u16string source;
    std::u16string description;
};

void SetErrorInfo(HRESULT number, std::u16string_view source, std::u16string_view description);
// Hands over the thread's error and clears it; false (and *out untouched) when none is set.
bool GetErrorInfo(ErrorInfo *out);
void ClearErrorInfo();

// The message box an in-process library shows goes to the host program's hook. Style and result
// carry the basic run time's numbers (16 critical, 0 OK only; 1 OK pressed). Without a hook the
// text goes to standard error and the result is 1.
using MessageBoxCallback = int (*)(void *context, std::u16string_view text, int style, std::u16string_view title);
void SetMessageBoxCallback(MessageBoxCallback callback, void *context);
int ShowMessageBox(std::u16string_view text, int style, std::u16string_view title);

} // namespace com
