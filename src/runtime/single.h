#pragma once
// Every number the word game computes with is a 32-bit IEEE single. Arithmetic
// is carried in double and rounded to Single only when stored.

namespace trombal {

using Single = float;
static_assert(sizeof(Single) == 4);

}  // namespace trombal
