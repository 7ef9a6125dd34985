// Turns SVG documents into PNG files, on all cores. art/pipeline/rasteriser.py writes the jobs to standard input:
//
//     <a name for error messages>
//     <number of files> <bytes of the document>
//     <width> <height> <path>                      (once for each file)
//     <the document>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "rasterise.h"

namespace tw::baker {
namespace {

struct Job {
    std::string name;
    std::vector<PngFile> files;
    std::string document;
    std::string failure;
};

std::vector<Job> readJobs(std::istream& input) {
    std::vector<Job> jobs;
    for (std::string name; std::getline(input, name);) {
        std::size_t fileCount = 0;
        std::size_t documentSize = 0;
        input >> fileCount >> documentSize;
        Job job{.name = name, .files = std::vector<PngFile>(fileCount), .document = std::string(documentSize, '\0')};
        for (PngFile& file : job.files) std::getline(input >> file.width >> file.height >> std::ws, file.path);
        input.read(job.document.data(), static_cast<std::streamsize>(documentSize));
        if (!input) job.failure = "the job is cut short";
        jobs.push_back(std::move(job));
    }
    return jobs;
}

void run(Job& job) {
    if (!job.failure.empty()) return;
    try {
        rasterise(job.document, job.files);
    } catch (const std::runtime_error& error) {
        job.failure = error.what();
    }
}

void runAll(std::vector<Job>& jobs) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < jobs.size(); index = next++) run(jobs[index]);
        });
    }
}

}  // namespace
}  // namespace tw::baker

int main() {
    std::ios::sync_with_stdio(false);
    auto jobs = tw::baker::readJobs(std::cin);
    tw::baker::runAll(jobs);

    int exitCode = 0;
    for (const auto& job : jobs) {
        if (job.failure.empty()) continue;
        std::cerr << job.name << ": " << job.failure << '\n';
        exitCode = 1;
    }
    return exitCode;
}
