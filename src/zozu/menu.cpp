/*
 * Prints a menu and reads an answer, looping until one passes the range check.
 */
#include "zozu/menu.h"

#include <iostream>

#include "globals/console.h"

namespace zozu {

int Choose_Item(const char* const* items, int n, int last, const char* error) {
    for (;;) {
        for (int i = 0; i < n; i++) std::cout << "\n" << items[i];
        std::cout << "\n\n\t\t\t\t\t\t\tchoose number: " << std::flush;
        int k = 0;
        if (!Read_Integer(&k)) continue;
        // The bound is `last`, not n: with last 4, 0 and 5 are refused.
        if (k >= 1 && k <= last) return k;
        std::cout << error << "\n";
    }
}

}  // namespace zozu
