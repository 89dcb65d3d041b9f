// How the C library's heap serves a run of the program. A run makes its
// data in a few steps, each in blocks of a hundred kilobytes and more (the
// lines of the input, the tokens' list, the texts of the generated files),
// and frees much of one step's before the next.
#ifndef VEDRIN_HEAP_SETTINGS_H
#define VEDRIN_HEAP_SETTINGS_H

namespace vedrin {

// Lets a freed block of up to a megabyte serve the next allocations. By
// default the GNU C library maps such a block as pages of its own and
// gives them back when it is freed, so the next step touches fresh pages
// again: about a hundred page faults of B1's thousand. Larger blocks keep
// pages of their own, so a large input's memory goes back to the system
// as soon as it is freed. Called once, before the program allocates;
// nothing on other C libraries.
void keep_freed_blocks_for_reuse();

}  // namespace vedrin

#endif
