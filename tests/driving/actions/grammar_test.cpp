/*
 * Checks the grammar of behaviour strings without a world or a run: a string is cut into pieces,
 * their texts are read as typed properties, and an item's own strings are laid over those of the
 * behaviour table.
 */
#include <gmock/gmock.h>

#include "driving/actions/behaviour_table.h"
#include "driving/actions/grammar/properties.h"

namespace tw::driving {
namespace {

using Pieces = std::vector<ActionPiece>;

// A closing semicolon adds no empty piece, but a leading or doubled one does. After the name, a
// field splits at its last equals sign, so a=b=c gives key a=b and value c; a field without one is
// dropped.
TEST(ActionString, IsCutIntoPiecesAndFields) {
    const std::pair<std::string_view, Pieces> cases[] = {
        {"", {}},
        {"star;", {{"star"}}},
        {";star", {{""}, {"star"}}},
        {"star;;dead", {{"star"}, {""}, {"dead"}}},
        {"star; dead", {{"star"}, {" dead"}}},
        {"x,a=b=c,speed,=1,k=", {{"x", {{"a=b", "c"}, {"", "1"}, {"k", ""}}}}},
        {"x,speed=15,speed=20", {{"x", {{"speed", "20"}}}}},
        {"a=b,c=d", {{"a=b", {{"c", "d"}}}}},
    };
    for (const auto& [text, pieces] : cases) EXPECT_EQ(parseActionString(text), pieces) << text;
}

TEST(ActionString, LosesEveryPieceThatNamesTheOtherObject) {
    const auto parsed = parseCollidedWithString("star,with=box;destroy;with=ball");
    EXPECT_EQ(parsed.with, "box");
    EXPECT_EQ(parsed.pieces, Pieces{{"destroy"}});
}

TEST(ActionProperties, AreTypedAndFallBack) {
    const PropertyTexts given{{"edge", "2.5"}, {"odd", "yes"}, {"off", "false"}, {"pace", "$pace"}};
    const PropertyTexts variables{{"pace", " +7 "}};
    Properties properties(given, variables);

    EXPECT_EQ(properties.number("edge", {2.5, 2.5}), 2.5);
    EXPECT_EQ(properties.number("pace", {0, 10}), 7);
    EXPECT_EQ(properties.number("absent", {2, 30}, -1), -1);
    EXPECT_TRUE(properties.flag("odd", true));
    EXPECT_FALSE(properties.flag("odd", false));
    EXPECT_FALSE(properties.flag("off", true));
    // Asking for a property takes it out of the extension, and all four given ones have been asked
    // for by now.
    EXPECT_THAT(properties.extension(), testing::IsEmpty());
}

TEST(ActionProperties, ThatNoActionKnowsCarryTheirOwnType) {
    const PropertyTexts given{{"a", "int#5"},     {"b", "bool#no"}, {"c", "bool#false"}, {"d", "word#x#y"},
                              {"e", "float#bad"}, {"f", "#fff"},    {"target", "box"},   {"delay", "5"}};
    const PropertyTexts variables;
    // The type before the mark decides: bool#no is true, word#x#y keeps x, and an unreadable float
    // is left out. With no type before the mark, #fff stays whole; target and delay never get
    // here.
    const Extension expected{{"a", 5.0}, {"b", true}, {"c", false}, {"d", "x"}, {"f", "#fff"}};
    EXPECT_EQ(Properties(given, variables).extension(), expected);
}

TEST(BehaviourTable, GivesWayToAnItemsOwnStrings) {
    const BehaviourRecord own{{Trigger::OnLoad, ""}, {Trigger::OnRepeatableCollided, "bounce"}};
    // The empty OnLoad string leaves no entry at all, while the table still supplies the trigger
    // that the item does not mention.
    const BehaviourRecord expected{{Trigger::OnRoleCollied, "dead"}, {Trigger::OnRepeatableCollided, "bounce"}};
    EXPECT_EQ(mergedBehaviour("prop-ci-1", own), expected);
    EXPECT_EQ(mergedBehaviour("kuai-1", {}), BehaviourRecord{});
}

}  // namespace
}  // namespace tw::driving
