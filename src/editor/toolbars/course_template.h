#pragma once

#include <map>

#include "editor/workbench.h"

namespace tw::editor {

/// A course's car as a faint silhouette, and which of its parts the child has copied and fitted.
class CourseTemplate {
public:
    struct Part {
        car::PartView& view;
        DisplayObject& dashedLine;  ///< unseen unless a copy is on its way here
        bool isUsed = false;        ///< a copy has been taken for it, wherever that lies
        bool isFitOK = false;       ///< a copy lies on it, whichever that was taken for
    };

    /// Puts the silhouette behind the bench's car, and its stickers in front. A document that cannot be read gives a
    /// template without parts.
    CourseTemplate(Workbench& bench, Group& page, const FilePath& document);
    CourseTemplate(const CourseTemplate&) = delete;
    CourseTemplate& operator=(const CourseTemplate&) = delete;

    /// Each name once, from the foot of the car upward.
    const std::vector<std::string>& names() const { return names_; }

    // Each answers the lowest such part of that name, or null.
    Part* firstFree(const std::string& name) const;
    Part* firstUnfitted(const std::string& name) const;
    Part* partUnder(const car::PartView& copy) const;

    /// The silhouette of a sticker shows over the car until it is fitted.
    void setFitted(Part& part, bool fitted);
    bool isAllFitted() const { return std::ranges::all_of(parts_, &Part::isFitOK); }

    /// Brings the part's outline to the front of the page, until `lowerOutline`.
    void liftOutline(Part& part, bool visible);
    void lowerOutline();

private:
    void addPart(car::PartView& view);
    void classify();
    Part* first(const std::string& name, const std::function<bool(const Part*)>& test) const;

    Workbench& bench_;
    Group& page_;
    Group& outlineGroup_;
    Group& courseGroup_;
    Group& topGroup_;
    std::vector<Part> parts_;
    std::map<std::string, std::vector<Part*>> partsByName_;  ///< each from the bottom up, then from the left
    std::vector<std::string> names_;
    Part* lifted_ = nullptr;
};

}  // namespace tw::editor
