/*
 * Plays the accounting package on two sides: an HTTP server on the loopback address that records
 * requests, and an SQLite file in which ledgers and groups can be looked up. One background thread
 * serves clients one at a time: handle() reads a request, readRequest() sorts it, the script
 * chooses the answer, and an accepted ledger or group is added to the file for later lookups. The
 * request list and the script are shared with the test's thread under m_lock.
 */
#include "tests/export/packagepeer.h"

#include "state/settings.h"

#include <QXmlStreamReader>
#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

namespace exporttest {

namespace {

// Opens a connection of its own for each statement, so the test's thread and the server's thread
// share no handle; a locked file is waited for up to 5 seconds. A null name binds nothing, which
// suits the CREATE statements; an empty one is bound as empty text.
void execute(const QString &file, const QString &sql, const QString &name = {})
{
    sqlite3 *db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr);
    const QByteArray n = name.toUtf8();
    if (!name.isNull())
        sqlite3_bind_text(st, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

int listenOn(int *port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so parallel runs don't collide; getsockname() then
    // tells which one it was.
    a.sin_port = 0;
    ::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a);
    ::listen(s, 16);
    socklen_t len = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr *>(&a), &len);
    *port = ntohs(a.sin_port);
    return s;
}

} // namespace

Request readRequest(const QByteArray &headers, const QByteArray &body)
{
    Request r{headers, body, {}, {}, {}};
    QXmlStreamReader xml(body);
    int messageDepth = -1, depth = 0;
    QString path;
    // Malformed XML also ends the loop, and the request keeps what was found up to there.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            const QString tag = xml.qualifiedName().toString();
            // readElementText() consumes the end tag as well, so the end branch below never sees
            // it and depth is lowered here.
            if (tag == QLatin1String("REPORTNAME"))
                r.report = xml.readElementText(), --depth;
            else if (tag == QLatin1String("TALLYMESSAGE"))
                messageDepth = depth;
            else if (messageDepth > 0 && depth == messageDepth + 1 && r.kind.isEmpty()) {
                // The kind is the tag directly inside the message: with TALLYMESSAGE at depth 5,
                // the element at depth 6. It is set once, so a body with several objects is known
                // by its first.
                r.kind = tag;
                if (xml.attributes().hasAttribute(QStringLiteral("NAME")))
                    r.name = xml.attributes().value(QStringLiteral("NAME")).toString();
            } else if (r.kind == QLatin1String("LEDGER") && tag == QLatin1String("NAME") && r.name.isEmpty())
                r.name = xml.readElementText(), --depth;
            else if (r.kind == QLatin1String("VOUCHER") && tag == QLatin1String("VOUCHERNUMBER"))
                r.name = xml.readElementText(), --depth;
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return r;
}

PackagePeer::PackagePeer(const QString &ledgerFile) : m_file(ledgerFile)
{
    execute(m_file, QStringLiteral("CREATE TABLE IF NOT EXISTS ledger (\"$name\" TEXT)"));
    execute(m_file, QStringLiteral("CREATE TABLE IF NOT EXISTS Groups (\"$name\" TEXT, \"$_PrimaryGroup\" TEXT)"));
    // Until a test sets a script, each request gets a default Answer. Script and listener must be
    // in place before the thread starts, since serve() uses both.
    m_script = [](const Request &) { return Answer{}; };
    m_listener = listenOn(&m_port);
    m_thread = std::thread([this] { serve(); });
}

PackagePeer::~PackagePeer()
{
    // An idle thread sees the flag within 50 ms, but a client that connects and sends nothing can
    // delay the join by 5 seconds. The listener is closed last because serve() polls it.
    m_stop = true;
    m_thread.join();
    ::close(m_listener);
}

void PackagePeer::setScript(std::function<Answer(const Request &)> script)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_script = std::move(script);
}

std::vector<Request> PackagePeer::requests() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_requests;
}

QStringList PackagePeer::labels() const
{
    QStringList list;
    for (const Request &r : requests())
        list << r.label();
    return list;
}

