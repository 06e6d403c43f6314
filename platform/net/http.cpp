/*
 * Sends one POST through libcurl and hands back the status and body, or raises with one of the
 * header's three numbers. Curl feeds the answer piece by piece to collect, which appends it to the
 * reply. A failed transfer gets its number from numberOf; an HTTP status such as 404 does not
 * raise and comes back in the reply.
 */
#include "platform/net/http.h"

#include "platform/runtime/error.h"

#include <curl/curl.h>
#include <memory>

namespace net {

namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

size_t collect(char *data, size_t size, size_t count, void *out)
{
    static_cast<QByteArray *>(out)->append(data, qsizetype(size * count));
    // Curl takes a count other than the one it passed as a write error and ends the transfer.
    return size * count;
}

long numberOf(CURLcode code)
{
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return TimedOut;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_URL_MALFORMAT:
        return CannotConnect;
    default:
        return BrokenAnswer;
    }
}

} // namespace

Reply post(const QString &url, const QByteArray &body, const QList<QByteArray> &headers, int timeoutSeconds)
{
    static CurlGlobal global;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        rt::raise(CannotConnect, QStringLiteral("The HTTP client could not start."));
    curl_slist *list = nullptr;
    for (const QByteArray &h : headers)
        list = curl_slist_append(list, h.constData());
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(list, curl_slist_free_all);

    const QByteArray target = url.toUtf8();
    Reply reply;
    char error[CURL_ERROR_SIZE] = {};
    CURL *c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, target.constData());
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    // Curl keeps this pointer without copying, so body must outlive the perform; the size set
    // below lets it hold zero bytes.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.constData());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(timeoutSeconds));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) {
        const QString why = error[0] ? QString::fromUtf8(error) : QString::fromUtf8(curl_easy_strerror(code));
        // Both texts go in one arg call: with chained calls a "%20" in the url would be taken for
        // a place marker.
        rt::raise(numberOf(code), QStringLiteral("No answer from %1: %2").arg(url, why));
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply.status);
    return reply;
}

} // namespace net
