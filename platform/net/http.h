#pragma once
// A blocking HTTP POST on libcurl: the caller's thread waits for the whole answer or the timeout.

#include <QByteArray>
#include <QList>
#include <QString>

namespace net {

// A post that got no whole answer: refused, timed out, or cut off mid-answer.
constexpr long CannotConnect = -2147012867;
constexpr long TimedOut = -2147012894;
constexpr long BrokenAnswer = -2147012866;

struct Reply {
    long status = 0;
    QByteArray body;
};

// Posts body to url with the given header lines ("Name: value"); raises rt::Error with one of
// the numbers above and curl's description when no whole answer comes back.
Reply post(const QString &url, const QByteArray &body, const QList<QByteArray> &headers, int timeoutSeconds);

} // namespace net
