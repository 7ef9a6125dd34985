#pragma once

#include <string>

#include "frame/app.h"
#include "graphics/polygons/polygon.h"
#include "lab/cutting/library/outline_walk.h"

namespace tw::lab::outline {

// Ways to show the outline of the image that `object` shows. All throw for an image that is not registered, or whose
// outline is no legal polygon. What is placed like the object is made on the stage.

/// Lies at the start of one edge, and is turned along it.
class EdgeDot : public Group {
public:
    EdgeDot(Parent parent, int id, Color color);

    const int id;  ///< of the edge and of the point where it starts
    const Handle<Circle> tiedRect;
};

struct Dots {
    Group& edges;  ///< one `EdgeDot` for each edge, around the origin of the object's picture
    OutlinePoints points;
};

struct Polygons {
    graphics::Polygon placed;  ///< where the object is on the screen
    graphics::Polygon asRead;
};

class OutlineLine : public Line {
public:
    OutlineLine(Parent parent, graphics::Polygon placed);

    const graphics::Polygon polygon;
};

Polygons createPolygon(App& app, const std::string& imgPath, const DisplayObject& object);
OutlineLine& createWithLine(App& app, const std::string& imgPath, const DisplayObject& object);
/// `color` is "rrggbb".
Dots createWithDot(App& app, const std::string& imgPath, const DisplayObject& object, std::string_view color);
Group& createDottedline(App& app, const std::string& imgPath, const DisplayObject& object, double scale,
                        double rotation);

}  // namespace tw::lab::outline
