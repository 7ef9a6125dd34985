#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/base/geometry.h"
#include "runtime/base/result.h"
#include "runtime/io/files.h"

namespace tw::roles {

/// A decoded settings text: a name, then settings, as in "wheel1;attach=a,b;m=wood".
class CustomData {
public:
    /// "attach", "link" and "eye" hold lists of names; every other key holds its text.
    using Value = std::variant<std::string, std::vector<std::string>>;

    explicit CustomData(std::string_view text = {});

    const std::string& slotName() const { return slotName_; }
    std::string name() const { return slotName_.substr(0, slotName_.find(';')); }
    std::optional<Value> find(std::string_view key) const;

private:
    std::string slotName_;
    std::map<std::string, Value, std::less<>> values_;
};

/// The layout of a part that is made of several pieces, such as a wheel component: its "export/psd.json".
class SpineJsonImporter {
public:
    struct Piece {
        std::string name;  ///< of its attachment, and so of its image
        FilePath imageFile;
        Vec2 offset;  ///< y runs down
        CustomData customData;
    };

    /// Fails for a missing or incomplete layout, and for a path or piece name that would leave its folder.
    static Result<SpineJsonImporter> load(const Files& files, const FilePath& jsonFile);

    /// In slot order.
    const std::vector<Piece>& attachments() const { return attachments_; }
    const CustomData& rootConfig() const { return rootConfig_; }

    /// The piece's own setting, or else the component's. "m" is short for "material".
    std::optional<CustomData::Value> getConfigValue(std::string_view key, const CustomData& customData) const;
    /// The same for a setting that is a number.
    std::optional<double> getConfigNumber(std::string_view key, const CustomData& customData) const;

private:
    std::vector<Piece> attachments_;
    CustomData rootConfig_;
};

}  // namespace tw::roles
