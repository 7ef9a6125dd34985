#include "graphics/effects/shader.h"

#include "frame/app.h"
#include "graphics/effects/filter/colored_outline.h"
#include "graphics/effects/filter/outline.h"
#include "graphics/effects/filter/time_dependent_color.h"

namespace tw::graphics {
namespace {

Shader::Names defineAll(Graphics& graphics, std::initializer_list<EffectDefinition> definitions) {
    Shader::Names names;
    for (const EffectDefinition& definition : definitions) names[definition.name] = graphics.defineEffect(definition);
    return names;
}

}  // namespace

Shader::Shader(App& app)
    : filters(defineAll(app.engine.graphics,
                        {filter::outline(), filter::timeDependentColor(), filter::coloredOutline()})) {}

}  // namespace tw::graphics
