#include <gmock/gmock.h>

#include "runtime/host/process_end.h"

// A thread that a test gave up on, as one stuck in the graphics driver, runs on into the program's end, where the
// destructors of the libraries would pull the driver away under it: so the tests end as the game does.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
    tw::endAtOnceIfThreadsLeftBehind(result);
    return result;
}
