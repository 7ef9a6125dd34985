#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/result.h"

namespace tw::inline runtime {

class Files;
struct FilePath;

struct XmlAttribute {
    std::string name;
    std::string value;
};

/// Attributes and children keep the document's order.
struct XmlElement {
    /// The first child of that name, or null.
    const XmlElement* child(std::string_view childName) const;
    std::vector<const XmlElement*> childrenNamed(std::string_view childName) const;
    std::optional<std::string> attribute(std::string_view attributeName) const;

    std::string name;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
    /// All the text directly inside, untrimmed, with character references resolved.
    std::string text;
};

/// Answers the root element. Entities that a document defines for itself are never expanded.
Result<XmlElement> parseXml(std::string_view text);
Result<XmlElement> readXml(const Files& files, const FilePath& file);

}  // namespace tw::inline runtime
