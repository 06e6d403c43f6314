#pragma once
// What another desk does meanwhile: a dialog script that runs `meanwhile` once, when the message
// box of `prompt` comes up, before it is answered (while this desk reads its question), and a save
// of another desk left in progress.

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

// Another desk's save in progress, inside the transaction the caller holds open on `desk`: the
// locks named, taken together as its screen takes them, then its statements.
inline void saveInProgressOnAnotherDesk(data::Connection &desk, const QStringList &locks,
                                        const std::vector<const char *> &statements)
{
    data::lockFor(desk, locks);
    for (const char *statement : statements)
        desk.execute(QString::fromLatin1(statement));
}

} // namespace testsupport
