// Ending the program cleanly when the system asks it to (SIGTERM: a shutdown, a `kill`).
#pragma once

namespace quorvel {

// From now on SIGTERM ends the event loop as a quit does, so the program's ending steps run (its
// pending saves are written) instead of the program stopping where it is. Call once, after the
// application object exists.
void QuitOnTerminationSignal();

}  // namespace quorvel
