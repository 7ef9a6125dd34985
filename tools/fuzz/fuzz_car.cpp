// libFuzzer's entry points. tools/fuzz/run starts the program; see docs/testing.md.

#include <cstdlib>

#include "fuzz/mutator.h"
#include "fuzz/proving_ground.h"

namespace tw::fuzz {
namespace {

/// The other mutations are libFuzzer's own, of bytes.
constexpr double shareOfValueMutations = 0.6;

std::filesystem::path dataFolder() {
    const char* folder = std::getenv("FUZZ_CAR_DATA");
    require(folder, "FUZZ_CAR_DATA must name a folder to write in");
    return folder;
}

Parcel parcelOf(const uint8_t* data, size_t size) {
    return Parcel::unpack({reinterpret_cast<const char*>(data), size});
}

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t room);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Made at the first input and kept for all later ones, so the engine starts only once and
    // prove has to clear up after each car.
    static ProvingGround ground(dataFolder());
    ground.prove(parcelOf(data, size));
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t room, unsigned seed) {
    Random random(seed);
    // The parcel is a copy. When chance decides against it, the chosen file is not JSON or the
    // result is larger than `room`, `data` still holds the old input and goes to libFuzzer's own
    // mutation.
    if (Parcel parcel = parcelOf(data, size); random.chance(shareOfValueMutations) && mutateValues(parcel, random)) {
        if (const std::string input = parcel.pack(); input.size() <= room)
            return std::ranges::copy(input, data).out - data;
    }
    return LLVMFuzzerMutate(data, size, room);
}

}  // namespace tw::fuzz
