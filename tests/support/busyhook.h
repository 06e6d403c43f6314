#pragma once
// The data layer's busy-wait hook, recording what it is told on each thread, taken away again
// when the test ends.

#include "platform/data/connection.h"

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

} // namespace testsupport
