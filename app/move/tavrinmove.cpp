// tavrin-move: moves a company's databases from the program folder's files onto a database
// server, or from the server back into files; see docs/administration.md.
//
//   tavrin-move to-server --folder PROGRAMFOLDER [--server TEXT]
//   tavrin-move to-files  --folder PROGRAMFOLDER [--server TEXT]
//
// The server text defaults to DatabaseServer of the folder's tavrin.ini. Exit status 0 when the
// move is done and checked, 1 when it failed (nothing made is left), 2 for a wrong command line.

#include "app/move/move.h"
#include "platform/data/connection.h"
#include "platform/runtime/error.h"
#include "platform/system/system.h"
#include "state/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <exception>

#include <sys/stat.h>

namespace {

int usage(QTextStream &err)
{
    err << "usage: tavrin-move to-server|to-files --folder PROGRAMFOLDER [--server CONNECTIONTEXT]\n"
           "  to-server  copies login.mdb and every ERPdata<year>.mdb of the folder onto the server\n"
           "  to-files   copies the company's databases on the server into files in the folder\n"
           "  --server   the server's connection text (no password); default: DatabaseServer in the\n"
           "             folder's tavrin.ini\n";
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The files it makes hold the firm's books and password hashes, as the program's do.
    ::umask(S_IRWXO);
    QTextStream out(stdout), err(stderr);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || (args[0] != QLatin1String("to-server") && args[0] != QLatin1String("to-files")))
        return usage(err);
    QString folder, server;
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (i + 1 >= args.size())
            return usage(err);
        if (args[i] == QLatin1String("--folder"))
            folder = args[++i];
        else if (args[i] == QLatin1String("--server"))
            server = args[++i];
        else
            return usage(err);
    }
    if (folder.isEmpty())
        return usage(err);
    folder = QFileInfo(folder).absoluteFilePath();
    if (server.isEmpty()) {
        sys::setProgramFolder(folder);
        server = app::settings::DatabaseServer();
        if (server.isEmpty()) {
            err << "tavrin-move: no --server given and no DatabaseServer in " << folder << "/tavrin.ini\n";
            return 2;
        }
    }
    const move::Direction direction =
        args[0] == QLatin1String("to-server") ? move::Direction::ToServer : move::Direction::ToFiles;
    try {
        move::moveCompany(direction, folder, server, [&out](const QString &line) {
            out << line << '\n';
            out.flush();
        });
    } catch (const rt::Error &e) {
        err << "tavrin-move: " << e.description() << "\n";
        return 1;
    } catch (const std::exception &e) {
        err << "tavrin-move: " << e.what() << "\n";
        return 1;
    }
    if (direction == move::Direction::ToServer)
        out << "Done. To work on the server, set DatabaseServer=" << server << " in " << folder
            << "/tavrin.ini (section [settings]) on every desk; the files stay in the folder as they were.\n";
    else
        out << "Done. The files are in " << folder << "; remove DatabaseServer from its tavrin.ini to work on them.\n";
    return 0;
}
