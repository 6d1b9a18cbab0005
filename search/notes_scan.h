// Where a search text stands in a long text, such as the whole notes heap, the case of a to z aside:
// a find by notes looks through the heap in one go rather than card by card.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Every place where `upper` (already upper-cased by UpperCaseAZ, not empty) stands in `text`, the
// case of a to z aside, overlapping places too, in order; what FindUpperCased would find at each
// place it is asked about.
std::vector<std::uint32_t> PlacesOfUpperCased(std::string_view text, std::string_view upper);
