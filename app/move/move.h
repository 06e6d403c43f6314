#pragma once
// The move of a company between database files and a database server: the user database and
// every year's company database of a program folder copied into a server's database (as the
// schemas the program opens there), or back into files. The copy is checked before it counts:
// every table's row count, and every ledger's balance with the debit and credit totals of the
// trial balance, alike on both sides. A target that exists is never replaced; a move that fails
// removes everything it made.

#include <QString>
#include <QStringList>
#include <functional>

namespace move {

enum class Direction { ToServer, ToFiles };

// One database of the move: its file name in the program folder ("login.mdb",
// "ERPdata2014.mdb"), where it is read and where it goes.
struct Database {
    QString fileName;
    QString from;
    QString to;
    bool company = false;
};

// The databases of the company: the user database first, then each year's, in name order (the
// files of the folder, or the schemas of the server database). Raises when the source has no
// user database.
std::vector<Database> plan(Direction direction, const QString &programFolder, const QString &serverText);

// Moves them, telling each step and each check on `say`. Raises an rt::Error saying what failed;
// nothing is left at the target then.
void moveCompany(Direction direction, const QString &programFolder, const QString &serverText,
                 const std::function<void(const QString &)> &say);

} // namespace move
