/*
 * Keeps one COM object for the process and calls it to turn a text into a date literal.
 * NumberDateObject returns the stored pointer without locking and goes to create only while there
 * is none; a failed call becomes a run-time error through RaiseComFailure. forgetInstance releases
 * the object, so a reference taken earlier must not be used after it.
 */
#include "common/numberdateobject.h"

#include "platform/com/bstr.h"
#include "platform/com/errorinfo.h"
#include "platform/com/registry.h"
#include "platform/runtime/error.h"

#include <atomic>
#include <mutex>

namespace {

constexpr long CannotCreateObject = 429;

std::mutex g_createMutex;
std::atomic<pellucan::_clsPellucan *> g_instance{nullptr};

QString fromUtf16(std::u16string_view s) { return QString(reinterpret_cast<const QChar *>(s.data()), qsizetype(s.size())); }

pellucan::_clsPellucan *create()
{
    std::lock_guard lock(g_createMutex);
    // Looked at again under the lock: two threads may both have found no object, and the second
    // must take the first one's.
    if (auto *existing = g_instance.load())
        return existing;
    void *object = nullptr;
    const com::HRESULT hr =
        com::CoCreateInstance(pellucan::CLSID_clsPellucan, nullptr, pellucan::IID__clsPellucan, &object);
    if (com::FAILED(hr) || !object)
        rt::raise(CannotCreateObject, QStringLiteral("ActiveX component can't create object"));
    auto *instance = static_cast<pellucan::_clsPellucan *>(object);
    g_instance.store(instance);
    return instance;
}

} // namespace

pellucan::_clsPellucan &NumberDateObject()
{
    if (auto *instance = g_instance.load(std::memory_order_acquire))
        return *instance;
    return *create();
}

void RaiseComFailure(com::HRESULT hr)
{
    com::ErrorInfo info;
    // Error info left by a different failure is ignored: its number must equal this code.
    const bool haveInfo = com::GetErrorInfo(&info) && info.number == hr;
    // A control error is cut to its low 16 bits, so 0x800A000D becomes 13.
    const long number = com::isControlError(hr) ? long(hr & 0xFFFF) : long(hr);
    QString description = haveInfo ? fromUtf16(info.description) : rt::standardDescription(number);
    if (description.isEmpty())
        description = QStringLiteral("Automation error");
    rt::raise(number, description, haveInfo ? fromUtf16(info.source) : QString());
}

QString FuncGetDateString(const QString &para)
{
    pellucan::_clsPellucan &object = NumberDateObject();
    com::BStr in(std::u16string_view(reinterpret_cast<const char16_t *>(para.utf16()), std::size_t(para.size())));
    com::BStr out;
    const com::HRESULT hr = object.FuncGetDateString(in.ref(), out.out());
    if (com::FAILED(hr))
        RaiseComFailure(hr);
    return fromUtf16(out.view());
}

namespace numberdate_testing {
void forgetInstance()
{
    std::lock_guard lock(g_createMutex);
    if (auto *instance = g_instance.exchange(nullptr))
        instance->Release();
}
} // namespace numberdate_testing
