// Times the runtime against the least that could do the same work. Arguments name the rows to run; none runs all.
// Exit code 1 when a row passes its limit. Only the optimised build gives figures that mean anything.
//
// For tools/bench, which measures the whole game, it also draws the floor alone (`floor [--headless] FRAMES`) and
// writes a car of 150 parts (`crowded-car FILE`).

#include <algorithm>
#include <ctime>
#include <fstream>

#include <unistd.h>

#include "benchmark.h"
#include "car/document/car_document.h"
#include "floor.h"
#include "runtime/base/program.h"
#include "support/crowded_car.h"

namespace tw::bench {
namespace {

constexpr int warmUpRounds = 20;
constexpr int rounds = 300;

const Row rows[] = {
    {"sprites", 1.15, [](Engine& engine) { return makeSpriteContest(engine, 1); }},
    {"texture-switches", 1.15, [](Engine& engine) { return makeSpriteContest(engine, 8); }},
};

/// The times of one side of a contest, in milliseconds.
class Samples {
public:
    void take(const Callback& work) {
        const std::clock_t cpuBefore = std::clock();
        const auto before = std::chrono::steady_clock::now();
        work();
        wall_.push_back(Milliseconds(std::chrono::steady_clock::now() - before).count());
        cpu_.push_back(1000.0 * static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC);
    }

    double wall() const { return median(wall_); }
    /// Of all threads together.
    double cpu() const { return median(cpu_); }

private:
    static double median(std::vector<double> values) {
        std::ranges::sort(values);
        return values[values.size() / 2];
    }

    std::vector<double> wall_;
    std::vector<double> cpu_;
};

bool runRow(const Row& row, const std::filesystem::path& data) {
    Engine engine({.window = {.size = PixelSize{768, 1024}, .headless = true},
                   .roots = {data, data, data, data},
                   .audio = Audio::Output::Silent,
                   .seed = 1});
    const auto contest = row.make(engine);
    contest->compare().value();

    // By turns, so that whatever else the machine does slows both alike.
    Samples game;
    Samples floor;
    for (int round = -warmUpRounds; round < rounds; ++round) {
        if (round == 0) game = floor = {};
        game.take([&] { contest->runGame(round); });
        floor.take([&] { contest->runFloor(round); });
    }
    const double ratio = game.wall() / floor.wall();
    fmt::print("{:<18}{:>9.2f}{:>10.2f}{:>7.2f}{:>11.2f}{:>7.2f}\n", row.name, game.wall(), floor.wall(), ratio,
               game.cpu() / floor.cpu(), row.limit);
    return ratio <= row.limit;
}

int runRows(const std::vector<std::string_view>& names) {
    for (const std::string_view name : names) {
        require(std::ranges::count(rows, name, &Row::name), "there is no benchmark {}", name);
    }
    fmt::print("{:<18}{:>9}{:>10}{:>7}{:>11}{:>7}\n", "", "game ms", "floor ms", "ratio", "cpu ratio", "limit");
    const auto data = std::filesystem::temp_directory_path() / fmt::format("tumblewheels-bench-{}", getpid());
    bool withinLimits = true;
    for (const Row& row : rows) {
        if (names.empty() || std::ranges::count(names, row.name)) withinLimits &= runRow(row, data);
    }
    std::filesystem::remove_all(data);
    return withinLimits ? 0 : 1;
}

int drawFloor(std::span<const std::string_view> arguments) {
    const bool headless = arguments.size() == 2 && arguments[0] == "--headless";
    require(arguments.size() == (headless ? 2 : 1), "usage: floor [--headless] FRAMES");
    const FloorFigures figures = runFloor(headless, std::stoi(std::string(arguments.back())));
    fmt::print(R"({{"first_frame": {:.6f}, "rss_mb": {:.1f}, "frame_ms": {:.3f}}})"
               "\n",
               figures.firstFrame, figures.residentMb, figures.frameMs);
    return 0;
}

int writeCrowdedCar(std::span<const std::string_view> arguments) {
    require(arguments.size() == 1, "usage: crowded-car FILE");
    std::ofstream(std::string(arguments[0])) << car::encodeCarDocument(test::crowdedCar());
    return 0;
}

int run(std::span<const std::string_view> arguments) {
    if (!arguments.empty() && arguments[0] == "floor") return drawFloor(arguments.subspan(1));
    if (!arguments.empty() && arguments[0] == "crowded-car") return writeCrowdedCar(arguments.subspan(1));
    return runRows({arguments.begin(), arguments.end()});
}

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) {
    return tw::runProgram("tumblewheels-bench", argc, argv, tw::bench::run, 2);
}
