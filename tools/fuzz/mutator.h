#pragma once

#include "fuzz/parcel.h"
#include "runtime/base/random.h"

namespace tw::fuzz {

/// Changes a few values of the document or the record and leaves it well-formed, which changes to bytes seldom do.
/// False when the file that it chose is no JSON.
bool mutateValues(Parcel& parcel, Random& random);

}  // namespace tw::fuzz
