// Ending the program cleanly however the system ends it: the signals a shutdown, a closed terminal,
// Ctrl+C or a `kill` send, and the toolkit's own exit when its display connection is lost.
#pragma once

#include <functional>

class QObject;

namespace quorvel {

// From now on SIGTERM, SIGHUP, SIGINT and SIGQUIT end the event loop as a quit does, so the
// program's ending steps run (its pending saves are written) instead of the program stopping where
// it is. Call once, after the application object exists.
void QuitOnTerminationSignal();

// Runs steps when the toolkit finds its X display connection broken, while owner still exists. The
// toolkit then ends the program at once with exit(), from inside the event loop: no quit, no window
// closes, and by the time exit handlers run the toolkit's own data is being torn down, so the steps
// run at the toolkit's last word (its "The X11 connection broke" warning), before exit().
void RunWhenDisplayIsLost(QObject *owner, std::function<void()> steps);

}  // namespace quorvel
