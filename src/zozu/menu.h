// The numbered menus of the zozu dialogue that insist on an answer in range.
#pragma once

namespace zozu {

// Shows the n `items`, one a line, then the prompt, until an integer from 1
// to `last` is typed, and returns it. An unreadable answer has its own error
// line from the console layer and the items come again; an integer out of
// range writes `error` (which carries its own leading line end, if any) and a
// line end before the items come again.
int Choose_Item(const char* const* items, int n, int last, const char* error);

}  // namespace zozu
