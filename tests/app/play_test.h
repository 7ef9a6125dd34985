#pragma once

#include <fstream>
#include <memory>
#include <sstream>

#include "driver/driver.h"
#include "support/engine_test.h"

namespace tw::test {

/// The whole game under the driver, with a data folder that outlasts restarts.
class PlayTest : public testing::Test {
protected:
    /// Starts the game, anew if it is running. `play` and `engine` start it when it is not.
    void restart() {
        quit();
        options.game.data = options.game.data.value_or(scratch.path());
        options.resources = options.resources.value_or(buildFolder());
        driver_ = std::make_unique<driver::Driver>(options, printed);
    }
    void quit() { driver_.reset(); }

    testing::AssertionResult play(const std::string& script) {
        const Status played = driver().play(script);
        return played ? testing::AssertionSuccess() : testing::AssertionFailure() << played.error().reason;
    }

    /// Plays a script file, named from tests/play.
    testing::AssertionResult playFile(const std::string& name) {
        std::ifstream file(testsFolder() / "play" / name);
        if (!file) return testing::AssertionFailure() << "there is no script " << name;
        return play(std::string(std::istreambuf_iterator<char>(file), {})) << " in " << name;
    }

    driver::Driver& driver() {
        if (!driver_) restart();
        return *driver_;
    }
    Engine& engine() { return driver().engine(); }
    std::filesystem::path documents() const { return options.game.data.value_or(scratch.path()) / "documents"; }

    ScratchFolder scratch;
    driver::Driver::Options options;  ///< of the next start
    std::ostringstream printed;       ///< by `list` and `stats`

private:
    std::unique_ptr<driver::Driver> driver_;
};

}  // namespace tw::test
