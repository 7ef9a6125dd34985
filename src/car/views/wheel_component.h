#pragma once

#include <string_view>

#include "car/views/carriage.h"
#include "car/views/part_view.h"
#include "roles/spine_json_importer.h"

namespace tw::inline frame {
class App;
}

namespace tw::car {

/// A wheel of a component, or a decoration that counts as a sticker.
class ComponentPiece : public PartView {
public:
    using PartView::PartView;

    roles::CustomData customData;
};

/// Assembles a wheel component from its layout, centred on the parent's origin. Throws for a name that the catalogue
/// lacks, and for a layout or a piece that is missing.
Carriage& createComponent(App& app, Group& parent, std::string_view name);

}  // namespace tw::car
