/*
 * Builds display objects from a decoded layout document and files them by key in a tree of
 * LayoutNodes. The constructor takes the given document or fetches it through createLayoutJson,
 * then loadMembers walks the entries back to front and clone picks the builder for each. Every
 * builder ends in describe, which ties the object to its entry and sets its visibility. The
 * objects share ownership of the document, so they can outlive the loader.
 */
#include "ui/layout/layout_loader.h"

#include <map>

#include <nlohmann/json.hpp>

#include "frame/display/colors.h"
#include "frame/display/object_note.h"
#include "frame/display/zoom.h"
#include "runtime/display/image_rect.h"
#include "runtime/io/json.h"
#include "ui/components/button.h"

namespace tw::ui {
namespace {

/// By file path.
using DocumentCache = std::map<std::string, std::weak_ptr<const LayoutDocument>>;

std::string folderOf(std::string_view documentName) {
    return fmt::format("assets/psd/{}/", documentName);
}

// The extension is png unless the layer's name says otherwise, as "ext=jpg" does.
std::string imageFile(const std::string& documentName, std::string_view layer, const LayoutSetting& setting) {
    return fmt::format("{}{}.{}", PSDLoader::getImagePath(documentName), layer, setting.find("ext").value_or("png"));
}

/// The file that "home.psd,road" refers to.
std::string dealWithReference(const std::string& ref, const LayoutSetting& setting) {
    // "home.psd,road" is cut into "home.psd" and "road", the suffix is dropped, and the result is
    // "assets/psd/home/images/road.png". The document may also be written without its suffix.
    const size_t comma = ref.find(',');
    require(comma != ref.npos, "the layer reference \"{}\" names no layer", ref);
    std::string document = ref.substr(0, comma);
    constexpr std::string_view suffix = ".psd";
    if (const size_t at = document.find(suffix); at != document.npos) document.erase(at, suffix.size());
    return imageFile(document, ref.substr(comma + 1), setting);
}

}  // namespace

PSDLoader::Document PSDLoader::createLayoutJson(App& app, const std::string& path) {
    const std::string file = folderOf(path) + "layout.json";
    // The cache holds weak pointers, so an entry expires with the last node, LayoutInfo or loader
    // that uses the document. A cached document keeps the anchoring of the screen bounds it was
    // decoded with.
    auto& cached = noteOn<DocumentCache>(app.engine.stage)[file];
    if (Document document = cached.lock(); document && !app.config.testMode) return document;

    auto decoded = decodeLayout(readJson(app.engine.files, file).value(), app.screen.bounds());
    if (!decoded) fail("{}: {}", file, decoded.error().reason);
    const auto document = std::make_shared<const LayoutDocument>(*std::move(decoded));
    // Stored after the decoding has succeeded, so a broken document does not replace an earlier
    // entry.
    cached = document;
    return document;
}

LayoutNode& PSDLoader::createLayoutNode(App& app, Group& parent, const std::string& path, Document data) {
    return PSDLoader(app, parent, path, std::move(data)).node();
}

std::string PSDLoader::getImagePath(const std::string& path) {
    return folderOf(path) + "images/";
}

// loadPath_ is declared before data_ and so is initialised first; the fallback to createLayoutJson
// reads it.
PSDLoader::PSDLoader(App& app, Group& parent, std::string path, Document data)
    : app_(app), loadPath_(std::move(path)), data_(data ? std::move(data) : createLayoutJson(app, loadPath_)) {
    // Backgrounds are fitted by their size on the screen, so the parent's scale must not count.
    node_ = app.engine.stage.offstage().add<LayoutNode>({loadPath_, app.isSimulator, data_});
    loadMembers(*node_, data_->layout);
    parent.insert(*node_);
}

void PSDLoader::loadMembers(LayoutNode& node, const std::vector<LayoutEntry>& entries) const {
    for (const LayoutEntry& entry : entries) {
        // An absent "load" compares unequal to "0", so a layer is built unless it says "load=0";
        // for a group that leaves out all its members too. Among equal keys the one furthest back
        // is kept, as entries run back to front.
        if (entry.setting.find("load") != "0") node.addChild(entry.key, clone(node, entry));
    }
}

// The order of the tests decides for a layer with several marks: one with both "rect" and
// "placeholder=1" becomes a rectangle. The copy is not filed in the parent; loadMembers does that
// for its own.
DisplayObject& PSDLoader::clone(Group& parent, const LayoutEntry& entry) const {
    if (entry.isGroup) return loadGroup(parent, entry);
    if (entry.setting.has("rect")) return createRect(parent, entry);
    if (entry.setting.isOn("placeholder")) return createPlaceholder(parent, entry);
    return createImage(parent, entry);
}

DisplayObject& PSDLoader::loadGroup(Group& parent, const LayoutEntry& entry) const {
    auto& group = parent.add<LayoutNode>({loadPath_, app_.isSimulator});
    // The members must be in place before centering, which measures their bounds.
    loadMembers(group, entry.children);
    if (entry.setting.has("button")) {
        group.centering();
        Component::add<Button>(app_, group);
    }
    return describe(group, entry);
}

DisplayObject& PSDLoader::createImage(Group& parent, const LayoutEntry& entry) const {
    const LayoutSetting& setting = entry.setting;
    const auto ref = setting.find("ref");
    const std::string file = ref ? dealWithReference(*ref, setting) : imageFile(loadPath_, entry.type, setting);
    // The layer's size describes its own image, so a referenced one is measured from its file; the
    // layer's size serves if that gives nothing.
    const Size size = ref ? app_.images.getImageInfo(file).value_or(entry.size) : entry.size;

    auto& picture = parent.add<ImageRect>(FilePath{file}, size);
    picture.setPosition(entry.position);
    if (setting.isOn("bkg")) {
        zoomObject(picture, app_.screen.size(), ScaleType::ZoomEven);
        picture.setPosition(app_.screen.center());
    }
    if (setting.isOn("flipX")) picture.scaleBy({-1, 1});
    // Comes after both calls of setPosition, which would overwrite it, so an offset moves a
    // centred background too. A layer at (100, 50) with "offsetX=20" ends at (120, 50).
    picture.translate({setting.number("offsetX"), setting.number("offsetY")});
    if (setting.has("button")) Component::add<Button>(app_, picture);
    return describe(picture, entry, file);
}

DisplayObject& PSDLoader::createRect(Group& parent, const LayoutEntry& entry) const {
    const bool background = entry.setting.isOn("bkg");
    auto& rect = parent.add<Rect>(background ? app_.screen.bounds() : Bounds::around(entry.position, entry.size));
    // The dereference relies on clone, which comes here only when the word "rect" is present.
    rect.setFillColor(hexColor(*entry.setting.find("rect")));
    rect.setHitTestable(entry.setting.isOn("hit"));
    return describe(rect, entry);
}

// An empty group marks the spot; the image is not loaded, but its path is recorded for whoever
// fills the place.
DisplayObject& PSDLoader::createPlaceholder(Group& parent, const LayoutEntry& entry) const {
    Group& placeholder = parent.add<Group>();
    placeholder.setPosition(entry.position);
    return describe(placeholder, entry, imageFile(loadPath_, entry.type, entry.setting));
}

DisplayObject& PSDLoader::describe(DisplayObject& object, const LayoutEntry& entry, std::string filePath) const {
    // The pointer leads to the entry but shares ownership of the whole document, so `entry` must
    // lie inside `data_`.
    object.attach<LayoutInfo>(std::shared_ptr<const LayoutEntry>(data_, &entry), std::move(filePath));
    object.setVisible(!entry.setting.isOn("hide"));
    return object;
}

}  // namespace tw::ui
