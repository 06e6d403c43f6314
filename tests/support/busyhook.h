#pragma once
// The data layer's busy-wait hook, recording what it is told on each thread, taken away again
// when the test ends; and a save meeting another desk's save, as the hook and the error see it.

#include "platform/data/connection.h"
#include "platform/data/locks.h"
#include "platform/runtime/error.h"

#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

class HookTold {
public:
    HookTold()
    {
        data::setBusyWaitHook([this](bool waiting) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_told.emplace_back(std::this_thread::get_id(), waiting);
        });
    }
    ~HookTold() { data::setBusyWaitHook({}); }
    HookTold(const HookTold &) = delete;
    HookTold &operator=(const HookTold &) = delete;
    // What the hook was told on one thread, in order.
    std::vector<bool> on(std::thread::id thread)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<bool> out;
        for (const auto &[id, waiting] : m_told)
            if (id == thread)
                out.push_back(waiting);
        return out;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_told.clear();
    }

private:
    std::mutex m_mutex;
    std::vector<std::pair<std::thread::id, bool>> m_told;
};

// A save of Item 2 on `db` while `other` saves: `other`'s save writes Item 1 and is held open
// (on a server holding the whole schema, as a file's one writer holds the file);
// the save on `db` waits `timeoutMs` for it (the hook told of the wait and of its end), then fails
// as a file another desk holds, with no transaction left open on `db`. The held save is returned.
inline std::unique_ptr<data::Transaction> expectSaveRefusedWhileAnotherDeskSaves(data::Connection &db, data::Connection &other,
                                                                                 HookTold &hook, int timeoutMs)
{
    std::unique_ptr<data::Transaction> held;
    {
        const data::WholeSchema whole(other); // taken as the save begins
        held = std::make_unique<data::Transaction>(other);
    }
    other.execute(QStringLiteral("INSERT INTO Item (code) VALUES (1)"));
    db.setBusyTimeout(timeoutMs);
    try {
        data::Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO Item (code) VALUES (2)"));
        t.commit();
        ADD_FAILURE() << "saved while another desk was saving";
    } catch (const rt::Error &e) {
        EXPECT_EQ(e.number(), 3218);
        EXPECT_EQ(e.description(), QStringLiteral("Could not update; the file is currently locked by another "
                                                  "workstation. Try again when its save has finished."));
    }
    EXPECT_EQ(hook.on(std::this_thread::get_id()), (std::vector<bool>{true, false}));
    EXPECT_FALSE(db.inTransaction());
    return held;
}

} // namespace testsupport
