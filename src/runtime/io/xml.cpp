/*
 * Turns XML text into a tree of `XmlElement` values that owns all its strings. `parseXml` lets
 * pugixml build a document, then `convert` copies it from the root down, so nothing refers to
 * pugixml's memory afterwards. The look-ups on an element search its direct children or attributes
 * in document order.
 */
#include "runtime/io/xml.h"

#include <algorithm>

#include <pugixml.hpp>

#include "runtime/io/files.h"

namespace tw::inline runtime {

namespace {

// `convert` calls itself once per level, so this bounds the stack. The root counts as 1: level 64
// passes, level 65 fails.
constexpr int maxDepth = 64;

Result<XmlElement> convert(const pugi::xml_node& node, int depth) {
    if (depth > maxDepth) return failure("XML nested deeper than {}", maxDepth);
    XmlElement element{.name = node.name()};
    for (const auto& attribute : node.attributes()) element.attributes.push_back({attribute.name(), attribute.value()});
    for (const auto& inner : node.children()) {
        if (inner.type() != pugi::node_element) {
            // Pieces of text around children are joined: `<a>x<b/>y</a>` gives "xy".
            element.text += inner.value();
            continue;
        }
        auto child = convert(inner, depth + 1);
        // One failure below gives up the whole tree.
        if (!child) return child;
        element.children.push_back(std::move(*child));
    }
    return element;
}

}  // namespace

const XmlElement* XmlElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

std::vector<const XmlElement*> XmlElement::childrenNamed(std::string_view childName) const {
    std::vector<const XmlElement*> named;
    for (const XmlElement& element : children) {
        if (element.name == childName) named.push_back(&element);
    }
    return named;
}

std::optional<std::string> XmlElement::attribute(std::string_view attributeName) const {
    const auto found = std::ranges::find(attributes, attributeName, &XmlAttribute::name);
    return found == attributes.end() ? std::nullopt : std::optional(found->value);
}

Result<XmlElement> parseXml(std::string_view text) {
    pugi::xml_document document;
    // The second flag keeps text made only of white space, which the default drops.
    const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) return failure("not XML: {} at byte {}", parsed.description(), parsed.offset);
    return convert(document.document_element(), 1);
}

Result<XmlElement> readXml(const Files& files, const FilePath& file) {
    return readParsed(files, file, parseXml);
}

}  // namespace tw::inline runtime
