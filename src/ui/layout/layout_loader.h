#pragma once

#include "frame/app.h"
#include "ui/layout/layout_node.h"

namespace tw::ui {

/// Builds the layout document "assets/psd/NAME/layout.json" into display objects. A broken document throws.
class PSDLoader {
public:
    using Document = std::shared_ptr<const LayoutDocument>;

    /// Decoded once for as long as anything holds it; in test mode every time.
    static Document createLayoutJson(App& app, const std::string& path);
    static LayoutNode& createLayoutNode(App& app, Group& parent, const std::string& path, Document data = {});
    static std::string getImagePath(const std::string& path);

    /// Builds `data`, or else the named document, into `parent`.
    PSDLoader(App& app, Group& parent, std::string path, Document data = {});

    LayoutNode& node() const { return *node_; }
    const std::string& loadPath() const { return loadPath_; }
    std::string imagePath() const { return getImagePath(loadPath_); }

    /// Builds an entry of this document afresh.
    DisplayObject& clone(Group& parent, const LayoutEntry& entry) const;

private:
    void loadMembers(LayoutNode& node, const std::vector<LayoutEntry>& entries) const;
    DisplayObject& loadGroup(Group& parent, const LayoutEntry& entry) const;
    DisplayObject& createImage(Group& parent, const LayoutEntry& entry) const;
    DisplayObject& createRect(Group& parent, const LayoutEntry& entry) const;
    DisplayObject& createPlaceholder(Group& parent, const LayoutEntry& entry) const;
    DisplayObject& describe(DisplayObject& object, const LayoutEntry& entry, std::string filePath = {}) const;

    App& app_;
    std::string loadPath_;
    Document data_;
    Handle<LayoutNode> node_;
};

using LayoutLoader = PSDLoader;

}  // namespace tw::ui
