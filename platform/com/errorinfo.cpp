#include "platform/com/errorinfo.h"
#include "platform/com/bstr.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace com {

namespace {
thread_local ErrorInfo t_error;
thread_local bool t_hasError = false;

std::mutex g_boxMutex;
MessageBoxCallback g_box = nullptr;
void *g_boxContext = nullptr;
} // namespace

void SetErrorInfo(HRESULT number, std::u16string_view source, std::u16string_view description)
{
    t_error.number = number;
    t_error.source.assign(source);
    t_error.description.assign(description);
    t_hasError = true;
}

bool GetErrorInfo(ErrorInfo *out)
{
    if (!t_hasError)
        return false;
    if (out)
        *out = std::move(t_error);
    ClearErrorInfo();
    return true;
}

void ClearErrorInfo()
{
    t_hasError = false;
    t_error = ErrorInfo{};
}

void SetMessageBoxCallback(MessageBoxCallback callback, void *context)
{
    std::lock_guard lock(g_boxMutex);
    g_box = callback;
    g_boxContext = context;
}

int ShowMessageBox(std::u16string_view text, int style, std::u16string_view title)
{
    MessageBoxCallback box;
    void *context;
    {
        std::lock_guard lock(g_boxMutex);
        box = g_box;
        context = g_boxContext;
    }
    if (box)
        return box(context, text, style, title);
    std::fprintf(stderr, "[%s] %s\n", toUtf8(title).c_str(), toUtf8(text).c_str());
    return 1;
}

} // namespace com
