#pragma once
// The last resort for a run-time error that no event handler caught: the error is shown (by the
// program's own error message, set at start) and the run goes on, so that one missed catch does
// not end the program. Handlers are caught where the controls raise their events: an event raised
// from the program's own code (one handler raising another control's Click) still reaches its
// caller's error handling; one raised by the user's key or click is the outermost and ends here.

#include "platform/runtime/error.h"

#include <QApplication>
#include <exception>
#include <functional>

namespace forms {

// How an escaped error is shown; unset, its description in a critical message box.
void setEscapedErrorHandler(std::function<void(const rt::Error &)> handler);
// Shows the error being handled (call inside a catch block).
void reportEscapedError(std::exception_ptr error);

// One event handler running. The outermost one (no other handler running in this event loop)
// catches what its body lets escape; an inner one lets it reach the handler that raised it.
template <class Body>
void runHandler(Body &&body);

// A modal loop run from inside a handler: the handlers of its windows are outermost again.
class NestedLoop {
public:
    NestedLoop();
    ~NestedLoop();
    NestedLoop(const NestedLoop &) = delete;
    NestedLoop &operator=(const NestedLoop &) = delete;

private:
    int m_saved;
};

namespace detail {
int &handlerDepth();
}

template <class Body>
void runHandler(Body &&body)
{
    int &depth = detail::handlerDepth();
    if (depth > 0) {
        ++depth;
        struct Leave {
            int &d;
            ~Leave() { --d; }
        } leave{depth};
        body();
        return;
    }
    ++depth;
    try {
        body();
    } catch (...) {
        depth = 0;
        reportEscapedError(std::current_exception());
        return;
    }
    --depth;
}

// The program's application: an error that escapes anything dispatched by an event loop (a
// window's activation, a timer, a queued call) is shown, not handed to the event loop.
class Application : public QApplication {
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace forms
