/*
 * Assembles a wheel component from a layout file: createComponent finds the layout by the name
 * without its size ending, and addPiece makes one view for each attachment, with its texture,
 * offset and custom data. The carriage is centred last, since its centre depends on all the
 * pieces.
 */
#include "car/views/wheel_component.h"

#include "car/parts/config.h"
#include "frame/app.h"
#include "frame/settings/assets.h"

namespace tw::car {

namespace {

using roles::SpineJsonImporter;

void addPiece(App& app, Carriage& carriage, std::string_view component, const SpineJsonImporter& layout,
              const SpineJsonImporter::Piece& attachment) {
    const auto size = app.images.getImageInfo(attachment.imageFile.name);
    require(size, "cannot find [{}] in image info data", attachment.imageFile.name);
    const PartPicture picture{*app.engine.graphics.loadTexture(attachment.imageFile), *size};
    const bool isWheel = attachment.name.starts_with("wheel");

    // The attachment's name decides the kind: for a component "a", "wheel1" becomes "a-wheel1",
    // while "lamp" becomes "pasters-paster-component-lamp" and gets no wheelPhysicScale.
    auto& piece = carriage.add<ComponentPiece>(
        fmt::format("{}-{}", isWheel ? component : "pasters-paster-component", attachment.name), picture);
    piece.setPosition(attachment.offset);
    piece.customData = attachment.customData;
    if (isWheel) piece.wheelPhysicScale = layout.getConfigNumber("wheel_scale", attachment.customData);
}

}  // namespace

Carriage& createComponent(App& app, Group& parent, std::string_view name) {
    require(app.service<Config>().isRegistered(name), "there is no wheel component named \"{}\"", name);
    const std::string_view component = withoutSizeEnding(name);
    // Names that differ only in their size ending share one layout.
    const SpineJsonImporter layout = *SpineJsonImporter::load(
        app.engine.files, image(fmt::format("/components/{}/export/psd.json", getBlockInfo(component).back())));

    auto& carriage = parent.add<Carriage>("wheel_component");
    for (const auto& attachment : layout.attachments()) addPiece(app, carriage, component, layout, attachment);
    carriage.translateTo({0, 0});
    return carriage;
}

}  // namespace tw::car
