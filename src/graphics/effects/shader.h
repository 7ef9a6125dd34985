#pragma once

#include <map>
#include <string>

#include "runtime/display/shapes.h"

namespace tw::inline frame {
class App;
}

namespace tw::graphics {

/// The game's custom effects, defined once a run. To use one:
/// `shape.setEffect(app.service<Shader>().filters.at("outline"))`.
class Shader {
public:
    /// From an effect's short name to the name under which the runtime knows it.
    using Names = std::map<std::string, std::string, std::less<>>;

    explicit Shader(App& app);

    const Names filters;
};

}  // namespace tw::graphics
