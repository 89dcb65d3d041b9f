// "did you mean `CANID'?": the known name closest to a misspelt one.
//
// Closeness is the edit distance (insert, delete, replace, swap of two
// neighbours) with letter case ignored, since OIL users often type a
// keyword in the wrong case. A name counts as close only when at most a
// third of its letters (and at least one) differ; a word that shares
// nothing with any candidate gets no suggestion rather than a random one.
#ifndef VEDRIN_CLOSEST_NAME_H
#define VEDRIN_CLOSEST_NAME_H

#include <cstddef>
#include <string>
#include <vector>

namespace vedrin {

std::size_t edit_distance(const std::string& a, const std::string& b);

// The candidate closest to `word`, or null when none is close enough; the
// first of equally close candidates wins, so the answer follows the order
// the caller gives (declaration order, say). The word itself is never
// suggested back.
const std::string* closest_name(const std::string& word, const std::vector<std::string>& candidates);

}  // namespace vedrin

#endif
