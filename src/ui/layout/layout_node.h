#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/display/group.h"
#include "ui/layout/layout_document.h"

namespace tw::ui {

/// What a built object knows of its layer. It keeps the decoded document alive.
class LayoutInfo : public Attachment {
public:
    /// Throws for an object that no layout document has built.
    static const LayoutInfo& of(const DisplayObject& object);

    LayoutInfo(DisplayObject& object, std::shared_ptr<const LayoutEntry> entry, std::string filePath)
        : Attachment(object), entry_(std::move(entry)), filePath_(std::move(filePath)) {}

    const LayoutEntry& entry() const { return *entry_; }
    const std::string& name() const { return entry_->key; }
    const LayoutSetting& setting() const { return entry_->setting; }
    /// Of an image, or of the image that a placeholder stands for.
    const std::string& filePath() const { return filePath_; }

private:
    std::shared_ptr<const LayoutEntry> entry_;
    std::string filePath_;
};

/// The root of a built layout document, or one of its groups: its members are filed by name.
class LayoutNode : public Group {
public:
    using Dictionary = std::map<std::string, Handle<DisplayObject>, std::less<>>;

    struct Options {
        std::string loadPath;  ///< the document's name
        bool strict = false;   ///< whether asking for a missing name throws
        std::shared_ptr<const LayoutDocument> data;
    };

    LayoutNode(Parent parent, Options options) : Group(parent), options_(std::move(options)) {}

    const std::string& loadPath() const { return options_.loadPath; }
    /// Null except on a root.
    const LayoutDocument* data() const { return options_.data.get(); }

    /// The first object of a name wins: a later one is removed.
    void addChild(const std::string& name, DisplayObject& child);
    /// Changes only what the name refers to, not what is shown.
    void repalceChild(const std::string& name, DisplayObject& child) { childrenDict_[name] = child; }
    /// A missing name throws in the development environment, and gives null otherwise.
    Handle<DisplayObject> getChild(std::string_view name) const;
    const Dictionary& getChildrenDictionary() const { return childrenDict_; }
    const LayoutSetting& getChildCustomSetting(std::string_view name) const;

    /// Moves the origin to the centre of the content, and nothing on the screen.
    void centering();

private:
    Options options_;
    Dictionary childrenDict_;
};

}  // namespace tw::ui
