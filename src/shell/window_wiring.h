// Every route from one feature's window to another's, in one place.
#pragma once

#include "common/window_host.h"

namespace quorvel {

// Connects the commands of a child window that has just been placed in the frame to the windows
// they reach in other features; windows with no such command are left as they are. A connection
// lives as long as the window that sends it, and finds its receiver when the signal comes
// (host.findForm or host.showForm), so the windows may open and close in any order.
void WireWindow(WindowHost &host, ChildForm &form);

}  // namespace quorvel
