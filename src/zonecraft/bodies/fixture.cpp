/*
 * Turns one fixture entry of a document into physics shapes. The placement is worked out first
 * from the carrier's scale and anchor; then the entry yields polygons, a box or a circle, and each
 * geometry is joined to a copy of the same material. The shapes go both into the fixture and onto
 * the end of the body's list, and the fixture notes which numbers it got there. Fixtures of one
 * body must therefore be read one after another into the same list.
 */
#include "zonecraft/bodies/fixture.h"

#include "runtime/base/console.h"
#include "runtime/display/display_object.h"
#include "zonecraft/bodies/body_properties.h"
#include "zonecraft/documents/property_list.h"

namespace tw::zonecraft {

namespace {

/// Documents give densities for 128 units to the metre, and the game runs at 60.
constexpr double densityFactor = (60.0 / 128) * (60.0 / 128);
constexpr uint16_t everyCategory = 65535;

BodyShape fixtureMaterial(const ZCDictionary& dictionary) {
    BodyShape material = materialOf(dictionary);
    // Mass goes with area, so the ratio of the two scales is squared: a written density of 1
    // becomes about 0.22, which gives a shape the mass it had at 128 units to the metre.
    material.density *= densityFactor;
    material.isSensor = dictionary.boolForKey("IsSensor");
    // A mask with all bits set is narrowed to the first category. Other masks pass as written.
    if (material.filter.maskBits == everyCategory) material.filter.maskBits = 1;
    return material;
}

PolygonShape polygonOf(const ZCArray& points, const FixturePlacement& placement) {
    std::vector<Vec2> outline = outlineOnScreen(points.points(), placement.scale);
    for (Vec2& point : outline) point += placement.offset;
    // Mirroring on one axis turns the order of the corners round, and reversing the list restores
    // it. Mirroring on both is a half turn and leaves the order alone.
    if (zc_CheckSign(placement.scale.x) != zc_CheckSign(placement.scale.y)) std::ranges::reverse(outline);
    return {outline};
}

std::vector<ShapeGeometry> polygonsOf(const ZCArray& polygons, const FixturePlacement& placement) {
    std::vector<ShapeGeometry> geometries;
    for (const ZCObject& polygon : polygons.objects()) {
        if (!polygon.arrayValue()) {
            printLine(
                "ERROR: Please update to Framecraft 1.8.1 and resave all your scenes. Body will be created without a "
                "shape.");
            // Ends the reading at the first entry that is not a list of points; polygons converted
            // before it are kept.
            break;
        }
        geometries.emplace_back(polygonOf(*polygon.arrayValue(), placement));
    }
    return geometries;
}

PolygonShape boxOf(const ZCDictionary& dictionary, Vec2 scale) {
    const Vec2 offset = dictionary.pointForKey("ZCShapePositionOffset");
    std::vector<Vec2> corners = zc_quadFromSize(dictionary.floatForKey("ZCWidth"), dictionary.floatForKey("ZCHeight"));
    // The shape's own offset is added before scaling, so it grows and mirrors with the box: corner
    // (10, 5) with offset (2, 0) at scale 2 lands on (24, 10).
    for (Vec2& corner : corners) corner = {(corner.x + offset.x) * scale.x, (corner.y + offset.y) * scale.y};
    return {corners};
}

std::vector<ShapeGeometry> geometriesOf(const ZCDictionary& dictionary, const FixturePlacement& placement) {
    const ZCArray* polygons = dictionary.arrayForKey("Fixture");
    // Polygons take precedence over the circle and box keys, and the box is what remains when
    // neither applies.
    if (polygons && polygons->arrayAtIndex(1)) return polygonsOf(*polygons, placement);
    if (!dictionary.boolForKey("IsCircle")) return {boxOf(dictionary, placement.scale)};
    // The width is the diameter and the x scale alone counts. A width of 40 at scale -1.5 gives
    // 30, as a mirrored circle must not get a negative radius.
    return {CircleShape{.radius = std::abs(dictionary.floatForKey("ZCWidth") / 2 * placement.scale.x)}};
}

}  // namespace

FixturePlacement FixturePlacement::on(const DisplayObject& carrier, const DisplayObject* tiedBlock) {
    const DisplayObject& target = tiedBlock ? *tiedBlock : carrier;
    // From a bottom left anchor to the middle of the picture.
    const Vec2 toMiddle{target.anchor().x == 0 ? target.width() / 2 : 0,
                        target.anchor().y == 1 ? -target.height() / 2 : 0};
    // An unmirrored picture ends with no offset, since both terms cancel. One that is 100 wide,
    // anchored at its left edge and mirrored in x gets -50 - 50 = -100.
    const Vec2 mirrored{zc_CheckSign(carrier.xScale()) ? toMiddle.x : -toMiddle.x,
                        zc_CheckSign(carrier.yScale()) ? toMiddle.y : -toMiddle.y};
    // A wrapper's shapes are measured from its origin, but a picture's already from its unmirrored middle.
    return {carrier.scale(), tiedBlock ? mirrored : mirrored - toMiddle};
}

ZCFixture ZCFixture::fixtureWithDictionary(const ZCDictionary& dictionary, const FixturePlacement& placement,
                                           std::vector<BodyShape>& completeBodyFixtures) {
    ZCFixture fixture{.zcFixtureName = dictionary.stringForKey("Name"), .zcFixtureID = dictionary.wholeForKey("Tag")};
    const BodyShape material = fixtureMaterial(dictionary);
    // If the body has three shapes and this entry adds two, the range is 4 to 5. An entry without
    // shapes gets 4 to 3, which holds no number.
    fixture.minFixtureIdForThisObject = static_cast<int>(completeBodyFixtures.size()) + 1;
    for (ShapeGeometry& geometry : geometriesOf(dictionary, placement)) {
        fixture.fixtureShape.push_back(shaped(material, std::move(geometry)));
        completeBodyFixtures.push_back(fixture.fixtureShape.back());
    }
    fixture.maxFixtureIdForThisObject = static_cast<int>(completeBodyFixtures.size());
    return fixture;
}

}  // namespace tw::zonecraft
