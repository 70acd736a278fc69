// The Read Me as the help window shows it.
#pragma once

#include "common/help_window.h"

namespace quorvel::modVOZORURErazgage {

// Shows the Read Me in the help window: caption, maximised, laid out for reading, the document.
void ShowReadMe(frmQuorvelHelp &help);

}  // namespace quorvel::modVOZORURErazgage
