#pragma once
// What another desk does meanwhile: a dialog script that runs `meanwhile` once, when the message
// box of `prompt` comes up, before it is answered (while this desk reads its question), and a save
// of another desk made whole at once.

#include "platform/data/connection.h"
#include "platform/data/locks.h"
#include "platform/forms/testing.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace testsupport {

class MeanwhileScript : public forms::testing::DialogScript {
public:
    QString prompt;
    std::function<void()> meanwhile;
    int msgBox(const forms::MsgBoxRequest &request) override
    {
        if (meanwhile && request.prompt == prompt) {
            auto act = std::move(meanwhile);
            meanwhile = nullptr;
            act();
        }
        return DialogScript::msgBox(request);
    }
};

// Another desk's save, whole: under its own locks, those named taken in order as its screen takes
// them, then its statements, committed.
inline void saveOnAnotherDesk(data::Connection &desk, const QStringList &locks, const std::vector<const char *> &statements)
{
    data::Transaction save(desk);
    for (const QString &lock : locks)
        data::lockFor(desk, lock);
    for (const char *statement : statements)
        desk.execute(QString::fromLatin1(statement));
    save.commit();
}

} // namespace testsupport