void PackagePeer::addLedger(const QString &name) { execute(m_file, QStringLiteral("INSERT INTO ledger VALUES (?)"), name); }
void PackagePeer::addGroup(const QString &name)
{
    // ?1 fills both columns, making the group its own primary group, the column that
    // ExportGroupLookup searches.
    execute(m_file, QStringLiteral("INSERT INTO Groups VALUES (?1, ?1)"), name);
}

void PackagePeer::useInSettings() const
{
    app::settings::setValue(QStringLiteral("ExportOdbcConnection"), QStringLiteral("DRIVER=SQLite3;Database=") + m_file + QLatin1Char(';'));
    app::settings::setValue(QStringLiteral("ExportLedgerLookup"), QStringLiteral("SELECT \"$name\" FROM ledger WHERE \"$name\" = ?"));
    app::settings::setValue(QStringLiteral("ExportGroupLookup"),
                            QStringLiteral("SELECT \"$_PrimaryGroup\" FROM Groups WHERE \"$_PrimaryGroup\" = ?"));
}

void PackagePeer::serve()
{
    while (!m_stop) {
        pollfd p{m_listener, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client >= 0) {
            handle(client);
            ::close(client);
        }
    }
}

void PackagePeer::handle(int client)
{
    QByteArray data;
    char buf[65536];
    qsizetype headerEnd = -1, length = 0;
    while (true) {
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0)
            return;
        const ssize_t n = ::recv(client, buf, sizeof buf, 0);
        if (n <= 0)
            return;
        data.append(buf, n);
        // The length is worked out once, when the blank line after the headers first appears;
        // without a Content-Length the body counts as empty.
        if (headerEnd < 0 && (headerEnd = data.indexOf("\r\n\r\n")) >= 0) {
            const QByteArray head = data.left(headerEnd).toLower();
            const qsizetype at = head.indexOf("content-length:");
            length = at < 0 ? 0 : head.mid(at + 15, head.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
        }
        // TCP may deliver the request in pieces. With headers of 120 bytes and a length of 300,
        // reading goes on until 424 bytes are there, 4 of them the blank line.
        if (headerEnd >= 0 && data.size() >= headerEnd + 4 + length)
            break;
    }
    const Request request = readRequest(data.left(headerEnd), data.mid(headerEnd + 4, length));
    Answer answer;
    {
        // The script runs with m_lock held, so it must not call requests(), labels() or
        // setScript(), which would wait for the same mutex forever.
        std::lock_guard<std::mutex> g(m_lock);
        m_requests.push_back(request);
        answer = m_script(request);
    }
    if (answer.mode == Answer::Hang) {
        // Holds the connection without replying until the client closes it or the peer is
        // destroyed; no other client is served meanwhile.
        while (!m_stop) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 50) > 0 && ::recv(client, buf, sizeof buf, 0) <= 0)
                break;   // the client gave up
        }
        return;
    }
    // Stored before the reply goes out, so a lookup made right after the answer finds the name.
    // CutShort answers are stored too: the object was accepted though its reply breaks off.
    if (answer.status == 200 && !answer.body.contains("<LINEERROR>"))
        remember(request);
    // CutShort announces 100 bytes more than it sends, so the client sees the connection end too
    // early. MSG_NOSIGNAL keeps a client that has already gone from ending the test process with
    // SIGPIPE.
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + (answer.status == 200 ? " OK" : " Error") +
                       "\r\nContent-Type: text/xml\r\nConnection: close\r\nContent-Length: " +
                       QByteArray::number(answer.mode == Answer::CutShort ? answer.body.size() + 100 : answer.body.size()) +
                       "\r\n\r\n" + answer.body;
    ::send(client, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL);
}

void PackagePeer::remember(const Request &request)
{
    if (request.kind == QLatin1String("LEDGER"))
        addLedger(request.name);
    else if (request.kind == QLatin1String("GROUP"))
        addGroup(request.name);
}

// Takes a free port and releases it at once, so a connection to it is refused unless another
// socket claims it in the meantime.
int closedPort()
{
    int port = 0;
    const int s = listenOn(&port);
    ::close(s);
    return port;
}

} // namespace exporttest
