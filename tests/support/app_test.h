#pragma once

#include "frame/app.h"
#include "support/engine_test.h"

namespace tw::test {

/// An `App` over the baked assets and a scratch data folder, with no splash and no scene.
class AppTest : public EngineTest {
protected:
    explicit AppTest(const LaunchSettings& launch = {}, const Adjust& adjust = {})
        : EngineTest(adjust), app(engine, launch) {}

    /// Puts a file, and the folders above it, into the documents directory.
    void writeDocument(const std::string& name, std::string_view bytes) {
        const FilePath file(name, Directory::Documents);
        engine.files.makeFolder(file.parent()).value();
        engine.files.write(file, bytes).value();
    }

    App app;
};

}  // namespace tw::test
