#pragma once

#include <string>

#include "roles/skeleton_paths.h"
#include "roles/spine_creator.h"

// The ways of filling a slot's image. A picture that is not registered throws.

namespace tw::roles {

/// Draws every slot as the form of `paths` asks.
SpineCreator::ImageHook formDresser(App& app, SkeletonPaths paths);
/// Shows the image of the attachment's name from one folder.
SpineCreator::ImageHook skinDresser(App& app, std::string skinDir);

// Each puts a shadow into a slot's image, unless the attachment is hidden ("hide_1") or is the "nail".

/// A picture of the role's "shadows" folder.
void createShadow(const std::string& roleName, const SlotAttachment& attachment, SlotImage& image);
/// A frame of the role's shadow sheet.
void createShadowBySpriteSheet(App& app, const std::string& roleName, const SlotAttachment& attachment,
                               SlotImage& image);

}  // namespace tw::roles
