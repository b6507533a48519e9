// The errors that the writers would have shown, for the native tests.
#pragma once

#include <vector>

// The message numbers shown since the last call, in order.
std::vector<int> TakeShownOutputErrors();
