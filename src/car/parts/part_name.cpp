/*
 * Reads a part's type, size and category out of its hyphenated name. Type and field questions go
 * through one split into fields, while the size ending and the polygon test search the raw text.
 * Nothing is stored between calls.
 */
#include "car/parts/part_name.h"

#include <fmt/format.h>

#include "frame/text/strings.h"

namespace tw::car {

namespace {

bool contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

// In "pasters-letter-nil-s" the last field is the letter itself, so without the exception that
// sticker would shrink to half its size.
bool hasSizeEnding(std::string_view name) {
    return !contains(name, "letter") && (name.ends_with("-s") || name.ends_with("-m"));
}

/// Whether the text begins with three pieces that are not empty, with single hyphens between them.
bool startsWithThreeFields(std::string_view text) {
    // Each round needs a hyphen with text before it, and cuts both off. "block-white-3" passes,
    // "block-white" fails for want of a second hyphen, and "block--3" fails because its second
    // field is empty.
    for (int field = 1; field <= 2; ++field) {
        const size_t hyphen = text.find('-');
        if (hyphen == 0 || hyphen == std::string_view::npos) return false;
        text.remove_prefix(hyphen + 1);
    }
    return !text.empty() && text.front() != '-';
}

}  // namespace

std::string_view wordOf(BlockType type) {
    switch (type) {
        case BlockType::Wheel: return "wheel";
        case BlockType::Paster: return "paster";
        case BlockType::Block: break;
    }
    return "block";
}

std::optional<BlockType> blockTypeNamed(std::string_view word) {
    // Goes through `wordOf`, so that reading and writing share one spelling.
    for (const BlockType type : {BlockType::Block, BlockType::Wheel, BlockType::Paster}) {
        if (word == wordOf(type)) return type;
    }
    return std::nullopt;
}

std::vector<std::string> getBlockInfo(std::string_view name) {
    return fastSplit(name, '-');
}

std::string fieldOf(std::string_view name, size_t number) {
    const auto fields = getBlockInfo(name);
    return number >= 1 && number <= fields.size() ? fields[number - 1] : std::string();
}

std::string withField(std::string_view name, size_t number, std::string_view value) {
    auto fields = getBlockInfo(name);
    // Returns the text untouched here, whereas a replacement joins the fields anew and so closes
    // up doubled hyphens: "a--b" with field 2 set to "c" becomes "a-c".
    if (number < 1 || number > fields.size()) return std::string(name);
    fields[number - 1] = value;
    return fmt::format("{}", fmt::join(fields, "-"));
}

BlockType getBlockType(std::string_view name) {
    const std::string type = fieldOf(name, 2);
    if (fieldOf(name, 1) == "pasters" || type == "paster") return BlockType::Paster;
    return type == "tire" ? BlockType::Wheel : BlockType::Block;
}

double getBlockScaleExt(std::string_view name) {
    if (!hasSizeEnding(name)) return 1;
    return name.ends_with("-s") ? 0.5 : 0.75;
}

// The result is a view into `name`, and must not outlive its characters.
std::string_view withoutSizeEnding(std::string_view name) {
    return hasSizeEnding(name) ? name.substr(0, name.size() - 2) : name;
}

bool isComponent(std::string_view name) {
    return contains(name, "component");
}

bool checkPolygonalBlock(std::string_view name) {
    constexpr std::string_view category = "blocks-";
    // A later occurrence may pass where the first fails: in "blocks--blocks-a-b-c" only the second
    // is followed by three fields.
    for (size_t at = name.find(category); at != std::string_view::npos; at = name.find(category, at + 1)) {
        if (startsWithThreeFields(name.substr(at + category.size()))) return true;
    }
    return false;
}

}  // namespace tw::car
