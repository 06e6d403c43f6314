#pragma once
// A dialog script that runs `meanwhile` once, when the message box of `prompt` comes up, before
// it is answered: what another desk does while this desk reads its question.

#include "platform/forms/testing.h"

#include <QString>
#include <functional>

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

} // namespace testsupport
