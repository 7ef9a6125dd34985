#pragma once

#include <array>
#include <memory>
#include <string>

#include "runtime/base/result.h"
#include "runtime/render/effect.h"

namespace tw::inline runtime {

/// A linked pair of shaders.
class Program {
public:
    enum Attribute : unsigned { Position, TexCoord, Tint };

    struct Uniforms {
        std::array<float, 4> parameters{};
        std::array<float, 4> texelSize{};
        float elapsed = 0;

        friend bool operator==(const Uniforms&, const Uniforms&) = default;
    };

    /// Whether the shade is multiplied by the vertices' tint. Leaving that out pays where every tint is white.
    enum class Tinting { Tinted, Untinted };

    /// `fragment` is one of the effect's passes. Fails with what the compiler says.
    static Result<std::unique_ptr<Program>> compile(const EffectDefinition& effect, const std::string& fragment,
                                                    Tinting tinting = Tinting::Tinted);

    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use(const Uniforms& uniforms) const;
    /// Whether a draw call has used it since it was linked. The driver spends some milliseconds more on the first,
    /// even where it finds all the code on the disk.
    bool hasDrawn() const { return hasDrawn_; }
    void noteDrawn() const { hasDrawn_ = true; }
    /// Links the same shaders afresh into a new program, which takes this one's place.
    void renew();

private:
    Program(std::string vertex, std::string fragment);
    Status build();
    Status attach(unsigned stage, const std::string& source) const;
    Status link();

    std::string vertex_;
    std::string fragment_;
    unsigned id_;
    int parameters_ = -1;
    int texelSize_ = -1;
    int elapsed_ = -1;
    mutable bool hasDrawn_ = false;  ///< of the driver's own state, which drawing changes
};

}  // namespace tw::inline runtime
